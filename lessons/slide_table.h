// The slide table: one row per lesson movie, giving its slides, entry frames, stop frames,
// sounds, slide replay buttons and the deviations of its navigator controls. The slide player
// (slide_player.h) and the layout of the lesson movies (lesson_layout.cpp) both read it.
//
// The slide rule that every row follows:
// - slide 0, the start slide, begins at frame 1 (label "start"), slide k at its entry frame
//   (label "s<k>"); each slide stops on the frame before the next slide's entry frame, the last
//   slide on the row's last stop frame;
// - frame 1 sets up the navigator: slide index 0, next shown, previous and replay hidden;
// - each slide entry sets the slide index, shows previous, shows next but on the last slide and
//   shows replay on slide 1;
// - frame 1 and every entry stop all sounds, unless the row lists them as entries without.
#pragma once

#include <string>
#include <vector>

namespace abc::lessons {

inline constexpr const char* lesson_root_class = "lesson_root";
inline constexpr const char* start_label = "start";
// The label of slide k's entry frame: "start" for 0, "s<k>" otherwise.
std::string slide_label(int slide);

// A further frame action of a row, beyond those that the slide rule gives.
enum class FrameStep { stop_all_sounds, stop_all_sounds_and_stop };
struct FurtherFrameAction {
    int frame = 0;
    FrameStep step = FrameStep::stop_all_sounds;
};

// Where a slide replay button sends the root: a frame number, or a slide label.
struct ReplayTarget {
    int frame = 0;      // 0 when the target is a label
    std::string label;  // "s4"
};
inline ReplayTarget plays_from(int frame) { return {frame, ""}; }
inline ReplayTarget plays_from(const char* label) { return {0, label}; }

// A button proper on one slide, armed by a frame action of that slide, that plays the root
// again from its target.
struct SlideReplayButton {
    std::string name;  // button_13, r_button_13, Btn_15 ...
    int slide = 0;
    int arming_frame = 0;
    ReplayTarget target;
};

struct SlideRow {
    std::string movie;
    std::vector<int> entry_frames;  // slide 0 to n - 1: 1, then rising
    int last_stop_frame = 0;
    int video_players = 0;  // unnamed root video players of the layout
    std::vector<int> entries_without_stop_all;  // 0 stands for frame 1
    std::vector<FurtherFrameAction> further_actions;
    std::vector<SlideReplayButton> replay_buttons;
    // Controls apart from the rule: the slide on which replay is first shown. 1 by the rule;
    // 0 shows it already on frame 1; 2 hides it on slide 1 and shows it on slide 2.
    int replay_shown_from = 1;
    // Title-frame movies: the start button that frame 1 arms while the root stops there.
    std::string start_button;

    int slides() const { return static_cast<int>(entry_frames.size()); }
    int entry_frame(int slide) const { return entry_frames.at(static_cast<std::size_t>(slide)); }
    int stop_frame(int slide) const;
    // The slide whose frames hold this frame.
    int slide_of(int frame) const;
    bool entry_stops_all_sounds(int slide) const;
    bool has_title_frame() const { return !start_button.empty(); }
};

// The 60 rows, in the order of the course's tables.
const std::vector<SlideRow>& slide_table();
// The row of a lesson movie; nullptr for any other movie.
const SlideRow* slide_row(const std::string& movie);

}  // namespace abc::lessons
