// The media movies: separate movie files that only show video and animation. Each plays from
// frame 1 when loaded, stops at its stop frame and stays there; none stops sounds or addresses
// anything outside itself.
#pragma once

#include "activities/exercises/media_movies/media_layout.h"
#include "platform/behaviour.h"

namespace abc::exercises {

// Binds the timeline of every media movie that stops.
void register_media_movies(BehaviourRegistry& registry);

}  // namespace abc::exercises
