/*
 * Turns the holder table into slide clips and behaviour registrations: every row is registered,
 * but only play-through and plain rows become clips here.
 */
#include "activities/exercises/video_holders/video_holders.h"

#include "activities/exercises/video_holders/holder_behaviour.h"
#include "activities/exercises/shared/video_player.h"
#include "activities/exercises/video_holders/holder_layout.h"

namespace abc::exercises {

std::vector<ExerciseClip> video_holders() {
    std::vector<ExerciseClip> clips;
    for (const VideoHolderRow& row : video_holder_rows())
        if (row.shape == HolderShape::PlayThrough || row.shape == HolderShape::Plain) {
            std::vector<Symbol> symbols = video_holder_symbols(row);
            // Must come before the push_back below, which moves `symbols` away and would leave
            // nothing dependable to read the players from.
            std::vector<std::string> voices = self_starting_players(symbols);
            clips.push_back({row.movie, row.class_name, std::move(symbols), video_holder_box(), "", std::move(voices)});
        }
    return clips;
}

void register_video_holders(BehaviourRegistry& registry) {
    for (const VideoHolderRow& row : video_holder_rows()) registry.add_row<VideoHolder>(row);
}

}  // namespace abc::exercises
