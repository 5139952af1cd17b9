// The layout recipe of the sound cards: how each card class looks, how its intro brings its
// objects into place before their arming frames, its video players, its number of frames, and
// where each card sits on the slides of its lesson movie. It reads the same plans as the
// mechanism, so every object that a row arms is placed, under its instance name, from its
// arming frame on.
#pragma once

#include <vector>

#include "activities/sound_cards/card_plan.h"
#include "lessons/slide_activities.h"
#include "platform/movie.h"

namespace abc::sound_cards {

// The card's size on the slide: the whole activity area, or a single button's room for the
// one-button cards.
inline constexpr double card_width = 1200, card_height = 480;
inline constexpr double one_button_width = 260, one_button_height = 170;

// The card's number of frames: up to its stop frame; for the cards armed on frame 1 that never
// stop, a gentle 48-frame loop (the toggle card rests on its one frame instead, so that its
// second click always stops what its first started).
int card_frame_count(const CardClass& card);

// The card symbol (id and class: the class name) followed by the symbols of its parts, whose ids
// begin with the class name and a dot: "Symbol3_11.hen_picture".
std::vector<Symbol> card_symbols(const CardClass& card);

// The class names of the picture clips of the picture restart boards, which rest on their ends.
struct PictureClip {
    std::string movie;
    std::string class_name;
};
std::vector<PictureClip> picture_clips();

// Every card of the card table on a slide of its lesson movie, in teaching order: within a
// letter, the letter-word cards before the review card.
std::vector<lessons::SlideActivity> card_placements();

}  // namespace abc::sound_cards
