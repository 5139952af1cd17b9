// Tracing pads: activity clips on which the learner traces a letter or a shape. From the pad's
// arming frame on, while the pointer is pressed anywhere on the stage, its path is drawn as a red
// line on the pad's own drawing layer, under the pointer wherever the pad is placed and however it
// is scaled. The strokes stay until the pad leaves the display.
#pragma once

#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "platform/behaviour.h"

namespace abc::exercises {

// Every pad as an exercise clip of its lesson.
std::vector<ExerciseClip> tracing_pads();
// Binds every pad class.
void register_tracing_pads(BehaviourRegistry& registry);

}  // namespace abc::exercises
