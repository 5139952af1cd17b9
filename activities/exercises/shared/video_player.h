// The video players that exercise clips place: a symbol that shows one video of the application
// folder's video/ folder.
#pragma once

#include <string>

#include "platform/movie.h"

namespace abc::exercises {

// The file of a video of the pool: "video/<name>.webm".
std::string video_file(const std::string& name);

// A video player symbol with the given id showing `video`.
Symbol video_player(const std::string& id, const VideoSpec& video);

}  // namespace abc::exercises
