// Exercises and video clips: the activity clips of the lessons besides the sound cards, and the
// media movies.
#pragma once

#include "lessons/slide_activities.h"
#include "platform/behaviour.h"

namespace abc::exercises {

// Binds every exercise clip class and the media movies.
void register_exercises(BehaviourRegistry& registry);

// The exercise clips of every lesson movie, placed on slides beside the given sound cards.
lessons::ActivityContribution lesson_contribution(const lessons::ActivityContribution& cards);

}  // namespace abc::exercises
