// Song clips: activity clips that sing a song of the lesson, with its video, on each click of
// their Sing button.
#pragma once

#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "platform/behaviour.h"

namespace abc::exercises {

// Every song clip as an exercise clip of its lesson.
std::vector<ExerciseClip> song_clips();
// Binds every song clip class.
void register_song_clips(BehaviourRegistry& registry);

}  // namespace abc::exercises
