#include "activities/exercises/drag_boards/drag_boards.h"

#include "activities/exercises/drag_boards/board_behaviour.h"
#include "activities/exercises/drag_boards/board_layout.h"

namespace abc::exercises {

std::vector<ExerciseClip> drag_boards() {
    std::vector<ExerciseClip> clips;
    // What a child aims at are the pictures to drag and their targets; the answers' players come
    // after a right drop and say their word by themselves.
    for (const DragBoardRow& row : drag_board_rows())
        clips.push_back({.movie = row.movie, .class_name = row.class_name, .symbols = drag_board_symbols(row),
                         .box = {0, 0, drag_board_width, drag_board_height(row)}, .name = "",
                         .words = row.words, .need = 64 / drag_item_size});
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
