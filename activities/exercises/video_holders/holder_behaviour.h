// Video holders: clips that carry the recorded video of the lessons. A holder holds its video
// players as placed instances and has no controls; its code only stops its own timeline on its
// stop frame and stops all sounds on its silence frames. A play-through holder plays from
// frame 1 when shown; a waiting holder stops on frame 1 until the clip that holds it plays it
// on (a jump-and-play to frame 2 or a plain play); a plain holder has no frame action at all.
// The code never starts, stops or reads a video player: each plays as its own options say.
#pragma once

#include "activities/exercises/video_holders/holder_table.h"
#include "platform/behaviour.h"
#include "platform/instance.h"

namespace abc::exercises {

// The one behaviour of every video holder: its stop frame, silence frames and parent jump.
class VideoHolder : public Behaviour {
public:
    VideoHolder(Instance& holder, const VideoHolderRow& row);
};

}  // namespace abc::exercises
