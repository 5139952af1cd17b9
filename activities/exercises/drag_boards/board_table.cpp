/*
 * Supplies the data from which both the look and the behaviour of the drag-and-drop boards are
 * made. drag_boards() turns each row into an exercise clip with symbols and a box, while
 * register_drag_boards() binds a DragBoard to the same row, so an instance name changed here
 * changes for both. The table is built once and shared; find_drag_board() picks a row out of it by
 * movie and class.
 */
#include "activities/exercises/drag_boards/board_table.h"

#include "platform/behaviour.h"

namespace abc::exercises {

namespace {

using Kind = DragBoardKind;

}  // namespace

// The lists of a row run in parallel: index i of items, targets, words and target_texts, and of
// answers, answer_holders and success_labels where given, speaks of one item, so an insertion in
// one needs the same in the others. For example, a right drop of item_b in Unit_3_4_6, index 1,
// takes the label "2nd", frame 134, just past its step at 133, and plays on to the step at 156,
// which shows item_c and hit_3. That board has two targets reading "b", but its steps show them
// one at a time.
const std::vector<DragBoardRow>& drag_board_rows() {
    // The words are ours: pictures with an emoji of their own, onto their words or first letters.
    static const std::vector<DragBoardRow> rows = {
        {.movie = "Unit_16_1_3", .class_name = "Symbol1copy_13", .kind = Kind::Simultaneous, .arming_frame = 1,
         .items = {"drag_1", "drag_2", "drag_3"}, .targets = {"hit_1", "hit_2", "hit_3"},
         .answers = {"ans_1", "ans_2", "ans_3"}, .hand_cursor = true, .words = {"book", "pencil", "draw"},
         .target_texts = {"book", "pencil", "draw"}, .frames = 1,
         // The answers wait above their targets until played: the pencil's says "pencil", the others
         // are the lesson's happy video.
         .answer_holders = {"ans_1_16", "Symbol4_27", "ans_1_16"}},
        {.movie = "Unit_24_4_6", .class_name = "Symbol1_22", .kind = Kind::Simultaneous, .arming_frame = 1,
         .items = {"drag_n", "drag_r", "drag_s", "drag_t"}, .targets = {"hit_n", "hit_r", "hit_s", "hit_t"},
         .answers = {"ans_n", "ans_r", "ans_s", "ans_t"}, .hand_cursor = true, .words = {"net", "rat", "sun", "tiger"},
         .target_texts = {"n", "r", "s", "t"}, .frames = 1},
        {.movie = "Unit_7_4_6", .class_name = "con_loader_2_24", .kind = Kind::Counted, .arming_frame = 1,
         .items = {"item_a", "item_b", "item_c", "item_d", "item_e"},
         .targets = {"dz_a", "dz_b", "dz_c", "dz_d", "dz_e"}, .answers = {"ans_a", "ans_b", "ans_c", "ans_d", "ans_e"},
         .hand_cursor = false, .words = {"apple", "bag", "cat", "dog", "egg"},
         .target_texts = {"apple", "bag", "cat", "dog", "egg"}, .frames = 2},
        // Frames 1 to 141 show the board waiting; each step's answer plays before the next step.
        {.movie = "Unit_19_1_3", .class_name = "Symbol6_30", .kind = Kind::Sequential, .arming_frame = 142,
         .items = {"drag_1", "drag_2", "drag_3", "drag_4"}, .targets = {"hit_1", "hit_2", "hit_3", "hit_4"},
         .answers = {"ans_1", "ans_2", "ans_3", "ans_4"}, .hand_cursor = true,
         .words = {"crow", "goat", "fish", "dog"}, .target_texts = {"crow", "goat", "fish", "dog"},
         .frames = 258,
         .steps = {{.frame = 142, .shown = {"drag_1"}, .hidden = {"drag_2", "drag_3", "drag_4"}},
                   {.frame = 166, .shown = {"drag_2"}, .hidden = {"drag_1", "drag_3", "drag_4"}},
                   {.frame = 195, .shown = {"drag_3"}, .hidden = {"drag_1", "drag_2", "drag_4"}},
                   {.frame = 226, .shown = {"drag_4"}, .hidden = {"drag_1", "drag_2", "drag_3"}},
                   {.frame = 258, .hidden = {"drag_1", "drag_2", "drag_3", "drag_4"}}},
         .feedback = true, .answer_holders = {"Zav_18_05_47", "tiger_1_51", "fish_1_48", "boy_1_49"},
         .happy_holder = "happy_1_45"},
        // The labels stand one frame after their steps, so the jump plays on from there.
        {.movie = "Unit_3_4_6", .class_name = "mov_act_tiq_69", .kind = Kind::Sequential, .arming_frame = 110,
         .items = {"item_a", "item_b", "item_c"}, .targets = {"hit_1", "hit_2", "hit_3"}, .hand_cursor = true,
         .words = {"apple", "ball", "bag"}, .target_texts = {"a", "b", "b"}, .frames = 183,
         .steps = {{.frame = 110, .shown = {"item_a", "hit_1"}, .hidden = {"item_b", "item_c", "hit_2", "hit_3"}},
                   {.frame = 133, .shown = {"item_b", "hit_2"}, .hidden = {"item_a", "item_c", "hit_1", "hit_3"}},
                   {.frame = 156, .shown = {"item_c", "hit_3"}, .hidden = {"item_a", "item_b", "hit_1", "hit_2"}},
                   {.frame = 183, .hidden = {}}},
         .success_labels = {"1st", "2nd", "3rd"}, .labels = {{"1st", 111}, {"2nd", 134}, {"3rd", 157}}},
    };
    // The static table is built on the first call and lives until the program ends, so references
    // to its rows may be kept after this returns.
    return rows;
}

// The key is the pair of movie and class name, the same pair under which register_drag_boards()
// binds the answer and feedback clips.
const DragBoardRow* find_drag_board(const std::string& movie, const std::string& class_name) {
    return find_row(drag_board_rows(), movie, class_name);
}

}  // namespace abc::exercises
