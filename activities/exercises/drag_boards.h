// Drag-and-drop boards: the learner drags pictures (drag items) onto the written words or letters
// where they belong (drop targets). A drop whose item overlaps its own target puts the item
// there, plays the answer clip that belongs to it and hides the item; any other drop sends the
// item back home. Simultaneous boards have all their items live at once; sequential boards show
// one item at a time and play on to the next step after each right drop. A board plays no sound
// of its own and tells nothing to the lesson or to other clips.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "platform/behaviour.h"
#include "platform/instance.h"

namespace abc::exercises {

enum class DragBoardKind {
    Simultaneous,  // every item live from the arming frame
    Counted,       // simultaneous, stops at arming and advances one frame after its last right drop
    Sequential,    // one step at a time, each step a stopped frame of the board
};

// One step of a sequential board: a frame whose action stops the board and sets what shows.
struct DragStep {
    int frame;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

// One drag-and-drop board class of one lesson movie.
struct DragBoardRow {
    std::string movie;
    std::string class_name;
    DragBoardKind kind;
    int arming_frame;
    std::vector<std::string> items;    // in item order
    std::vector<std::string> targets;  // the target of each item
    std::vector<std::string> answers;  // the answer clip of each item; empty: the target is played
    bool hand_cursor;
    std::vector<std::string> words;    // what each item pictures and its target reads
    std::vector<std::string> target_texts;  // what each target shows: its word, or a letter
    int frames;                        // length of the board's timeline
    std::vector<DragStep> steps;       // sequential boards: the arming step first, the end last
    // Sequential boards: where a right drop of item N jumps to and plays on; empty: the item's
    // own step frame, where the board already waits (a resume).
    std::vector<std::string> success_labels = {};
    std::map<std::string, int> labels = {};
    bool feedback = false;  // `happy` on the first item's right drop, `sad` on each of its misses
    // Waiting video holders used as answer clips, one class per item; empty: the board's own.
    std::vector<std::string> answer_holders = {};
    std::string happy_holder = {};
};

const std::vector<DragBoardRow>& drag_board_rows();
const DragBoardRow* find_drag_board(const std::string& movie, const std::string& class_name);

// The one behaviour of every board.
class DragBoard : public Behaviour {
public:
    DragBoard(Instance& board, const DragBoardRow& row);

    int match_count() const { return matches_; }
    // The target chosen by the latest press on an item; empty before the first press.
    const std::string& drop() const { return drop_; }

private:
    void arm();
    void show_step(const DragStep& step);
    void drag(std::size_t item);
    void match_to_target(const std::string& item_name);
    void release(std::size_t item);
    void released_elsewhere();
    void play_child(const std::string& name);

    Instance& board_;
    const DragBoardRow& row_;
    std::vector<Point> homes_;     // alphabet<N>X / alphabet<N>Y, in item order
    std::string drop_;
    int matches_ = 0;
    // The item that follows the pointer, by its index: its instance is looked up when needed,
    // as it may leave the display while it is dragged.
    std::optional<std::size_t> dragged_;
};

// The own answer clips, targets and feedback clips of the boards: each waits on frame 1 until
// its board plays it on, then runs to its last frame (a feedback clip wraps back to frame 1 to
// wait again). One class per board for each: "<board>_answer" and "<board>_feedback".
class DragAnswer : public Behaviour {
public:
    DragAnswer(Instance& clip, bool wraps);
};

std::vector<Symbol> drag_board_symbols(const DragBoardRow& row);
std::vector<ExerciseClip> drag_boards_clips();
void register_drag_boards(BehaviourRegistry& registry);

}  // namespace abc::exercises
