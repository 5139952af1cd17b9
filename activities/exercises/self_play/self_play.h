// Self-play clips: activity clips with one button proper that plays the clip's own animation.
#pragma once

#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "platform/behaviour.h"

namespace abc::exercises {

// Every self-play clip as an exercise clip of its lesson.
std::vector<ExerciseClip> self_play_clips();
// Binds every self-play clip class.
void register_self_play(BehaviourRegistry& registry);

}  // namespace abc::exercises
