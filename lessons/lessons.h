// The lesson slide player: the root timeline of every lesson movie, and the 60 lesson movies.
#pragma once

#include <vector>

#include "lessons/slide_activities.h"
#include "platform/behaviour.h"
#include "platform/movie.h"

namespace abc::lessons {

// Binds the slide player of every lesson movie and the controls' hover animations.
void register_lessons(BehaviourRegistry& registry);

// The 60 lesson movies "Unit_<u>_1_3" and "Unit_<u>_4_6", with the activity clips that the
// other parts of the course contribute placed on their slides.
std::vector<Movie> lesson_movies(const std::vector<ActivityContribution>& activities);

}  // namespace abc::lessons
