/*
 * Turns each row of the pad table into an exercise clip and a behaviour registration, so both
 * cover the same pads.
 */
#include "activities/exercises/tracing_pads/tracing_pads.h"

#include "activities/exercises/tracing_pads/pad_behaviour.h"
#include "activities/exercises/tracing_pads/pad_layout.h"

namespace abc::exercises {

std::vector<ExerciseClip> tracing_pads() {
    std::vector<ExerciseClip> clips;
    for (const TracingPadRow& row : tracing_pad_rows())
        clips.push_back({row.movie, row.class_name, {tracing_pad_symbol(row)}, {0, 0, pad_width, pad_height}, ""});
    return clips;
}

void register_tracing_pads(BehaviourRegistry& registry) {
    // The loop takes rows by reference, since a TracingPad refers to its row while it lives.
    for (const TracingPadRow& row : tracing_pad_rows()) registry.add_row<TracingPad>(row);
}

}  // namespace abc::exercises
