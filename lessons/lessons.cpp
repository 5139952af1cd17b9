#include "lessons/lessons.h"

namespace abc::lessons {

void register_lessons(BehaviourRegistry&) {}

std::vector<Movie> lesson_movies(const std::vector<ActivityContribution>&) { return {}; }

}  // namespace abc::lessons
