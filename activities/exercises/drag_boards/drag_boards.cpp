#include "activities/exercises/drag_boards/drag_boards.h"

#include "activities/exercises/drag_boards/board_behaviour.h"
#include "activities/exercises/drag_boards/board_layout.h"

namespace abc::exercises {

std::vector<ExerciseClip> drag_boards() {
    std::vector<ExerciseClip> clips;
    for (const DragBoardRow& row : drag_board_rows())
        clips.push_back({row.movie, row.class_name, drag_board_symbols(row),
                         {0, 0, drag_board_width, drag_board_height(row)}, "", {}, row.words});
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
