// The course shell: the main movie's screens, the unit table and the loader clips.
#pragma once

#include "platform/behaviour.h"
#include "platform/movie.h"

namespace abc::shell {

// Binds the shell root timeline and the 67 loader clips.
void register_shell(BehaviourRegistry& registry);

// The main movie "main": its 546 frames, labels, screens, buttons and loader clips.
Movie main_movie();

// What each unit teaches, for the pictures of the menu and the unit pages: its letters ("Hh",
// "Qq Rr") or, for the units that teach no letter, empty.
std::string unit_letters(int unit);
// The picture of a unit's lesson half (1 or 2).
std::string unit_picture(int unit, int lesson_half);

}  // namespace abc::shell
