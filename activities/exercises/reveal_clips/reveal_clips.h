// Reveal clips: activity clips whose buttons proper each bring one named child clip to life;
// the word reveal clips of the letter lessons are reveal clips too.
#pragma once

#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "platform/behaviour.h"

namespace abc::exercises {

// Every reveal clip, and every word reveal clip, as an exercise clip of its lesson.
std::vector<ExerciseClip> reveal_clips();
std::vector<ExerciseClip> word_reveals();
// Binds every reveal clip class and word reveal clip class, and the child clips built for them.
void register_reveal_clips(BehaviourRegistry& registry);

}  // namespace abc::exercises
