/*
 * Runs a clip's timeline from its row: frame actions arm the button and stop the clip, and a click
 * sends it back to the row's label or start frame.
 */
#include "activities/exercises/self_play/self_play_behaviour.h"

namespace abc::exercises {

SelfPlay::SelfPlay(Instance& clip, const SelfPlayRow& row) : clip_(clip), row_(row) {
    if (row.shape == SelfPlayShape::Waiting) {
        clip.set_frame_action(1, [this] {
            arm();
            clip_.stop();
        });
        clip.set_frame_action(row.stop_frame, [this] { clip_.stop(); });
    } else {
        // The button is armed only here, so the first pass plays through before a click can replay
        // it.
        clip.set_frame_action(row.stop_frame, [this] {
            arm();
            clip_.stop();
        });
    }
}

// Arming again on a later pass finds the handler there already and adds nothing.
void SelfPlay::arm() {
    if (Instance* button = clip_.child(row_.button))
        button->attach(PointerEvent::Click, {this, "self_play"}, [this] { replay(); });
}

void SelfPlay::replay() {
    if (!row_.start_label.empty())
        clip_.goto_and_play(row_.start_label);
    else
        clip_.goto_and_play(row_.start_frame);
}

}  // namespace abc::exercises
