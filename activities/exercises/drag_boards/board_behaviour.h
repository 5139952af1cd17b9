// Drag-and-drop boards: the learner drags pictures (drag items) onto the written words or letters
// where they belong (drop targets). A drop whose item overlaps its own target puts the item
// there, plays the answer clip that belongs to it and hides the item; any other drop sends the
// item back home. Simultaneous boards have all their items live at once; sequential boards show
// one item at a time and play on to the next step after each right drop. A board plays no sound
// of its own and tells nothing to the lesson or to other clips.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/exercises/drag_boards/board_table.h"
#include "platform/behaviour.h"
#include "platform/geometry.h"
#include "platform/instance.h"

namespace abc::exercises {

// The one behaviour of every board.
class DragBoard : public Behaviour {
public:
    DragBoard(Instance& board, const DragBoardRow& row);

    int match_count() const { return matches_; }
    // The target chosen by the latest press on an item; empty before the first press.
    const std::string& drop() const { return drop_; }

private:
    void arm();
    void show_step(const DragStep& step);
    void drag(std::size_t item);
    void match_to_target(const std::string& item_name);
    void release(std::size_t item);
    void released_elsewhere();
    void play_child(const std::string& name);

    Instance& board_;
    const DragBoardRow& row_;
    std::vector<Point> homes_;     // alphabet<N>X / alphabet<N>Y, in item order
    std::string drop_;
    int matches_ = 0;
    // The item that follows the pointer, by its index: its instance is looked up when needed,
    // as it may leave the display while it is dragged.
    std::optional<std::size_t> dragged_;
};

// The own answer clips, targets and feedback clips of the boards: each waits on frame 1 until
// its board plays it on, then runs to its last frame (a feedback clip wraps back to frame 1 to
// wait again). One class per board for each: "<board>_answer" and "<board>_feedback".
class DragAnswer : public Behaviour {
public:
    DragAnswer(Instance& clip, bool wraps);
};

}  // namespace abc::exercises
