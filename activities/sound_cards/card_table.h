// The card tables: every sound card class of every lesson movie as one row of data for the one
// card mechanism (card_mechanism.h). A row gives, as the course's card tables do, the card's
// layout, its arming frames with the objects that each arms in arming order, where the card
// stops, its intro silence frames, its video players and the play of its objects.
#pragma once

#include <string>
#include <vector>

namespace abc::sound_cards {

enum class CardLayout { letter_word, letter_review, picture_card, one_button, word_board };

// (b) a button proper, (c) a clip, (v) the card's video player used as a card object.
enum class ObjectKind { button, clip, video };

// The play column of a row. `exclusive_form`: exclusive on the buttons proper, overlapping on the
// clips. `doubled`: every object of the arming frame is armed twice, each time with a handler
// of its own, both overlapping.
enum class CardPlay { overlapping, exclusive, toggle, exclusive_form, doubled };

// The stop column: the (last) arming frame's action stops the card, the card is never stopped,
// or a frame number.
inline constexpr int stop_at_arming = -1;
inline constexpr int never_stops = 0;

struct CardObjectEntry {
    std::string sound;
    ObjectKind kind = ObjectKind::clip;
    std::string name;     // the instance name where the course fixes one; empty: ours, by rule
    std::string picture;  // picture restart: the picture clip that a click restarts
};

struct ArmingFrame {
    int frame = 1;
    std::vector<CardObjectEntry> objects;  // in arming order
};

struct CardClass {
    std::string movie;
    std::string class_name;
    CardLayout layout = CardLayout::letter_word;
    std::vector<ArmingFrame> arming;  // in frame order
    int stop = stop_at_arming;
    std::vector<int> silence_frames;
    int video_players = 0;
    CardPlay play = CardPlay::overlapping;

    int last_arming_frame() const { return arming.back().frame; }
    // The frame whose action stops the card; 0 when it never stops.
    int stop_frame() const { return stop == stop_at_arming ? last_arming_frame() : stop; }
};

// The 125 card classes, keyed by movie and class: picture cards and one-button cards (35), the
// cards of the letter lessons of units 4 to 12 (24), of units 14 to 21 (24) and of units 22 to
// 29 (24), and the word boards (18). Rows in movie order, then by arming frame.
const std::vector<CardClass>& card_table();
const CardClass* find_card(const std::string& movie, const std::string& class_name);

}  // namespace abc::sound_cards
