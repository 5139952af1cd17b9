// Self-play clips: an activity clip with one button proper that plays the clip's own animation.
// A waiting clip stops on frame 1 with its button armed, and a click plays it from its start
// frame to its stop frame; a replay clip plays by itself to its stop frame, arms its button
// there, and a click plays it again. A self-play clip moves only its own timeline: it stops no
// sounds and addresses no other clip.
#pragma once

#include <string>
#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "platform/behaviour.h"
#include "platform/instance.h"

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
    SelfPlayShape shape;
    int start_frame;          // where a click jumps to (a replay clip: the frame it replays from)
    std::string start_label;  // when set, a click jumps to this label of the clip instead
    int stop_frame;
    std::string subject;  // what the animation shows: a word of the lesson, or letters
    bool word = false;    // a word shows its picture with the word beneath; letters show large
    std::string emoji = {};  // the word's picture where the course's look has none
};

const std::vector<SelfPlayRow>& self_play_rows();
const SelfPlayRow* find_self_play(const std::string& movie, const std::string& class_name);

// The one behaviour of every self-play clip.
class SelfPlay : public Behaviour {
public:
    SelfPlay(Instance& clip, const SelfPlayRow& row);

private:
    void arm();
    void replay();

    Instance& clip_;
    const SelfPlayRow& row_;
};

// The clip's symbols: its own first, then its animated subject and its button.
std::vector<Symbol> self_play_symbols(const SelfPlayRow& row);
std::vector<ExerciseClip> self_play_clips();
void register_self_play(BehaviourRegistry& registry);

}  // namespace abc::exercises
