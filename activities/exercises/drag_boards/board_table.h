// The drag-and-drop board table: every board class of every lesson movie as one row of data for
// the one board behaviour (board_behaviour.h).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace abc::exercises {

enum class DragBoardKind {
    Simultaneous,  // every item live from the arming frame
    Counted,       // simultaneous, stops at arming and advances one frame after its last right drop
    Sequential,    // one step at a time, each step a stopped frame of the board
};

// One step of a sequential board: a frame whose action stops the board and sets what shows.
struct DragStep {
    int frame = 1;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

// One drag-and-drop board class of one lesson movie.
struct DragBoardRow {
    std::string movie;
    std::string class_name;
    DragBoardKind kind = DragBoardKind::Simultaneous;
    int arming_frame = 1;
    std::vector<std::string> items;    // in item order
    std::vector<std::string> targets;  // the target of each item
    std::vector<std::string> answers;  // the answer clip of each item; empty: the target is played
    bool hand_cursor = false;
    std::vector<std::string> words;    // what each item pictures and its target reads
    std::vector<std::string> target_texts;  // what each target shows: its word, or a letter
    int frames = 1;                    // length of the board's timeline
    std::vector<DragStep> steps;       // sequential boards: the arming step first, the end last
    // Sequential boards: where a right drop of item N jumps to and plays on; empty: the item's
    // own step frame, where the board already waits (a resume).
    std::vector<std::string> success_labels;
    std::map<std::string, int> labels;
    bool feedback = false;  // `happy` on the first item's right drop, `sad` on each of its misses
    // Waiting video holders used as answer clips, one class per item; empty: the board's own.
    std::vector<std::string> answer_holders;
    std::string happy_holder;
};

const std::vector<DragBoardRow>& drag_board_rows();
const DragBoardRow* find_drag_board(const std::string& movie, const std::string& class_name);

}  // namespace abc::exercises
