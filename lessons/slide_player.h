// The slide player: the root timeline of every lesson movie. Frame 1 sets up the navigator
// (next, previous and replay) and the slide index `slide_jamping`; each slide's entry frame sets
// the index and the controls and, as a rule, stops all sounds; each slide stops on its stop
// frame; slide replay buttons play their slide again; title frames wait for their start button.
// One behaviour serves every lesson movie: what differs between them is their slide table row.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "lessons/slide_table.h"
#include "platform/behaviour.h"
#include "platform/instance.h"

namespace abc::lessons {

// The hover labels in each navigator control's own timeline.
inline constexpr const char* next_over_label = "nxtOver";
inline constexpr const char* next_out_label = "nxtOut";
inline constexpr const char* replay_over_label = "re_over";
inline constexpr const char* replay_out_label = "re_out";

class SlidePlayer : public Behaviour {
public:
    SlidePlayer(Instance& root, const SlideRow& row);

    // The current slide's number; no value until frame 1 sets it.
    std::optional<int> slide_jamping;

private:
    void frame_1();
    void slide_entry(int slide);
    void arm_slide_replay_button(const SlideReplayButton& button);
    void arm_start_button();
    void stop_all_sounds();

    void nxt_btn_over();
    void nxt_btn_out();
    void nxt_btn_click();
    void pre_btn_over();
    void pre_btn_out();
    void pre_btn_click();
    void reloadBtn_over();
    void reloadBtn_out();
    void reloadBtn_click();

    // The navigator controls are looked up on the root each time: a control's placement may end
    // before the last slide, and its instance then leaves the display and is freed.
    Instance* control(const char* name) const { return root_.child(name); }
    using Method = void (SlidePlayer::*)();
    // Turns the hand on and attaches "<control>_over", "<control>_out" and "<control>_click".
    void arm_control(const char* name, Method over, Method out, Method click);
    void set_visible(const char* name, bool visible);
    void play_hover(const char* name, const char* label);
    // Collects the steps of each frame action, then sets one action per frame.
    void add_step(int frame, std::function<void()> step);

    Instance& root_;
    const SlideRow& row_;
    std::map<int, std::vector<std::function<void()>>> steps_;
};

// The hover animation of a navigator control's own timeline: at rest on frame 1, held at the end
// of the roll-over animation, and back to rest at the end of the roll-out animation.
inline constexpr const char* navigator_control_class = "navigator_control";
inline constexpr int control_over_frame = 2;      // label "nxtOver" or "re_over"
inline constexpr int control_over_end_frame = 6;  // the roll-over look, held
inline constexpr int control_out_frame = 7;       // label "nxtOut" or "re_out"
inline constexpr int control_frames = 11;         // the roll-out ends, the timeline wraps to rest

class NavigatorControl : public Behaviour {
public:
    explicit NavigatorControl(Instance& control);
};

}  // namespace abc::lessons
