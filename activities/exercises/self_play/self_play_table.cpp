/*
 * Holds the fixed data that the self-play layout and behaviour both read, one row for each clip
 * class, and looks rows up by movie and class name. A row gives the button's instance name, the
 * frames the clip starts from and stops on, and the subject to draw.
 */
#include "activities/exercises/self_play/self_play_table.h"

#include "platform/behaviour.h"

namespace abc::exercises {

namespace {

using Shape = SelfPlayShape;

}  // namespace

// Fields left out of a row take their defaults: no start_label means a click jumps to start_frame,
// no word means the subject is drawn as large letters, and a word without an emoji uses the look's
// own picture. Designators have to follow the order in which the struct declares its fields. Row
// order matters too, since the layout takes the button's accent colour from the index: a_58 is 0,
// bed_01_16 is 5 and a_e_all1_35 is 17.
const std::vector<SelfPlayRow>& self_play_rows() {
    // The subjects are ours: the letters or words of each clip's lesson.
    static const std::vector<SelfPlayRow> rows = {
        {.movie = "Unit_2_4_6", .class_name = "a_58", .button = "button_1", .shape = Shape::Waiting, .start_frame = 5,
         .stop_frame = 66, .subject = "Aa"},  // frames 2 to 4 never show
        {.movie = "Unit_3_4_6", .class_name = "pen_ab_66", .button = "button_19", .shape = Shape::Waiting,
         .start_frame = 2, .stop_frame = 60, .subject = "ab"},
        {.movie = "Unit_3_4_6", .class_name = "pen_b_64", .button = "button_18", .shape = Shape::Waiting,
         .start_frame = 2, .stop_frame = 55, .subject = "Bb"},
        {.movie = "Unit_4_4_6", .class_name = "c_4_68", .button = "button_18", .shape = Shape::Waiting,
         .start_frame = 2, .stop_frame = 47, .subject = "Cc"},
        {.movie = "Unit_4_4_6", .class_name = "pen_c_66", .button = "button_18", .shape = Shape::Waiting,
         .start_frame = 2, .stop_frame = 60, .subject = "Cc"},
        {.movie = "Unit_23_1_3", .class_name = "bed_01_16", .button = "cc", .shape = Shape::Waiting, .start_frame = 2,
         .stop_frame = 15, .subject = "bed", .word = true, .emoji = "🛏️"},
        {.movie = "Unit_23_1_3", .class_name = "bookshelf_01_44", .button = "self", .shape = Shape::Waiting,
         .start_frame = 2, .stop_frame = 15, .subject = "bookshelf", .word = true, .emoji = "📚"},
        {.movie = "Unit_23_1_3", .class_name = "chair_01_41", .button = "chair", .shape = Shape::Waiting,
         .start_frame = 2, .stop_frame = 15, .subject = "chair", .word = true},
        {.movie = "Unit_23_1_3", .class_name = "clock_01_23", .button = "watch", .shape = Shape::Waiting,
         .start_frame = 2, .stop_frame = 15, .subject = "clock", .word = true, .emoji = "🕰️"},
        {.movie = "Unit_23_1_3", .class_name = "cupboard_01_47", .button = "alm", .shape = Shape::Waiting,
         .start_frame = 2, .stop_frame = 15, .subject = "cupboard", .word = true, .emoji = "🗄️"},
        {.movie = "Unit_23_1_3", .class_name = "door_01_20", .button = "coat", .shape = Shape::Waiting,
         .start_frame = 2, .stop_frame = 15, .subject = "door", .word = true},
        {.movie = "Unit_23_1_3", .class_name = "light_01_38", .button = "button_19", .shape = Shape::Waiting,
         .start_frame = 2, .stop_frame = 15, .subject = "light", .word = true, .emoji = "💡"},
        {.movie = "Unit_23_1_3", .class_name = "table_01_31", .button = "dish", .shape = Shape::Waiting,
         .start_frame = 2, .stop_frame = 15, .subject = "table", .word = true},
        {.movie = "Unit_23_1_3", .class_name = "window_01_34", .button = "win", .shape = Shape::Waiting,
         .start_frame = 2, .stop_frame = 15, .subject = "window", .word = true},
        // The label "start" is ours to place: on frame 2 (start_frame here is where it stands).
        {.movie = "Unit_30_4_6", .class_name = "trac_1_1", .button = "con_startBtn", .shape = Shape::Waiting,
         .start_frame = 2, .start_label = "start", .stop_frame = 6, .subject = "abc"},
        {.movie = "Unit_2_4_6", .class_name = "tr_60", .button = "button_15", .shape = Shape::Replay, .start_frame = 1,
         .stop_frame = 2, .subject = "Aa"},
        {.movie = "Unit_19_4_6", .class_name = "a_e_all1_14", .button = "button_13", .shape = Shape::Replay,
         .start_frame = 2, .stop_frame = 3, .subject = "a e i o u"},
        {.movie = "Unit_24_4_6", .class_name = "a_e_all1_35", .button = "button_13", .shape = Shape::Replay,
         .start_frame = 1, .stop_frame = 2, .subject = "a e i o u"},
    };
    // The static vector is shared by all callers, and SelfPlay and the layout's index both depend
    // on its rows keeping their addresses.
    return rows;
}

// The movie name alone can't pick a row, as one lesson may hold several clips: Unit_23_1_3 has
// nine.
const SelfPlayRow* find_self_play(const std::string& movie, const std::string& class_name) {
    return find_row(self_play_rows(), movie, class_name);
}

}  // namespace abc::exercises
