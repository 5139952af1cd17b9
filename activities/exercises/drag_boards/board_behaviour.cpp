#include "activities/exercises/drag_boards/board_behaviour.h"

#include "platform/stage.h"

namespace abc::exercises {

using Kind = DragBoardKind;

DragBoard::DragBoard(Instance& board, const DragBoardRow& row)
    : board_(board), row_(row) {
    board.set_frame_action(row.arming_frame, [this] { arm(); });
    if (row.kind == Kind::Counted) board.set_frame_action(row.arming_frame + 1, [this] { board_.stop(); });
    for (const DragStep& s : row.steps) {
        if (s.frame == row.arming_frame) continue;
        const DragStep* st = &s;
        board.set_frame_action(s.frame, [this, st] { show_step(*st); });
    }
}

void DragBoard::arm() {
    if (row_.kind == Kind::Counted) board_.stop();
    homes_.clear();
    for (const std::string& name : row_.items) {
        Instance* item = board_.child(name);
        homes_.push_back(item ? Point{item->x(), item->y()} : Point{});
    }
    matches_ = 0;
    for (std::size_t n = 0; n < row_.items.size(); ++n) {
        Instance* item = board_.child(row_.items[n]);
        if (!item) continue;
        if (row_.hand_cursor) item->set_hand_cursor(true);
        item->attach(PointerEvent::Press, {this, "drag"}, [this, n] { drag(n); });
        item->attach(PointerEvent::Release, {this, "item_release"}, [this, n] { release(n); });
    }
    // A release that lands on something above the board (the navigator, another clip) reaches
    // no item, and the dragged item would go on following the pointer: the stage's release,
    // which comes after the item's own handlers, judges such a drop all the same.
    // The listener belongs to the board and goes with it.
    board_.stage().add_stage_listener(board_, StageEvent::Release, {this, "released_elsewhere"},
                                      [this](Point) { released_elsewhere(); });
    if (row_.kind == Kind::Sequential) show_step(row_.steps.front());
}

void DragBoard::released_elsewhere() {
    if (dragged_ && board_.on_display()) release(*dragged_);
}

void DragBoard::show_step(const DragStep& step) {
    board_.stop();
    for (const std::string& name : step.shown)
        if (Instance* i = board_.child(name)) i->set_visible(true);
    for (const std::string& name : step.hidden)
        if (Instance* i = board_.child(name)) i->set_visible(false);
}

void DragBoard::drag(std::size_t n) {
    Instance* item = board_.child(row_.items[n]);
    if (!item) return;
    item->start_drag();
    dragged_ = n;
    item->raise_to_top();
    match_to_target(item->name());
}

// The fixed pairs, tried one after the other; a name of no pair leaves the choice as it was.
void DragBoard::match_to_target(const std::string& item_name) {
    for (std::size_t n = 0; n < row_.items.size(); ++n)
        if (row_.items[n] == item_name) drop_ = row_.targets[n];
}

void DragBoard::release(std::size_t n) {
    Instance* item = board_.child(row_.items[n]);
    if (!item || dragged_ != n) return;  // the press began somewhere else
    item->stop_drag();
    dragged_.reset();
    Instance* target = drop_.empty() ? nullptr : board_.child(drop_);
    bool first = n == 0;
    if (target && item->overlaps(*target)) {
        item->set_position(target->x(), target->y());
        play_child(row_.answers.empty() ? row_.targets[n] : row_.answers[n]);
        item->set_visible(false);
        if (row_.feedback && first) play_child("happy");
        if (row_.kind == Kind::Counted) ++matches_;
        if (row_.kind == Kind::Sequential) {
            if (row_.success_labels.empty())
                board_.goto_and_play(row_.steps[n].frame);
            else
                board_.goto_and_play(row_.success_labels[n]);
        }
    } else {
        item->set_position(homes_[n].x, homes_[n].y);
        if (row_.feedback && first) play_child("sad");
    }
    if (row_.kind == Kind::Counted && matches_ == static_cast<int>(row_.items.size()))
        board_.goto_and_play(board_.current_frame() + 1);
}

void DragBoard::play_child(const std::string& name) {
    if (Instance* clip = board_.child(name)) clip->play();
}

DragAnswer::DragAnswer(Instance& clip, bool wraps) {
    Instance* c = &clip;
    clip.set_frame_action(1, [c] { c->stop(); });
    if (!wraps) clip.set_frame_action(clip.total_frames(), [c] { c->stop(); });
}

}  // namespace abc::exercises
