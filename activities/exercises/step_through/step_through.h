// Step-through clips: activity clips that move on by one step each time the learner clicks their
// current step button.
#pragma once

#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "platform/behaviour.h"

namespace abc::exercises {

// Every step-through clip as an exercise clip of its lesson.
std::vector<ExerciseClip> step_through_clips();
// Binds every step-through clip class and the child clips they play.
void register_step_through(BehaviourRegistry& registry);

}  // namespace abc::exercises
