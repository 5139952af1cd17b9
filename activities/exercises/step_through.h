// Step-through clips: an activity clip that moves on by one step each time the learner clicks
// its current step button, every step a stopped frame of the clip's own timeline. Counting
// clips show one number button at a time and jump to the next step label; frame-armed clips arm
// one button on each step frame; next-frame clips advance one frame per click. A step-through
// clip plays no sound and addresses nothing outside itself and its own children.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "platform/behaviour.h"
#include "platform/instance.h"

namespace abc::exercises {

enum class StepKind { Counting, FrameArmed, NextFrame };

// One step button proper: the frame whose action attaches its handler, and where a click takes
// the clip. A label jumps to that label and plays; else a frame above 0 jumps there and plays;
// else the clip advances one frame and stops (nothing on its last frame).
struct StepButton {
    std::string name;
    int armed_on = 1;
    std::string label;
    int frame = 0;
    std::string then_label;  // a second jump-and-play after the first
    std::string then_child;  // a child clip that then jumps to its frame 2 and plays
};

// One step-through clip class of one lesson movie.
struct StepThroughRow {
    std::string movie;
    std::string class_name;
    StepKind kind;
    int frame_count;
    std::vector<int> stop_frames;  // frames whose action stops the clip (after arming)
    std::vector<StepButton> buttons;
    // Counting clips: every number button in order; the first `armed_numbers` of them are
    // armed, the rest stay hidden for good. A clicked number button hides itself and shows the
    // next armed one. The reset button, when there is one, shows the first again.
    std::vector<std::string> numbers;
    int armed_numbers = 0;
    std::string reset;
    std::map<std::string, int> labels;  // the clip's own labels and their frames
    // What the steps show: the word whose pictures are counted, or one face per frame
    // (a word with a picture, or letters).
    std::string counted;
    std::vector<std::string> faces;
    // A video player shown in place of the faces from this label on, when there is one.
    std::string video_label;
    std::string video;
};

const std::vector<StepThroughRow>& step_through_rows();
const StepThroughRow* find_step_through(const std::string& movie, const std::string& class_name);

// The one behaviour of every step-through clip.
class StepThrough : public Behaviour {
public:
    StepThrough(Instance& clip, const StepThroughRow& row);

private:
    void enter_stop_frame(int frame);
    void step(const StepButton& button);
    void show(const std::string& name, bool on);

    Instance& clip_;
    const StepThroughRow& row_;
};

// A child clip that waits on its frame 1 until its clip plays it, and stops on its last frame.
class WaitingChild : public Behaviour {
public:
    explicit WaitingChild(Instance& clip);
};

// The clip's symbols: its own first, then its step faces, its buttons and its child clips.
std::vector<Symbol> step_through_symbols(const StepThroughRow& row);
std::vector<ExerciseClip> step_through_clips();
void register_step_through(BehaviourRegistry& registry);

}  // namespace abc::exercises
