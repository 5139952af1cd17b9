/*
 * Runs a step-through clip from its table row. The constructor ties an action to each stop frame;
 * that action arms the frame's buttons and stops the clip, and a click then goes through step,
 * which moves the timeline and changes which number button is visible. Handlers refer to the row
 * and its buttons, so the row must outlive them.
 */
#include "activities/exercises/step_through/step_behaviour.h"

#include <algorithm>

namespace abc::exercises {

using Kind = StepKind;

StepThrough::StepThrough(Instance& clip, const StepThroughRow& row) : clip_(clip), row_(row) {
    for (int frame : row.stop_frames) clip.set_frame_action(frame, [this, frame] { enter_stop_frame(frame); });
}

// A counting clip's frame 1 shows only its first number button. Then the buttons armed on this
// frame get their handlers (again on a later pass: the same key adds nothing), and it stops.
void StepThrough::enter_stop_frame(int frame) {
    if (row_.kind == Kind::Counting && frame == 1)
        for (std::size_t k = 0; k < row_.numbers.size(); ++k) show(row_.numbers[k], k == 0);
    for (const StepButton& button : row_.buttons) {
        if (button.armed_on != frame) continue;
        if (Instance* b = clip_.child(button.name))
            b->attach(PointerEvent::Click, {this, "step"}, [this, &button] { step(button); });
    }
    clip_.stop();
}

void StepThrough::step(const StepButton& button) {
    if (!button.label.empty())
        clip_.goto_and_play(button.label);
    else if (button.frame > 0)
        clip_.goto_and_play(button.frame);
    else if (clip_.current_frame() < clip_.total_frames())
        clip_.goto_and_stop(clip_.current_frame() + 1);

    // With 14 armed out of 15, a click on "fourteen" (index 13) hides it; index 14 fails the test
    // below, so "fifteen" stays hidden.
    auto number = std::find(row_.numbers.begin(), row_.numbers.end(), button.name);
    if (number != row_.numbers.end()) {
        show(button.name, false);
        auto next = number + 1;
        if (next - row_.numbers.begin() < row_.armed_numbers) show(*next, true);
    }
    if (!row_.reset.empty() && button.name == row_.reset && !row_.numbers.empty()) show(row_.numbers.front(), true);

    // This comes after the first jump, so its target wins: "fourteen" goes to "o" and then on to
    // "ox_1".
    if (!button.then_label.empty()) clip_.goto_and_play(button.then_label);
    if (!button.then_child.empty())
        if (Instance* child = clip_.child(button.then_child)) child->goto_and_play(2);
}

void StepThrough::show(const std::string& name, bool on) {
    if (Instance* b = clip_.child(name)) b->set_visible(on);
}

WaitingChild::WaitingChild(Instance& clip) {
    Instance* c = &clip;
    clip.set_frame_action(1, [c] { c->stop(); });
    clip.set_frame_action(clip.total_frames(), [c] { c->stop(); });
}

}  // namespace abc::exercises
