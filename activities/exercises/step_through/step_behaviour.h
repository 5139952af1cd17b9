// Step-through clips: an activity clip that moves on by one step each time the learner clicks
// its current step button, every step a stopped frame of the clip's own timeline. Counting
// clips show one number button at a time and jump to the next step label; frame-armed clips arm
// one button on each step frame; next-frame clips advance one frame per click. A step-through
// clip plays no sound and addresses nothing outside itself and its own children.
#pragma once

#include "activities/exercises/step_through/step_table.h"
#include "platform/behaviour.h"
#include "platform/instance.h"

namespace abc::exercises {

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

}  // namespace abc::exercises
