// Drag-and-drop boards: the learner drags pictures onto the written words or letters where they
// belong.
#pragma once

#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "platform/behaviour.h"

namespace abc::exercises {

// Every board as an exercise clip of its lesson.
std::vector<ExerciseClip> drag_boards();
// Binds every board class and the classes of its answer and feedback clips.
void register_drag_boards(BehaviourRegistry& registry);

}  // namespace abc::exercises
