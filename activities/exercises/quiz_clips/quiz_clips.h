// Quiz clips: activity clips that ask a question on each of their frames and wait for an answer
// button; each answer plays its reaction clip.
#pragma once

#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "platform/behaviour.h"

namespace abc::exercises {

// Every quiz as an exercise clip of its lesson.
std::vector<ExerciseClip> quiz_clips();
// Binds every quiz clip class and every reaction clip class.
void register_quiz_clips(BehaviourRegistry& registry);

}  // namespace abc::exercises
