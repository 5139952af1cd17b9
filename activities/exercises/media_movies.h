// The media movies: separate movie files that only show video and animation. Each plays from
// frame 1 when loaded, stops at its stop frame and stays there; none stops sounds or addresses
// anything outside itself.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/movie.h"

namespace abc::exercises {

// The timeline that carries a media movie's one frame action: its stop frame.
struct MediaStop {
    std::string movie;
    std::string class_name;  // the root timeline's class, or the clip's (movv_1, mm_1)
    int stop_frame;
};
const std::vector<MediaStop>& media_stops();

void register_media_movies(BehaviourRegistry& registry);
// "in_ani", "logo", the five butterfly movies and "saying_goodbye_2".
std::vector<Movie> media_movies();

}  // namespace abc::exercises
