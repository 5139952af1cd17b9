/*
 * Builds a constant table of video holder rows on first use and derives from a row the numbers it
 * may leave out. A row is found by its movie and class together; holder_frames and
 * holder_player_frame then give its timeline length and the first frame of its players, reading
 * zero as "not given" and falling back on the stop frame or the shape. Those two results have to
 * agree, since players that begin after the last frame would have no frame to appear on. The table
 * never changes once built, so the calls can come in any order.
 */
#include "activities/exercises/video_holders/holder_table.h"

#include "activities/exercises/shared/video_player.h"
#include "platform/behaviour.h"

namespace abc::exercises {

namespace {

using Shape = HolderShape;

// Adds the "word_" prefix before video_file makes the file name, so a row gives the bare word:
// word("ant") asks for "word_ant". Videos without a prefix, such as "happy" or "song_1", call
// video_file directly.
std::string word(const std::string& w) { return video_file("word_" + w); }
// The same for single letters: letter("a") asks for "letter_a", which keeps a letter's video apart
// from a word's.
std::string letter(const std::string& l) { return video_file("letter_" + l); }

}  // namespace

// The rows name their fields, and C++ wants those names in the order VideoHolderRow declares them:
// `.videos` before `.player_frame`, `.frames` before `.parent_jump_frame`. A field left out keeps
// its default, so a forgotten `.shape` would quietly mean PlayThrough. Frames count from 1, which
// leaves 0 free for "none". Every silence frame given lies within its row's length, as does the
// parent jump: "mmm_31" jumps on 142 of its 150 frames. A new row must keep to this, or the
// playhead would never reach the frame.
const std::vector<VideoHolderRow>& video_holder_rows() {
    // The videos are ours, each of what its lesson teaches: the lesson's letters or words, the
    // songs in the singing lesson, happy for the happy reactions. The answers of the drag board
    // of "Unit_19_1_3" say the words of its items, whatever their class names.
    static const std::vector<VideoHolderRow> rows = {
        {.movie = "Unit_1_4_6", .class_name = "con_loader_3_21", .shape = Shape::PlayThrough, .stop_frame = 1082,
         .videos = {video_file("song_1")}},
        // These two show their player on the stop frame itself.
        {.movie = "Unit_2_4_6", .class_name = "a_a_1_11", .shape = Shape::PlayThrough, .silence_frames = {52},
         .stop_frame = 59, .videos = {letter("a")}, .player_frame = 59},
        {.movie = "Unit_2_4_6", .class_name = "aa_2_27", .shape = Shape::PlayThrough, .silence_frames = {57},
         .stop_frame = 60, .videos = {word("ant")}, .player_frame = 60},
        {.movie = "Unit_2_4_6", .class_name = "obj1_71", .shape = Shape::PlayThrough, .silence_frames = {1},
         .stop_frame = 20, .videos = {word("apple")}},
        {.movie = "Unit_2_4_6", .class_name = "obj2_72", .shape = Shape::PlayThrough, .silence_frames = {1},
         .stop_frame = 20, .videos = {word("arm")}},
        {.movie = "Unit_3_1_3", .class_name = "con_loader_end_23", .shape = Shape::PlayThrough, .stop_frame = 26,
         .videos = {word("ball")}},
        {.movie = "Unit_4_4_6", .class_name = "obj1_86", .shape = Shape::PlayThrough, .stop_frame = 9,
         .videos = {word("cat")}},
        {.movie = "Unit_4_4_6", .class_name = "obj2_87", .shape = Shape::PlayThrough, .stop_frame = 10,
         .videos = {word("cap")}},
        {.movie = "Unit_6_4_6", .class_name = "Symbol6copy_94", .shape = Shape::PlayThrough, .stop_frame = 109,
         .videos = {letter("e")}},
        {.movie = "Unit_8_1_3", .class_name = "loader_1_1", .shape = Shape::PlayThrough, .stop_frame = 266,
         .videos = {word("table")}},
        {.movie = "Unit_8_1_3", .class_name = "movpp_73", .shape = Shape::PlayThrough, .stop_frame = 108,
         .videos = {word("pencil")}},
        {.movie = "Unit_8_1_3", .class_name = "obj1_36", .shape = Shape::PlayThrough, .stop_frame = 10,
         .videos = {word("book")}},
        {.movie = "Unit_11_1_3", .class_name = "Symbol3copy2_57", .shape = Shape::PlayThrough, .silence_frames = {22},
         .stop_frame = 124, .videos = {word("open")}},
        {.movie = "Unit_11_1_3", .class_name = "Symbol5copy_14", .shape = Shape::PlayThrough,
         .silence_frames = {104, 226}, .stop_frame = 269, .videos = {word("open"), word("close")}},
        {.movie = "Unit_13_1_3", .class_name = "vop_1_16", .shape = Shape::PlayThrough, .stop_frame = 710,
         .videos = {word("head")}},
        {.movie = "Unit_16_1_3", .class_name = "Symbol1copy2_22", .shape = Shape::PlayThrough, .silence_frames = {20},
         .stop_frame = 99, .videos = {word("come")}},
        {.movie = "Unit_16_1_3", .class_name = "Symbol2_40", .shape = Shape::PlayThrough, .stop_frame = 92,
         .videos = {word("draw")}},
        {.movie = "Unit_19_1_3", .class_name = "_11a_25", .shape = Shape::PlayThrough, .silence_frames = {67, 152},
         .stop_frame = 211, .videos = {word("crow"), word("pond")}},
        {.movie = "Unit_19_1_3", .class_name = "all_1_52", .shape = Shape::PlayThrough,
         .silence_frames = {1, 36, 57, 81, 102}, .stop_frame = 121,
         .videos = {word("goat"), word("insect"), word("plant"), word("tree"), word("dog")}},
        {.movie = "Unit_21_1_3", .class_name = "mov_rhy_16", .shape = Shape::PlayThrough, .stop_frame = 458,
         .videos = {word("red")}},
        {.movie = "Unit_25_1_3", .class_name = "mov_rhy_15", .shape = Shape::PlayThrough, .stop_frame = 422,
         .videos = {word("rat")}},

        // Waiting holders show their player from frame 2, so that its video starts with the run.
        // Symbol1_55 and open_25 are the children of the book and close reveals, Symbol4_27 the
        // pencil's answer on the drag board: their videos say what the child has just chosen.
        {.movie = "Unit_11_1_3", .class_name = "Symbol1_55", .shape = Shape::Waiting, .silence_frames = {6},
         .stop_frame = 17, .videos = {word("book")}},
        {.movie = "Unit_11_1_3", .class_name = "close_21", .shape = Shape::Waiting, .silence_frames = {6},
         .stop_frame = 15, .videos = {word("close")}},
        {.movie = "Unit_11_1_3", .class_name = "open_25", .shape = Shape::Waiting, .silence_frames = {9},
         .stop_frame = 15, .videos = {word("close")}},
        {.movie = "Unit_11_1_3", .class_name = "show_45", .shape = Shape::Waiting, .silence_frames = {6},
         .stop_frame = 55, .videos = {word("hands")}},
        {.movie = "Unit_11_1_3", .class_name = "showcopy_50", .shape = Shape::Waiting, .silence_frames = {7},
         .stop_frame = 12, .videos = {word("hands")}},
        {.movie = "Unit_16_1_3", .class_name = "Symbol4_27", .shape = Shape::Waiting, .stop_frame = 7,
         .videos = {word("pencil")}},
        {.movie = "Unit_16_1_3", .class_name = "ans_1_16", .shape = Shape::Waiting, .silence_frames = {1},
         .stop_frame = 11, .videos = {video_file("happy")}},
        {.movie = "Unit_16_1_3", .class_name = "point_38", .shape = Shape::Waiting, .stop_frame = 8,
         .videos = {word("come")}},
        {.movie = "Unit_19_1_3", .class_name = "Zav_18_05_47", .shape = Shape::Waiting, .silence_frames = {2},
         .stop_frame = 27, .videos = {word("crow")}},
        // No stop frame: 30 frames of our own, after which the timeline wraps to frame 1.
        {.movie = "Unit_19_1_3", .class_name = "boy_1_49", .shape = Shape::Waiting, .silence_frames = {2},
         .videos = {word("dog")}, .frames = 30},
        {.movie = "Unit_19_1_3", .class_name = "fish_1_48", .shape = Shape::Waiting, .silence_frames = {2},
         .videos = {word("fish")}, .frames = 30},
        {.movie = "Unit_19_1_3", .class_name = "happy_1_45", .shape = Shape::Waiting, .silence_frames = {6},
         .stop_frame = 38, .videos = {video_file("happy")}},
        {.movie = "Unit_19_1_3", .class_name = "tiger_1_51", .shape = Shape::Waiting, .silence_frames = {2},
         .stop_frame = 15, .videos = {word("goat")}},

        // Plain holders: one frame that simply shows the player.
        {.movie = "Unit_1_1_3", .class_name = "con_loader_2_11", .shape = Shape::Plain,
         .videos = {video_file("intro_1")}},
        {.movie = "Unit_1_1_3", .class_name = "loader_1_1", .shape = Shape::Plain, .videos = {video_file("intro_2")}},
        {.movie = "Unit_2_1_3", .class_name = "con_loader_3_14", .shape = Shape::Plain,
         .videos = {video_file("happy")}},
        {.movie = "Unit_2_1_3", .class_name = "con_loader_3a_12", .shape = Shape::Plain,
         .videos = {video_file("goodbye")}},
        {.movie = "Unit_3_1_3", .class_name = "con_loader_2aa_10", .shape = Shape::Plain,
         .videos = {word("kite")}},
        {.movie = "Unit_11_1_3", .class_name = "loader_1_13", .shape = Shape::Plain, .videos = {word("close")}},
        {.movie = "Unit_14_1_3", .class_name = "vop_1_17", .shape = Shape::Plain, .videos = {word("apple")}},
        {.movie = "Unit_28_1_3", .class_name = "mov_rhy_20", .shape = Shape::Plain, .videos = {word("fish")}},

        // Held by a clip of at least 143 frames; 150 frames of its own, then it starts over.
        {.movie = "Unit_19_1_3", .class_name = "mmm_31", .shape = Shape::ParentJump, .silence_frames = {55},
         .videos = {word("pond")}, .frames = 150, .parent_jump_frame = 142, .parent_target = 143},
    };
    // The table is a function-local static, so it is filled once, at the first call, and the
    // reference stays good for the rest of the run.
    return rows;
}

// Both names are needed because a class name can recur in another movie: "loader_1_1" is a
// play-through holder stopping at 266 in "Unit_8_1_3" and a plain one in "Unit_1_1_3". A second
// row with the same pair would make the lookup ambiguous.
const VideoHolderRow* find_video_holder(const std::string& movie, const std::string& class_name) {
    return find_row(video_holder_rows(), movie, class_name);
}

// An explicit length wins over the stop frame. No row gives both; one that did would need its stop
// frame within that length to reach it.
int holder_frames(const VideoHolderRow& row) {
    if (row.frames > 0) return row.frames;
    // "con_loader_3_21" has no length but stops at 1082, so it gets 1082 frames. Plain holders
    // give neither number and get a single frame, so the result is never below 1.
    return row.stop_frame > 0 ? row.stop_frame : 1;
}

// An explicit frame wins here too: "a_a_1_11" gives 59, which is also its stop frame and so its
// last, and its player is there on that frame alone.
int holder_player_frame(const VideoHolderRow& row) {
    if (row.player_frame > 0) return row.player_frame;
    // A waiting holder rests on frame 1 with no player there, so it needs at least two frames. A
    // Waiting row with neither a stop frame nor a length would get one frame from holder_frames,
    // and its player would fall beyond the end.
    return row.shape == Shape::Waiting ? 2 : 1;
}

}  // namespace abc::exercises
