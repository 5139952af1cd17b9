// The course shell: the main movie's screens, the unit table and the loader clips.
#pragma once

#include "platform/behaviour.h"
#include "platform/movie.h"

namespace abc::shell {

// Binds the shell root timeline and the 67 loader clips.
void register_shell(BehaviourRegistry& registry);

// The main movie "main": its 546 frames, labels, screens, buttons and loader clips.
Movie main_movie();

}  // namespace abc::shell
