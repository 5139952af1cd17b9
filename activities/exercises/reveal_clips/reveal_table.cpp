/*
 * Holds the reveal clips as one static list of rows, with the small rules that derive values from
 * a row: the letter a child shows, the length of the clip's timeline and the length of a child's.
 * Letter rows go through helpers that read the subject out of the child's name, while picture and
 * number rows spell it out. The list is built on the first call of reveal_rows and handed out by
 * reference, so layout, registration and lookup work from the same data. A row therefore has to
 * agree with what the layout expects of its kind and variant.
 */
#include "activities/exercises/reveal_clips/reveal_table.h"

#include <algorithm>
#include <cctype>

#include "platform/behaviour.h"

namespace abc::exercises {

namespace {

using Kind = RevealKind;
using Variant = RevealVariant;

// child_symbol in the layout spreads its steps over this run: art changes at start, start + 2 and
// start + 4, and a word's video is placed from start + 5 to the last frame. A run below 5 would
// leave that video an empty range of frames.
constexpr int run = 12;  // frames of a child's run after its start frame

// Letter clips show the letter in both forms, "Aa"; `small_` and `big_` clips show one form.
std::string both(char letter) {
    // The letter is expected in lower case: 'b' gives "Bb", while 'B' would give "BB". It should
    // be plain ASCII too, since toupper is undefined for negative char values.
    return std::string(1, static_cast<char>(std::toupper(letter))) + std::string(1, letter);
}

// Makes the pair for a letter clip, so that a row names only the button and the child. The child's
// name decides the subject: "small_a" gives "a", "big_c" gives "C" and "b_last" gives "Bb".
// Renaming a child can thus change the letter on the board as well as its class.
RevealPair letter(std::string button, std::string child, int start = 2) {
    // rfind with position 0 can match only at the very start, which makes it a prefix test. After
    // `small_` the whole rest of the name is the subject; after `big_` only the character at index
    // 4 counts. Other names use their first character alone, so "e_last1_2" gives "Ee" and its
    // tail has no effect.
    std::string subject = child.rfind("small_", 0) == 0 ? child.substr(6)
                          : child.rfind("big_", 0) == 0
                              ? std::string(1, static_cast<char>(std::toupper(child[4])))
                              : both(child[0]);
    // The subject is worked out before child is moved from, as a moved string can no longer be
    // relied on for its text. The holder stays empty, so the layout draws the child itself.
    return {.button = std::move(button), .child = std::move(child), .subject = subject, .start = start};
}

// Pairs the children with buttons numbered from 1: with prefix "btn_", the children "b_1_last" and
// "f_last_2" become btn_1 showing "Bb" and btn_2 showing "Ff". The number is the place in the
// list, so inserting or reordering a child shifts the later ones to other buttons. Each pair keeps
// the default start frame, 2.
std::vector<RevealPair> letter_buttons(const std::string& prefix, const std::vector<std::string>& children) {
    std::vector<RevealPair> pairs;
    for (std::size_t k = 0; k < children.size(); ++k)
        pairs.push_back(letter(prefix + std::to_string(k + 1), children[k]));
    return pairs;
}

}  // namespace

// Child names must differ within a row, because the child's class is the row's class joined with
// that name; this is why "three" and "three_a" are two children with one subject. Number subjects
// must be words from "one" to "ten", as the layout turns others into 0. Pairs fill the cells in
// order, then the unarmed buttons follow. Symbol1_14 has 12 pairs and 2 unarmed buttons, 14 cells
// in all, the most that still get the large cells; the 26 letters of a_e_all1aa_11 take the small
// ones, in three rows of ten columns.
const std::vector<RevealRow>& reveal_rows() {
    // The subjects and looks are ours: the words, numbers and letters that the children's names give.
    static const std::vector<RevealRow> rows = {
        {.movie = "Unit_7_4_6", .class_name = "a_e_all1aa_1", .kind = Kind::Letter, .arming_frame = 1, .stops = false,
         .pairs = {letter("b_a", "small_a"), letter("button_17", "small_b"), letter("button_18", "small_c"),
                   letter("button_19", "small_d"), letter("button_20", "small_e"), letter("button_21", "big_c"),
                   letter("button_22", "big_a"), letter("button_23", "big_b"), letter("button_24", "big_e"),
                   letter("button_25", "big_d")}},
        {.movie = "Unit_7_4_6", .class_name = "con_loader_3_38", .kind = Kind::Letter, .arming_frame = 1,
         .stops = false,
         .pairs = {letter("button_22", "big_a", 5), letter("button_23", "big_b", 5), letter("button_21", "big_c", 5),
                   letter("button_25", "big_d", 5), letter("button_24", "big_e", 5)}},
        // The children named after a video holder of the lesson are that holder.
        {.movie = "Unit_11_1_3", .class_name = "close_222_20", .kind = Kind::Picture, .arming_frame = 1,
         .stops = false,
         .pairs = {{.button = "button_22", .child = "close", .subject = "close", .holder = "close_21"}}},
        {.movie = "Unit_11_1_3", .class_name = "show_11_44", .kind = Kind::Picture, .arming_frame = 1, .stops = false,
         .pairs = {{.button = "button_1", .child = "show", .subject = "hands", .holder = "show_45"}}},
        {.movie = "Unit_11_1_3", .class_name = "show_11_54", .kind = Kind::Picture, .arming_frame = 1, .stops = false,
         .pairs = {{.button = "btn_book", .child = "show_1", .subject = "book", .holder = "Symbol1_55"}}},
        {.movie = "Unit_11_1_3", .class_name = "show_11copy_49", .kind = Kind::Picture, .arming_frame = 1,
         .stops = false,
         .pairs = {{.button = "btnooo", .child = "show1", .subject = "hands", .holder = "showcopy_50"}}},
        {.movie = "Unit_11_1_3", .class_name = "tex_01_24", .kind = Kind::Picture, .arming_frame = 1, .stops = false,
         .pairs = {{.button = "btn_close", .child = "close", .subject = "close", .holder = "open_25"}}},
        {.movie = "Unit_13_4_6", .class_name = "a_e_all1_59", .kind = Kind::Letter, .arming_frame = 1, .stops = false,
         .pairs = {letter("button_26", "a_1_last1"), letter("button_27", "e_last1_2"),
                   letter("button_28", "h_last1_2"), letter("button_29", "j_last1_2")}},
        {.movie = "Unit_13_4_6", .class_name = "a_e_all1aacopy_34", .kind = Kind::Letter, .arming_frame = 2,
         .stops = true,
         .pairs = {letter("button_17", "b_last"), letter("button_18", "d_last_1"), letter("button_19", "e_last_1"),
                   letter("button_20", "h_last_1"), letter("button_21", "i_last_1"), letter("button_22", "a_1_last"),
                   letter("button_23", "c_last_1"), letter("button_24", "f_last_2"), letter("button_25", "g_last_2")},
         .variant = Variant::Restart, .extra = "r_button_14"},
        {.movie = "Unit_14_1_3", .class_name = "a_e_all1aa_18", .kind = Kind::Number, .arming_frame = 1,
         .stops = false,
         .pairs = {{.button = "movi_1", .child = "one", .subject = "one"},
                   {.button = "movi_2", .child = "three", .subject = "three"},
                   {.button = "movi_3", .child = "five", .subject = "five"},
                   {.button = "movi_4", .child = "three_a", .subject = "three"},
                   {.button = "movi_5", .child = "two", .subject = "two"},
                   {.button = "movi_6", .child = "one_a", .subject = "one"}}},
        {.movie = "Unit_16_1_3", .class_name = "loader_1_25", .kind = Kind::Picture, .arming_frame = 28, .stops = true,
         .pairs = {{.button = "button_1", .child = "standd", .subject = "stand_up"}}},
        {.movie = "Unit_16_1_3", .class_name = "Symbol5copy_33", .kind = Kind::Picture, .arming_frame = 44,
         .stops = true, .pairs = {{.button = "btn_1", .child = "go", .subject = "go"}}},
        {.movie = "Unit_16_1_3", .class_name = "_11a_29", .kind = Kind::Picture, .arming_frame = 47, .stops = true,
         .pairs = {{.button = "button_2", .child = "sit_down", .subject = "sit_down"}}},
        {.movie = "Unit_16_1_3", .class_name = "Symbol1copy4_37", .kind = Kind::Picture, .arming_frame = 48,
         .stops = true, .pairs = {{.button = "button_1", .child = "point", .subject = "come", .holder = "point_38"}}},
        {.movie = "Unit_22_1_3", .class_name = "Symbol1_14", .kind = Kind::Picture, .arming_frame = 1, .stops = true,
         .pairs = {{.button = "tree_btn", .child = "tree", .subject = "tree"},
                   {.button = "house_btn", .child = "house", .subject = "house"},
                   {.button = "pond_btn", .child = "pond", .subject = "pond"},
                   {.button = "duck_btn", .child = "duck", .subject = "duck"},
                   {.button = "gots_btn", .child = "kitten", .subject = "kitten"},
                   {.button = "toilet_btn", .child = "toilet", .subject = "toilet"},
                   {.button = "cows_btn", .child = "cows", .subject = "cow"},
                   {.button = "tub_btn", .child = "tub", .subject = "tub"},
                   {.button = "plants_btn", .child = "garden", .subject = "garden"},
                   {.button = "hen_btn", .child = "hen", .subject = "hen"},
                   {.button = "tube_btn", .child = "tube", .subject = "tube"},
                   {.button = "farmer_1_btn", .child = "farmer", .subject = "farmer"}},
         .variant = Variant::Hint, .extra = "start_1", .unarmed = {"chicks_btn", "fence_btn"}},
        {.movie = "Unit_24_4_6", .class_name = "mov_1_11", .kind = Kind::Letter, .arming_frame = 1, .stops = false,
         .pairs = letter_buttons("btn_", {"b_1_last", "f_last_2", "j_last_2", "m_last_1", "p_1_last", "r_last",
                                          "s_1_last", "t_1_last"})},
        {.movie = "Unit_27_1_3", .class_name = "all_obcopy_1", .kind = Kind::Picture, .arming_frame = 15,
         .stops = true,
         .pairs = {{.button = "bt_4", .child = "mov_pic", .subject = "picture"},
                   {.button = "bt_3", .child = "mov_stic", .subject = "stick"},
                   {.button = "bt_2", .child = "mov_shoe", .subject = "shoe"},
                   {.button = "bt_1", .child = "mov_put", .subject = "put"}},
         .variant = Variant::SelfHiding},
        {.movie = "Unit_28_1_3", .class_name = "Symbol7_21", .kind = Kind::Number, .arming_frame = 1, .stops = false,
         .pairs = {{.button = "btn_1", .child = "two", .subject = "two"},
                   {.button = "btn_2", .child = "three", .subject = "three"},
                   {.button = "btn_3", .child = "five", .subject = "five"},
                   {.button = "btn_4", .child = "seven", .subject = "seven"},
                   {.button = "btn_5", .child = "eight", .subject = "eight"},
                   {.button = "btn_6", .child = "ten", .subject = "ten"}}},
        {.movie = "Unit_29_4_6", .class_name = "a_e_all1aa_11", .kind = Kind::Letter, .arming_frame = 1,
         .stops = false,
         .pairs = letter_buttons("button_", {"a_1_last", "b_1_last", "c_last", "d_last_1", "e_last_2", "f_last_2",
                                             "g_last_1", "h_last", "i_last_2", "j_last_2", "k_last_2", "l_last_2",
                                             "m_last_1", "n_2", "o_1_last", "p_1_last", "q_1_last", "r_last",
                                             "s_1_last", "t_1_last", "u_1_last", "v_1_last", "w_1_last", "x_1_last",
                                             "y_end", "z_end"})},
        {.movie = "Unit_30_1_3", .class_name = "Symbol15_37", .kind = Kind::Picture, .arming_frame = 1, .stops = false,
         .pairs = {{.button = "btn_1", .child = "net", .subject = "net"},
                   {.button = "btn_2", .child = "ant", .subject = "ant"},
                   {.button = "btn_3", .child = "ans_s", .subject = "sun"},
                   {.button = "btn_4", .child = "ans_d", .subject = "dog"},
                   {.button = "btn_5", .child = "ans_k", .subject = "kite"},
                   {.button = "btn_6", .child = "ans_r", .subject = "rat"},
                   {.button = "btn_7", .child = "ans_v", .subject = "van"},
                   {.button = "btn_8", .child = "ans_p", .subject = "pig"},
                   {.button = "btn_9", .child = "ans_g", .subject = "goat"},
                   {.button = "btn_10", .child = "ans_z", .subject = "zebra"}},
         .variant = Variant::Hint, .extra = "blink"},
    };
    // The list is not changed after it is built, so references to its rows hold until the program
    // ends.
    return rows;
}

// Looks only in this table: the rows of word_reveal_rows are not searched. The movie is part of
// the key, as a class name belongs to one lesson movie.
const RevealRow* find_reveal(const std::string& movie, const std::string& class_name) {
    return find_row(reveal_rows(), movie, class_name);
}

// A stopping clip may be a single frame long, as Symbol1_14 is with its arming frame 1, and
// loader_1_25 gets 28. The minimum of 2 counts for clips that play on: those in both tables arm on
// frame 1, so they all get 2. The layout also uses this value as the last frame of every placement
// in the clip.
int reveal_frames(const RevealRow& row) { return row.stops ? row.arming_frame : std::max(2, row.arming_frame); }

// The waiting frames before the start are part of the length: start 2 gives 14 frames, and start 5
// gives 17, of which frames 1 to 4 show the question mark. For a child with a holder the layout
// does not ask for this length, since the holder brings its own symbols.
int reveal_child_frames(const RevealPair& pair) { return pair.start + run; }

}  // namespace abc::exercises
