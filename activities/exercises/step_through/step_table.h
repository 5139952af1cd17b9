// The step-through table: every step-through clip class of every lesson movie as one row of data
// for the one step-through behaviour (step_behaviour.h).
#pragma once

#include <map>
#include <string>
#include <vector>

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
    StepKind kind = StepKind::Counting;
    int frame_count = 1;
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

}  // namespace abc::exercises
