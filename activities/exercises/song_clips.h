// Song clips: an activity clip that plays a short intro when its slide shows it, stops on its
// arming frame with its button proper `song` armed, and on each click plays its own song
// section, from its label "song" to its stop frame. The song's video players show over the
// section and play on by themselves while the clip rests on its stop frame. Some song clips
// stop all sounds on frame 1, on frame 20, or on both.
#pragma once

#include <string>
#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "platform/behaviour.h"
#include "platform/instance.h"

namespace abc::exercises {

// Frames every song clip shares on its own timeline.
inline constexpr int song_arming_frame = 19;  // the intro ends: stop and arm `song`
inline constexpr int song_stop_frame = 24;    // the song section ends
// The layout puts the label "song" on frame 20, the first frame after the intro, in all eight
// clips: a click then plays the whole section and passes the silence frame 20 every time. The
// clip works with the label on any of frames 19 to 24.
inline constexpr int song_label_frame = 20;
inline const std::string song_label = "song";
inline const std::string song_button = "song";

// One song clip: the movie and class name together name it.
struct SongClipRow {
    std::string movie;
    std::string class_name;
    std::vector<int> silence_frames;  // frames whose action stops all sounds
    int video_players;                // how many the song section shows
    int song;                         // the lesson's song of the video pool, 1 to 4; 0 for none
};

// The video of a song of the pool: "video/song_1.webm".
std::string song_video(int song);
// The instance name of a song's video player, from 0: "player_1".
std::string song_player(int index);

const std::vector<SongClipRow>& song_clip_rows();
const SongClipRow* find_song_clip(const std::string& movie, const std::string& class_name);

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

// The clip's symbols: its own first, then its intro's singers, its button and its players.
std::vector<Symbol> song_clip_symbols(const SongClipRow& row);
std::vector<ExerciseClip> song_clips_clips();
void register_song_clips(BehaviourRegistry& registry);

}  // namespace abc::exercises
