// How a drag-and-drop board looks: a row of pictures to drag above a row of targets that read
// their words or letters, shifted by one so that no picture lies straight above its own target
// (a board that shows one picture at a time keeps it between its targets); the answers settle
// into their targets, or, where they are video holders, wait in a row above.
#pragma once

#include <string>
#include <vector>

#include "activities/exercises/drag_boards/board_table.h"
#include "platform/movie.h"

namespace abc::exercises {

// The pictures a child drags, square; the targets are larger.
inline constexpr double drag_item_size = 150;
// What a board covers in its own coordinates: its rows of answers, items and targets.
Box drag_board_box(const DragBoardRow& row);
// The classes of a board's own answer clips (or targets played as answers) and feedback clips.
std::string drag_answer_class(const DragBoardRow& row);
std::string drag_feedback_class(const DragBoardRow& row);
// The board's symbols: its own first, then its targets, answers, items and feedback clips, and
// the waiting video holders it holds.
std::vector<Symbol> drag_board_symbols(const DragBoardRow& row);

}  // namespace abc::exercises
