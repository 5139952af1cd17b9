// The whole course: the behaviour of every class, and the layout of every movie.
#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/movie.h"

namespace abc {

// Binds the behaviour of every class of every movie of the course.
void register_course(BehaviourRegistry& registry);

// Every movie of the course, made by the layout recipes of each part of the course.
std::vector<Movie> course_movies();

}  // namespace abc
