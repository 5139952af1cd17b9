// Reveal clips: activity clips whose buttons proper each bring one named child clip to life. A
// click on an armed button makes its child clip jump to a fixed start frame and play on; nothing
// is tested first, nothing else moves, and no sound is stopped. The clip arms its buttons on its
// arming frame (and may stop there); clicks before then do nothing. Three variants add one step
// after the reveal: a hint clip that every click hides, buttons that hide themselves when
// clicked, and a restart button that plays the clip's own timeline from frame 1. The clip holds
// no state of its own: what changes lives in the placed instances.
#pragma once

#include "activities/exercises/reveal_clips/reveal_table.h"
#include "platform/behaviour.h"
#include "platform/instance.h"

namespace abc::exercises {

// The one behaviour of every reveal clip.
class RevealClip : public Behaviour {
public:
    RevealClip(Instance& clip, const RevealRow& row);

private:
    void arm();
    void reveal(const RevealPair& pair);

    Instance& clip_;
    const RevealRow& row_;
};

// The child clips built here wait on frame 1 and stop at the end of their run.
class RevealChild : public Behaviour {
public:
    explicit RevealChild(Instance& child);
};

}  // namespace abc::exercises
