#include "activities/exercises/drag_boards/drag_boards.h"

#include "activities/exercises/drag_boards/board_behaviour.h"
#include "activities/exercises/drag_boards/board_layout.h"

namespace abc::exercises {

std::vector<ExerciseClip> drag_boards() {
    std::vector<ExerciseClip> clips;
    // What a child aims at are the pictures to drag, their targets and, after a right drop, the
    // answers' players: the board's scale keeps all of them 64 px, as its symbols tell.
    for (const DragBoardRow& row : drag_board_rows())
        clips.push_back({.movie = row.movie, .class_name = row.class_name, .symbols = drag_board_symbols(row),
                         .box = drag_board_box(row), .name = "", .words = row.words});
    return clips;
}

void register_drag_boards(BehaviourRegistry& registry) {
    for (const DragBoardRow& row : drag_board_rows()) {
        registry.add_row<DragBoard>(row);
        registry.add(row.movie, drag_answer_class(row),
                     [](Instance& clip) { return std::make_unique<DragAnswer>(clip, false); });
        if (row.feedback)
            registry.add(row.movie, drag_feedback_class(row),
                         [](Instance& clip) { return std::make_unique<DragAnswer>(clip, true); });
    }
}

}  // namespace abc::exercises
