// The video holder table: every video holder class of every lesson movie as one row of data for
// the one holder behaviour (holder_behaviour.h).
#pragma once

#include <string>
#include <vector>

namespace abc::exercises {

enum class HolderShape {
    PlayThrough,  // plays from frame 1 and stops at its stop frame
    Waiting,      // frame 1 stops it; once played on it runs to its stop frame
    Plain,        // no frame action
    ParentJump,   // plays on and on; one frame sets its parent clip to a frame and stops it there
};

// One video holder class of one lesson movie.
struct VideoHolderRow {
    std::string movie;
    std::string class_name;
    HolderShape shape = HolderShape::PlayThrough;
    std::vector<int> silence_frames;  // frames whose action stops all sounds
    int stop_frame = 0;               // 0: none (the timeline wraps to frame 1)
    std::vector<std::string> videos;  // one file per video player, shown in turn
    int player_frame = 0;             // first frame holding the players; 0: the shape's own
    int frames = 0;                   // length of the timeline; 0: up to the stop frame
    int parent_jump_frame = 0;        // ParentJump: the frame whose action moves the parent
    int parent_target = 0;            // ... to this frame, with jump-and-stop
};

const std::vector<VideoHolderRow>& video_holder_rows();
const VideoHolderRow* find_video_holder(const std::string& movie, const std::string& class_name);

// The length of the holder's timeline and the first frame holding its players.
int holder_frames(const VideoHolderRow& row);
int holder_player_frame(const VideoHolderRow& row);

}  // namespace abc::exercises
