// The media movie table: the timeline of every media movie that carries its one frame action,
// and the frame where it stops.
#pragma once

#include <string>
#include <vector>

namespace abc::exercises {

// The timeline that carries a media movie's one frame action: its stop frame.
struct MediaStop {
    std::string movie;
    std::string class_name;  // the root timeline's class, or the clip's (movv_1, mm_1)
    int stop_frame = 1;
};
const std::vector<MediaStop>& media_stops();

}  // namespace abc::exercises
