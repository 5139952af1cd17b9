// Song clips: an activity clip that plays a short intro when its slide shows it, stops on its
// arming frame with its button proper `song` armed, and on each click plays its own song
// section, from its label "song" to its stop frame. The song's video players show over the
// section and play on by themselves while the clip rests on its stop frame. Some song clips
// stop all sounds on frame 1, on frame 20, or on both.
#pragma once

#include "activities/exercises/song_clips/song_table.h"
#include "platform/behaviour.h"
#include "platform/instance.h"

namespace abc::exercises {

// The one behaviour of every song clip.
class SongClip : public Behaviour {
public:
    SongClip(Instance& clip, const SongClipRow& row);

private:
    void on_frame(int frame);
    void arm();

    Instance& clip_;
    const SongClipRow& row_;
};

}  // namespace abc::exercises
