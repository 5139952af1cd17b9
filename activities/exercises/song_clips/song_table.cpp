/*
 * Keeps the fixed data for the song clips in one table, built on first use, and finds a clip's row
 * by movie and class name.
 */
#include "activities/exercises/song_clips/song_table.h"

#include "platform/behaviour.h"

namespace abc::exercises {

// Callers should pass these rows on by reference, not copy them: song_clip_symbols subtracts
// data() from a row's address to get the index that picks its button colour, so a copy would give
// a meaningless index.
const std::vector<SongClipRow>& song_clip_rows() {
    // The songs are ours to give: the pool's four songs in turn, to the lessons whose clip shows
    // a player.
    static const std::vector<SongClipRow> rows = {
        {.movie = "Unit_1_4_6", .class_name = "con_loader_5_19", .video_players = 1, .song = 1},
        {.movie = "Unit_5_1_3", .class_name = "con_loader_5_25", .silence_frames = {20}, .video_players = 1, .song = 2},
        {.movie = "Unit_10_1_3", .class_name = "con_loader_5_15", .silence_frames = {1, 20}, .video_players = 2,
         .song = 3},
        {.movie = "Unit_13_1_3", .class_name = "con_loader_5_14", .silence_frames = {1, 20}, .video_players = 1,
         .song = 4},
        {.movie = "Unit_14_1_3", .class_name = "con_loader_5copy_15", .video_players = 0, .song = 0},
        {.movie = "Unit_17_1_3", .class_name = "con_loader_5_21", .silence_frames = {20}, .video_players = 2,
         .song = 1},
        {.movie = "Unit_21_1_3", .class_name = "con_loader_5_14", .silence_frames = {1}, .video_players = 1, .song = 2},
        {.movie = "Unit_28_1_3", .class_name = "con_loader_5_18", .silence_frames = {20}, .video_players = 0,
         .song = 0},
    };
    return rows;
}

// Both names are needed, as class names repeat across movies: "con_loader_5_14" has song 4 in
// Unit_13_1_3 but song 2 in Unit_21_1_3.
const SongClipRow* find_song_clip(const std::string& movie, const std::string& class_name) {
    return find_row(song_clip_rows(), movie, class_name);
}

}  // namespace abc::exercises
