#include "activities/exercises/video_holders/holder_behaviour.h"

#include <algorithm>
#include <set>

#include "platform/stage.h"

namespace abc::exercises {

// Each frame with an action gets one that does, in turn, what the row asks of that frame:
// stop all sounds, stop the holder's own timeline, move the parent clip.
VideoHolder::VideoHolder(Instance& holder, const VideoHolderRow& row) {
    if (row.shape == HolderShape::Plain) return;
    std::set<int> frames(row.silence_frames.begin(), row.silence_frames.end());
    std::set<int> stops;
    if (row.shape == HolderShape::Waiting) stops.insert(1);
    if (row.stop_frame > 0) stops.insert(row.stop_frame);
    frames.insert(stops.begin(), stops.end());
    if (row.parent_jump_frame > 0) frames.insert(row.parent_jump_frame);

    Instance* h = &holder;
    for (int frame : frames) {
        bool silence = std::find(row.silence_frames.begin(), row.silence_frames.end(), frame) != row.silence_frames.end();
        bool stop = stops.count(frame) > 0;
        int parent_target = frame == row.parent_jump_frame ? row.parent_target : 0;
        holder.set_frame_action(frame, [h, silence, stop, parent_target] {
            if (silence) h->stage().sound().stop_all();
            if (stop) h->stop();
            // A holder shown without a parent clip moves nothing; a parent too short for the
            // target frame does not move either.
            if (parent_target > 0)
                if (Instance* parent = h->parent()) parent->goto_and_stop(parent_target);
        });
    }
}

}  // namespace abc::exercises
