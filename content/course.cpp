/*
 * Supplies an empty course: no behaviours registered, no movies returned.
 */
#include "content/course.h"

namespace abc {

void register_course(BehaviourRegistry& registry) { (void)registry; }

std::vector<Movie> course_movies() { return {}; }

}  // namespace abc
