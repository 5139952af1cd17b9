// The song clip table: every song clip class of every lesson movie as one row of data for the
// one song clip behaviour (song_behaviour.h).
#pragma once

#include <string>
#include <vector>

namespace abc::exercises {

// Frames every song clip shares on its own timeline.
inline constexpr int song_arming_frame = 19;  // the intro ends: stop and arm `song`
inline constexpr int song_stop_frame = 24;    // the song section ends
// The layout puts the label "song" on frame 20, the first frame after the intro, in all eight
// clips: a click then plays the whole section and passes the silence frame 20 every time. The
// clip works with the label on any of frames 19 to 24.
inline constexpr int song_label_frame = 20;
inline const std::string song_label = "song";

// The instance name of the button proper that plays the song.
inline const std::string song_button = "song";

// One song clip: the movie and class name together name it.
struct SongClipRow {
    std::string movie;
    std::string class_name;
    std::vector<int> silence_frames;  // frames whose action stops all sounds
    int video_players = 0;            // how many the song section shows
    int song = 0;                     // the lesson's song of the video pool, 1 to 4; 0 for none
};

const std::vector<SongClipRow>& song_clip_rows();
const SongClipRow* find_song_clip(const std::string& movie, const std::string& class_name);

}  // namespace abc::exercises
