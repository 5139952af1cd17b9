/*
 * Turns one slide table row into frame actions on a lesson's root timeline. The constructor
 * gathers the steps of each frame and binds them; after that, the timeline reaching a frame or a
 * pointer event drives everything. A click only moves the playhead: the entry step it leads to
 * updates the slide index and the controls, so the index follows the timeline and not the button.
 * Hover handlers play labels in a control's own timeline, which a second small behaviour brings to
 * rest.
 */
#include "lessons/slide_player.h"

#include <string>
#include <tuple>

#include "platform/stage.h"

namespace abc::lessons {

// The row must outlive the player, since steps and click handlers refer to it and its buttons.
SlidePlayer::SlidePlayer(Instance& root, const SlideRow& row)
    : root_(root), row_(row) {
    add_step(1, [this] { frame_1(); });
    // Starts at 1 because slide 0 is entered on frame 1, which frame_1 handles.
    for (int k = 1; k < row.slides(); ++k) add_step(row.entry_frame(k), [this, k] { slide_entry(k); });
    // Entries 1, 8, 17 with last stop 25 give stops on frames 7, 16 and 25.
    for (int k = 0; k < row.slides(); ++k) add_step(row.stop_frame(k), [this] { root_.stop(); });
    for (const FurtherFrameAction& action : row.further_actions) {
        add_step(action.frame, [this] { stop_all_sounds(); });
        if (action.step == FrameStep::stop_all_sounds_and_stop) add_step(action.frame, [this] { root_.stop(); });
    }
    for (const SlideReplayButton& button : row.replay_buttons)
        add_step(button.arming_frame, [this, &button] { arm_slide_replay_button(button); });
    if (row.has_title_frame()) add_step(1, [this] { arm_start_button(); });

    // Bound last, when every step is known: a frame first added to the map later would get no
    // action. Steps sharing a frame run in the order added, as on frame 5 of "Unit_2_4_6", which
    // stops slide 0 and then arms button_13.
    for (auto& [frame, steps] : steps_)
        root.set_frame_action(frame, [&frame_steps = steps] {
            for (const auto& step : frame_steps) step();
        });
}

void SlidePlayer::add_step(int frame, std::function<void()> step) { steps_[frame].push_back(std::move(step)); }

void SlidePlayer::stop_all_sounds() { root_.stage().sound().stop_all(); }

void SlidePlayer::arm_control(const char* name, Method over, Method out, Method click) {
    Instance* instance = control(name);
    if (!instance) return;
    instance->set_hand_cursor(true);
    const std::string prefix = name;
    for (auto [event, suffix, method] : {std::tuple{PointerEvent::Over, "_over", over},
                                         std::tuple{PointerEvent::Out, "_out", out},
                                         std::tuple{PointerEvent::Click, "_click", click}})
        instance->attach(event, {this, prefix + suffix}, [this, method = method] { (this->*method)(); });
}

void SlidePlayer::set_visible(const char* name, bool visible) {
    if (Instance* instance = control(name)) instance->set_visible(visible);
}

void SlidePlayer::play_hover(const char* name, const char* label) {
    if (Instance* instance = control(name)) instance->goto_and_play(label);
}

void SlidePlayer::frame_1() {
    if (row_.entry_stops_all_sounds(0)) stop_all_sounds();
    arm_control("reloadBtn", &SlidePlayer::reloadBtn_over, &SlidePlayer::reloadBtn_out, &SlidePlayer::reloadBtn_click);
    arm_control("nxt_btn", &SlidePlayer::nxt_btn_over, &SlidePlayer::nxt_btn_out, &SlidePlayer::nxt_btn_click);
    arm_control("pre_btn", &SlidePlayer::pre_btn_over, &SlidePlayer::pre_btn_out, &SlidePlayer::pre_btn_click);
    slide_jamping = 0;
    set_visible("reloadBtn", row_.replay_shown_from == 0);
    set_visible("pre_btn", false);
    set_visible("nxt_btn", true);
    // A title frame waits for its start button or for next.
    if (row_.has_title_frame()) root_.stop();
}

void SlidePlayer::slide_entry(int slide) {
    if (row_.entry_stops_all_sounds(slide)) stop_all_sounds();
    slide_jamping = slide;
    // Replay is shown on the slide the row names (slide 1 by the rule) and no later entry hides
    // it; slides before that one hide it.
    if (slide == std::max(1, row_.replay_shown_from))
        set_visible("reloadBtn", true);
    else if (slide < row_.replay_shown_from)
        set_visible("reloadBtn", false);
    // Slide 0 never comes through here, so there is always a slide to go back to.
    set_visible("pre_btn", true);
    // The click handler checks only the label range, not this row's slide count, so hiding next is
    // what ends the lesson: with 7 slides, slide 6 gives 7 < 7 and next is hidden.
    set_visible("nxt_btn", slide + 1 < row_.slides());
}

void SlidePlayer::arm_slide_replay_button(const SlideReplayButton& button) {
    Instance* instance = root_.child(button.name);
    if (!instance) return;
    // A frame target can replay just the end of a slide: button_13 of "Unit_2_4_6" goes to frame 4
    // and the stop on frame 5 ends it, without running frame_1 again.
    instance->attach(PointerEvent::Click, {this, "replay slide " + std::to_string(button.slide)}, [this, &button] {
        if (button.target.label.empty())
            root_.goto_and_play(button.target.frame);
        else
            root_.goto_and_play(button.target.label);
    });
}

void SlidePlayer::arm_start_button() {
    Instance* instance = root_.child(row_.start_button);
    if (!instance) return;
    instance->attach(PointerEvent::Click, {this, "start_click"}, [this] { root_.goto_and_play(start_label); });
}

void SlidePlayer::nxt_btn_over() { play_hover("nxt_btn", next_over_label); }
void SlidePlayer::nxt_btn_out() { play_hover("nxt_btn", next_out_label); }
void SlidePlayer::pre_btn_over() { play_hover("pre_btn", next_over_label); }
void SlidePlayer::pre_btn_out() { play_hover("pre_btn", next_out_label); }
void SlidePlayer::reloadBtn_over() { play_hover("reloadBtn", replay_over_label); }
void SlidePlayer::reloadBtn_out() { play_hover("reloadBtn", replay_out_label); }

// The labels allow 13 slides: "start" and "s1" to "s12".
void SlidePlayer::nxt_btn_click() {
    if (slide_jamping && *slide_jamping >= 0 && *slide_jamping <= 11) root_.goto_and_play(slide_label(*slide_jamping + 1));
}

void SlidePlayer::pre_btn_click() {
    // Index 1 leads to the start label; at 0, or before frame 1 has run, the click does nothing.
    if (slide_jamping && *slide_jamping >= 1 && *slide_jamping <= 12) root_.goto_and_play(slide_label(*slide_jamping - 1));
}

void SlidePlayer::reloadBtn_click() { root_.goto_and_play(start_label); }

// Without the second stop the roll-over would run on into the roll-out frames.
NavigatorControl::NavigatorControl(Instance& control) {
    control.set_frame_action(1, [&control] { control.stop(); });
    control.set_frame_action(control_over_end_frame, [&control] { control.stop(); });
}

}  // namespace abc::lessons
