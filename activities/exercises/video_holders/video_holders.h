// The video holders of the lessons: their registration, and those that sit directly on a slide.
#pragma once

#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "platform/behaviour.h"

namespace abc::exercises {

// The play-through and plain holders, which sit directly on a slide; waiting holders and the
// parent-jump holder live inside the clips that start or hold them.
std::vector<ExerciseClip> video_holders();
// Binds every video holder class.
void register_video_holders(BehaviourRegistry& registry);

}  // namespace abc::exercises
