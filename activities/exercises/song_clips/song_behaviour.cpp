/*
 * Drives a song clip from its frame actions: the constructor hooks the frames, on_frame silences,
 * arms and stops, and a click sends the clip back into its song section.
 */
#include "activities/exercises/song_clips/song_behaviour.h"

#include <algorithm>
#include <set>

#include "platform/stage.h"

namespace abc::exercises {

SongClip::SongClip(Instance& clip, const SongClipRow& row) : clip_(clip), row_(row) {
    // The set merges repeated frames, so each gets one action: silence frames {1, 20} give actions
    // on 1, 19, 20 and 24.
    std::set<int> frames(row.silence_frames.begin(), row.silence_frames.end());
    frames.insert({song_arming_frame, song_stop_frame});
    for (int frame : frames) clip.set_frame_action(frame, [this, frame] { on_frame(frame); });
}

void SongClip::on_frame(int frame) {
    const auto& silences = row_.silence_frames;
    if (std::find(silences.begin(), silences.end(), frame) != silences.end()) clip_.stage().sound().stop_all();
    if (frame == song_arming_frame) arm();
    if (frame == song_arming_frame || frame == song_stop_frame) clip_.stop();
}

// Passing the arming frame again finds the handler there already and adds nothing.
void SongClip::arm() {
    // Without that child nothing is armed, yet on_frame still stops the clip.
    if (Instance* button = clip_.child(song_button))
        button->attach(PointerEvent::Click, {this, "song"}, [this] { clip_.goto_and_play(song_label); });
}

}  // namespace abc::exercises
