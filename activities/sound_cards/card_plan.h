// What a card table row comes to: the card's objects with their instance names, and its sound
// click handlers in arming order, each with its own play. The mechanism arms the handlers; the
// layout places the objects. Both read this one plan, so they cannot drift apart.
#pragma once

#include <string>
#include <vector>

#include "activities/sound_cards/card_table.h"

namespace abc::sound_cards {

enum class Play { overlapping, exclusive, toggle };

// What an object shows: a letter shape, a word's picture, the written word, or (where the word
// sits on one object only, and on buttons of one-button cards and word boards) both.
enum class Shows { capital_letter, small_letter, picture, written_word, picture_and_word };

struct PlannedObject {
    std::string name;
    ObjectKind kind = ObjectKind::clip;
    std::string sound;  // the sound that the object shows (its last non-empty one)
    Shows shows = Shows::picture;
    int arming_frame = 1;  // the first frame that arms it
    std::string picture;   // picture restart boards: the picture clip paired with the button
};

struct PlannedHandler {
    int frame = 1;
    std::string object;
    std::string sound;
    Play play = Play::overlapping;
    std::string picture;  // picture restart: the clip that the button's restart handler restarts
};

struct CardPlan {
    const CardClass* card = nullptr;
    std::vector<PlannedObject> objects;  // in order of first arming
    std::vector<PlannedHandler> handlers;  // in arming order

    const PlannedObject* object(const std::string& name) const;
};

// The plan of a row of the card table (made once, kept for the run).
const CardPlan& card_plan(const CardClass& card);

}  // namespace abc::sound_cards
