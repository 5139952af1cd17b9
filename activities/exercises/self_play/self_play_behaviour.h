// Self-play clips: an activity clip with one button proper that plays the clip's own animation.
// A waiting clip stops on frame 1 with its button armed, and a click plays it from its start
// frame to its stop frame; a replay clip plays by itself to its stop frame, arms its button
// there, and a click plays it again. A self-play clip moves only its own timeline: it stops no
// sounds and addresses no other clip.
#pragma once

#include "activities/exercises/self_play/self_play_table.h"
#include "platform/behaviour.h"
#include "platform/instance.h"

namespace abc::exercises {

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

}  // namespace abc::exercises
