// The self-play table: every self-play clip class of every lesson movie as one row of data for
// the one self-play behaviour (self_play_behaviour.h).
#pragma once

#include <string>
#include <vector>

namespace abc::exercises {

enum class SelfPlayShape {
    Waiting,  // frame 1 arms the button and stops; the stop frame stops again
    Replay,   // plays from frame 1; the stop frame arms the button and stops
};

// One self-play clip class of one lesson movie.
struct SelfPlayRow {
    std::string movie;
    std::string class_name;
    std::string button;  // instance name of its button proper
    SelfPlayShape shape = SelfPlayShape::Waiting;
    int start_frame = 1;        // where a click jumps to (a replay clip: the frame it replays from)
    std::string start_label;  // when set, a click jumps to this label of the clip instead
    int stop_frame = 1;
    std::string subject;  // what the animation shows: a word of the lesson, or letters
    bool word = false;    // a word shows its picture with the word beneath; letters show large
    std::string emoji;  // the word's picture where the course's look has none
};

const std::vector<SelfPlayRow>& self_play_rows();
const SelfPlayRow* find_self_play(const std::string& movie, const std::string& class_name);

}  // namespace abc::exercises
