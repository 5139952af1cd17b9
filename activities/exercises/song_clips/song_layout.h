// How a song clip looks: a bird that flies in over the intro and lands above the Sing button,
// notes that float up, and the song's video players in the right column.
#pragma once

#include <string>
#include <vector>

#include "activities/exercises/song_clips/song_table.h"
#include "platform/movie.h"

namespace abc::exercises {

// The size of every song clip, in its own coordinates.
inline constexpr double song_clip_width = 960;
inline constexpr double song_clip_height = 440;

// The video of a song of the pool: "video/song_1.webm".
std::string song_video(int song);
// The instance name of a song's video player, from 0: "player_1".
std::string song_player(int index);

// The clip's symbols: its own first, then its intro's singers, its button and its players.
std::vector<Symbol> song_clip_symbols(const SongClipRow& row);

}  // namespace abc::exercises
