/*
 * Builds the lesson's exercise clips from the quiz table, one per row with its symbols,
 * self-starting voices and words, and binds the same rows and the reaction rows to their
 * behaviours.
 */
#include "activities/exercises/quiz_clips/quiz_clips.h"

#include "activities/exercises/quiz_clips/quiz_behaviour.h"
#include "activities/exercises/quiz_clips/quiz_layout.h"
#include "activities/exercises/shared/video_player.h"
#include "activities/exercises/video_holders/holder_layout.h"

namespace abc::exercises {

std::vector<ExerciseClip> quiz_clips() {
    std::vector<ExerciseClip> clips;
    for (const QuizRow& row : quiz_rows()) {
        // The reaction clips' players wait for their answers; a held video holder plays as soon
        // as the quiz shows it.
        std::vector<std::string> voices;
        if (!row.holder.empty()) voices = self_starting_players(video_holder_symbols(row.movie, row.holder));
        std::vector<std::string> words;
        // Question order, with repeats kept: mmmmm_78 gives egg, elephant, eyes, hen.
        for (const QuizQuestion& q : row.questions)
            if (!q.word.empty()) words.push_back(q.word);
        clips.push_back({row.movie, row.class_name, quiz_symbols(row), {0, 0, quiz_width, quiz_height}, "",
                         std::move(voices), std::move(words)});
    }
    return clips;
}

void register_quiz_clips(BehaviourRegistry& registry) {
    // Quiz's frame actions keep pointers into the row they are given, so that row must outlive the
    // clip; Reaction copies the values its end frame needs.
    for (const QuizRow& row : quiz_rows()) registry.add_row<Quiz>(row);
    for (const ReactionRow& row : reaction_rows()) registry.add_row<Reaction>(row);
}

}  // namespace abc::exercises
