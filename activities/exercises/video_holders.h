// Video holders: clips that carry the recorded video of the lessons. A holder holds its video
// players as placed instances and has no controls; its code only stops its own timeline on its
// stop frame and stops all sounds on its silence frames. A play-through holder plays from
// frame 1 when shown; a waiting holder stops on frame 1 until the clip that holds it plays it
// on (a jump-and-play to frame 2 or a plain play); a plain holder has no frame action at all.
// The code never starts, stops or reads a video player: each plays as its own options say.
#pragma once

#include <string>
#include <vector>

#include "activities/exercises/exercise_slides.h"
#include "platform/behaviour.h"
#include "platform/instance.h"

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
    HolderShape shape;
    std::vector<int> silence_frames;  // frames whose action stops all sounds
    int stop_frame;                   // 0: none (the timeline wraps to frame 1)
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

// The one behaviour of every video holder: its stop frame, silence frames and parent jump.
class VideoHolder : public Behaviour {
public:
    VideoHolder(Instance& holder, const VideoHolderRow& row);
};

// The holder's symbols: its own first (id and class name are the class), then its players
// and the animation around them, every id beginning with the class name. Clips that hold a
// waiting holder inside themselves add these to their own. Empty for a class not in the table.
std::vector<Symbol> video_holder_symbols(const VideoHolderRow& row);
std::vector<Symbol> video_holder_symbols(const std::string& movie, const std::string& class_name);
Box video_holder_box();

// The play-through and plain holders, which sit directly on a slide; waiting holders and the
// parent-jump holder live inside the clips that start or hold them.
std::vector<ExerciseClip> video_holders_clips();
void register_video_holders(BehaviourRegistry& registry);

}  // namespace abc::exercises
