// Sound cards: activity clips whose card objects each play one recorded sound when clicked.
#pragma once

#include "lessons/slide_activities.h"
#include "platform/behaviour.h"

namespace abc::sound_cards {

// Binds every card class of every lesson movie.
void register_sound_cards(BehaviourRegistry& registry);

// The card symbols of every lesson movie and where each card sits on its lesson's slides.
lessons::ActivityContribution lesson_contribution();

}  // namespace abc::sound_cards
