/*
 * Turns each row of the song table into an exercise clip ready for placing, and registers the same
 * rows with their behaviour.
 */
#include "activities/exercises/song_clips/song_clips.h"

#include "activities/exercises/shared/video_player.h"
#include "activities/exercises/song_clips/song_behaviour.h"
#include "activities/exercises/song_clips/song_layout.h"

namespace abc::exercises {

std::vector<ExerciseClip> song_clips() {
    std::vector<ExerciseClip> clips;
    for (const SongClipRow& row : song_clip_rows()) {
        std::vector<Symbol> symbols = song_clip_symbols(row);
        // The ids must be gathered before the symbols are moved into the clip below, since the
        // moved-from vector would yield no voices.
        std::vector<std::string> voices = self_starting_players(symbols);
        clips.push_back({row.movie, row.class_name, std::move(symbols), {0, 0, song_clip_width, song_clip_height}, "",
                         std::move(voices)});
    }
    return clips;
}

void register_song_clips(BehaviourRegistry& registry) {
    for (const SongClipRow& row : song_clip_rows()) registry.add_row<SongClip>(row);
}

}  // namespace abc::exercises
