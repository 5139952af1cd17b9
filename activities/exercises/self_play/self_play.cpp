/*
 * Walks the self-play table twice, once to pack each row's symbols as an exercise clip and once to
 * bind its behaviour.
 */
#include "activities/exercises/self_play/self_play.h"

#include "activities/exercises/self_play/self_play_behaviour.h"
#include "activities/exercises/self_play/self_play_layout.h"

namespace abc::exercises {

std::vector<ExerciseClip> self_play_clips() {
    std::vector<ExerciseClip> clips;
    for (const SelfPlayRow& row : self_play_rows())
        clips.push_back({row.movie, row.class_name, self_play_symbols(row),
                         {0, 0, self_play_width, self_play_height}, ""});
    return clips;
}

// SelfPlay keeps a reference to its row, so rows come straight from the static table.
void register_self_play(BehaviourRegistry& registry) {
    for (const SelfPlayRow& row : self_play_rows()) registry.add_row<SelfPlay>(row);
}

}  // namespace abc::exercises
