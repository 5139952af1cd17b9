/*
 * Turns the table rows into exercise clips and binds the behaviours to the same movie and class
 * names.
 */
#include "activities/exercises/step_through/step_through.h"

#include "activities/exercises/step_through/step_behaviour.h"
#include "activities/exercises/step_through/step_layout.h"

namespace abc::exercises {

std::vector<ExerciseClip> step_through_clips() {
    std::vector<ExerciseClip> clips;
    for (const StepThroughRow& row : step_through_rows())
        clips.push_back({row.movie, row.class_name, step_through_symbols(row), step_through_box(row), ""});
    return clips;
}

void register_step_through(BehaviourRegistry& registry) {
    for (const StepThroughRow& row : step_through_rows()) {
        registry.add_row<StepThrough>(row);
        // Only "mov_net" of mmmm_11 qualifies at present; step_child_id gives the class name that
        // the layout set on its symbol.
        for (const StepButton& b : row.buttons)
            if (!b.then_child.empty()) registry.add<WaitingChild>(row.movie, step_child_id(row, b.then_child));
    }
}

}  // namespace abc::exercises
