/*
 * Turns the rows of both reveal tables into exercise clips and into behaviour registrations. The
 * clips take their symbols and box from the layout, and the registrations bind classes under the
 * same names, so both sides must read the same rows.
 */
#include "activities/exercises/reveal_clips/reveal_clips.h"

#include "activities/exercises/reveal_clips/reveal_behaviour.h"
#include "activities/exercises/reveal_clips/reveal_layout.h"
#include "activities/exercises/reveal_clips/word_reveal_table.h"

namespace abc::exercises {

namespace {

std::vector<ExerciseClip> clips_of(const std::vector<RevealRow>& rows) {
    std::vector<ExerciseClip> clips;
    for (const RevealRow& row : rows) {
        std::vector<std::string> words;
        // Number and letter rows leave this list empty; their subjects are not picture words.
        if (row.kind == RevealKind::Picture)
            for (const RevealPair& pair : row.pairs) words.push_back(pair.subject);
        clips.push_back({row.movie, row.class_name, reveal_symbols(row), reveal_box(row), row.name, {}, words});
    }
    return clips;
}

void register_rows(BehaviourRegistry& registry, const std::vector<RevealRow>& rows) {
    for (const RevealRow& row : rows) {
        registry.add_row<RevealClip>(row);
        // A child with a holder uses the holder's own symbol, so no class named by
        // reveal_child_class exists for it to bind.
        for (const RevealPair& pair : row.pairs)
            if (pair.holder.empty()) registry.add<RevealChild>(row.movie, reveal_child_class(row, pair));
    }
}

}  // namespace

std::vector<ExerciseClip> reveal_clips() { return clips_of(reveal_rows()); }
std::vector<ExerciseClip> word_reveals() { return clips_of(word_reveal_rows()); }

void register_reveal_clips(BehaviourRegistry& registry) {
    register_rows(registry, reveal_rows());
    register_rows(registry, word_reveal_rows());
}

}  // namespace abc::exercises
