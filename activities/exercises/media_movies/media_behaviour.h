// The one behaviour of every media movie: it plays from frame 1 when loaded, stops at its stop
// frame and stays there.
#pragma once

#include "platform/behaviour.h"
#include "platform/instance.h"

namespace abc::exercises {

class StopAtFrame : public Behaviour {
public:
    StopAtFrame(Instance& timeline, int frame);
};

}  // namespace abc::exercises
