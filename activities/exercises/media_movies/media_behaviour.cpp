/*
 * Stops a timeline at one frame through an action that captures the timeline itself, not the
 * behaviour object.
 */
#include "activities/exercises/media_movies/media_behaviour.h"

namespace abc::exercises {

StopAtFrame::StopAtFrame(Instance& timeline, int frame) {
    timeline.set_frame_action(frame, [&timeline] { timeline.stop(); });
}

}  // namespace abc::exercises
