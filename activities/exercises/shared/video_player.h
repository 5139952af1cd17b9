// The video players that exercise clips place: a symbol that shows one video of the application
// folder's video/ folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/movie.h"

namespace abc::exercises {

// The file of a video of the pool: "video/<name>.webm".
std::string video_file(const std::string& name);

// A video player symbol with the given id showing `video`.
Symbol video_player(const std::string& id, const VideoSpec& video);

// A player of the video that says `word`, `width` wide, starting by itself when it is placed,
// with its play button over the picture so that a click says the word again; none for a word
// that has no video. Placed from the frame after an answer or revealed word appears, it says the
// word each time the clip that holds it shows it anew.
std::optional<Symbol> word_video_player(const std::string& id, const std::string& word, double width);

// The ids of the players among the symbols that start by themselves when they are shown.
std::vector<std::string> self_starting_players(const std::vector<Symbol>& symbols);

}  // namespace abc::exercises
