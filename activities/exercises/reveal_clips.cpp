/*
 * Turns a table of rows into reveal clips: each row gives both the drawing of one clip and the
 * behaviour that runs it. The drawing side goes from grid_of, which sizes the board, through the
 * child and button symbols to reveal_symbols, which places them under the instance names in the
 * row. The behaviour side looks those same names up at run time, so the row is what ties the two
 * together. On the arming frame a RevealClip attaches its click handlers, and a click sends a
 * child to its start frame, where its subject appears. Handlers keep references and pointers into
 * the table, so its rows must stay in place while clips are alive.
 */
#include "activities/exercises/reveal_clips.h"

#include <algorithm>
#include <cctype>

#include "activities/exercises/video_holders/holder_layout.h"
#include "look/look.h"

namespace abc::exercises {

namespace {

using Kind = RevealKind;
using Variant = RevealVariant;

// Also serves as the space above the cells when a row has neither a hint nor a restart button.
constexpr double margin = 20;
constexpr double band_height = 84;  // the top band: the hint clip and the restart button
// Must be at least 4, because the subject reaches full size 4 frames after the start frame and the
// last frame has to lie at or beyond that.
constexpr int run = 12;               // frames of a child's run after its start frame

// Letter clips show the letter in both forms, "Aa"; `small_` and `big_` clips show one form.
std::string both(char letter) {
    // Expects a plain ASCII letter, since std::toupper is undefined for a negative char.
    return std::string(1, static_cast<char>(std::toupper(letter))) + std::string(1, letter);
}

// Derives the subject from the child's name, so the name must follow one of three forms: "small_a"
// gives "a", "big_c" gives "C", and anything else uses its first character, so "h_last1_2" gives
// "Hh".
RevealPair letter(std::string button, std::string child, int start = 2) {
    std::string subject = child.rfind("small_", 0) == 0 ? child.substr(6)
                          : child.rfind("big_", 0) == 0
                              ? std::string(1, static_cast<char>(std::toupper(child[4])))
                              : both(child[0]);
    // The subject was built above, before child is moved from here.
    return {std::move(button), std::move(child), subject, start};
}

// Pairs by position: the first child goes with prefix + "1", the next with "2", and so on.
// Reordering the list therefore changes which button plays which child.
std::vector<RevealPair> letter_buttons(const std::string& prefix, const std::vector<std::string>& children) {
    std::vector<RevealPair> pairs;
    for (std::size_t k = 0; k < children.size(); ++k) pairs.push_back(letter(prefix + std::to_string(k + 1), children[k]));
    return pairs;
}

// The cells of a clip, each a child clip above its button, sized so that the clip fits the
// lesson's activity area beside the video column (840 x 480) without shrinking: a large board
// takes smaller cells, still with buttons of at least 64 px each way.
struct Grid {
    int columns;
    int rows;
    double child;  // the child clip's square
    double button_width;
    double button_height;
    double cell_width;
    double cell_height;
    // The cells start at this height, so whatever stands in the band must end above it.
    double band;  // above the cells: room for the hint clip or the restart button, if any
};

// Chooses between two cell sizes by the number of buttons, armed or not. Up to 14 buttons take at
// most 7 columns of 112 x 180; more take 10 columns of 80 x 140. A row needs at least one button,
// because the column count is a divisor.
Grid grid_of(const RevealRow& row) {
    const int n = static_cast<int>(row.pairs.size() + row.unarmed.size());
    Grid g = n > 14 ? Grid{10, 0, 64, 72, 64, 80, 140, 0} : Grid{std::min(n, 7), 0, 96, 100, 68, 112, 180, 0};
    // Rounds up, so a part-filled last row still counts: 26 buttons in 10 columns give (26 + 9) /
    // 10 = 3 rows.
    g.rows = (n + g.columns - 1) / g.columns;
    g.band = row.variant == RevealVariant::Hint || row.variant == RevealVariant::Restart ? band_height : margin;
    return g;
}

// For text on screen only: "stand_up" becomes "stand up". Picture and emoji lookups are given the
// word with its underscore.
std::string spoken(std::string word) {
    std::replace(word.begin(), word.end(), '_', ' ');
    return word;
}

// Gives 1 to 10 for the number words, and 0 for any other word. "three" is found at index 2 and so
// gives 3.
int number_of(const std::string& word) {
    static const std::vector<std::string> words = {"one", "two", "three", "four", "five",
                                                   "six", "seven", "eight", "nine", "ten"};
    auto it = std::find(words.begin(), words.end(), word);
    return it == words.end() ? 0 : static_cast<int>(it - words.begin()) + 1;
}

// What a child shows at `size`, centred inside (0, 0, box, box).
ArtList subject_art(Kind kind, const std::string& subject, double size, double box) {
    const double child_size = box;
    // Half of what is left over on each side: a size of 43.2 in a box of 96 starts at 26.4. At
    // full size it is 0.
    const double off = (box - size) / 2;
    switch (kind) {
    case Kind::Letter:
        return {look::text(subject, off, off, size, size, size * (subject.size() > 1 ? 0.5 : 0.7), look::berry, true)};
    case Kind::Number: {
        int n = number_of(subject);
        ArtList art = {look::text(std::to_string(n), off, off, size, size * 0.7, size * 0.55, look::plum, true)};
        // Dots run five to a row: i % 5 picks the column and the whole-number division i / 5 the
        // row, so "seven" has five dots above two. A word that is no number gives 0 and draws no
        // dots.
        for (int i = 0; i < n; ++i) {
            double dot = size / 12;
            art.push_back(look::ellipse(off + (i % 5) * size / 5 + dot, off + size * 0.7 + (i / 5) * dot * 1.4, dot,
                                        dot, look::sun));
        }
        return art;
    }
    case Kind::Picture: {
        ArtList art = look::picture(subject, off + size * 0.1, off, size * 0.8);
        // A word without a picture shows the word itself, large.
        if (art.empty()) return {look::text(spoken(subject), 0, off, child_size, size, size * 0.3, look::lake, true)};
        // The word's strip starts at 0.78 of the size and is 0.22 high, so it ends exactly at the
        // bottom edge. It spans the whole box, not just the current size, which leaves long words
        // more room while the picture is still small.
        art.push_back(look::text(spoken(subject), 0, off + size * 0.78, child_size, size * 0.22, size * 0.17,
                                 look::ink, true));
        return art;
    }
    }
    return {};
}

// A waiting child: an empty card with a question mark until its start frame; from there its
// subject grows into place over a few frames and rests to the end of its run.
Symbol child_symbol(const RevealRow& row, const RevealPair& pair, int index) {
    Symbol child;
    // register_reveals builds the same string to attach RevealChild. If the two differ, the child
    // loses its stops and plays without a click.
    child.id = child.class_name = row.class_name + "." + pair.child;
    const int frames = reveal_child_frames(pair);
    child.frame_count = frames;
    const double child_size = grid_of(row).child;
    const Color tint = look::lighter(look::accent(index), 0.6);
    // The card has no frame limit and stays behind everything, while the question mark ends one
    // frame before the start: with start 5 it shows on frames 1 to 4. The start must be at least 2
    // to leave the child a waiting frame.
    child.art = {look::rect(0, 0, child_size, child_size, look::paper, 18, tint, 4),
                 look::on_frames(look::text("?", 0, 0, child_size, child_size, child_size * 0.55, tint, true), 1, pair.start - 1)};
    const int s = pair.start;
    auto add = [&child](ArtList art, int first, int last) {
        for (Art& a : art) child.art.push_back(look::on_frames(std::move(a), first, last));
    };
    // The three sizes follow one another without gap or overlap. With start 2 the child has 14
    // frames: 45% on frames 2 and 3, 75% on 4 and 5, and full size on 6 to 14.
    add(subject_art(row.kind, pair.subject, child_size * 0.45, child_size), s, s + 1);
    add(subject_art(row.kind, pair.subject, child_size * 0.75, child_size), s + 2, s + 3);
    add(subject_art(row.kind, pair.subject, child_size, child_size), s + 4, frames);
    return child;
}

// Takes the same index as the child above it, so the button's colour and the child's tint come
// from the same accent.
Symbol button_symbol(const RevealRow& row, const std::string& button, const std::string& subject, int index) {
    const Grid g = grid_of(row);
    look::ButtonArt art{.width = g.button_width, .height = g.button_height, .color = look::accent(index)};
    if (row.kind == Kind::Picture) {
        std::string_view emoji = look::emoji_for(subject);
        if (!emoji.empty()) art.emoji = std::string(emoji);
        else art.label = spoken(subject);
        art.emoji_size = g.button_height * 0.68;
        art.label_size = g.button_height * 0.3;
    } else {
        art.label = row.kind == Kind::Number ? std::to_string(number_of(subject)) : subject;
        // The smaller limit wins, so that a label fits the width too: a 100 x 68 button allows
        // 37.4 by height but 28 by width, and gets 28.
        art.label_size = std::min(g.button_height * 0.55, g.button_width * 0.28);
    }
    return look::button(row.class_name + "." + button, art);
}

}  // namespace

// The table is built on the first call and lives until the program ends, which the references held
// by RevealClip rely on. Within a row, children that show the same thing still need different
// names, as "three" and "three_a" have, because the name becomes part of the symbol id.
const std::vector<RevealRow>& reveal_rows() {
    // The subjects and looks are ours: the words, numbers and letters that the children's names give.
    static const std::vector<RevealRow> rows = {
        {"Unit_7_4_6", "a_e_all1aa_1", Kind::Letter, 1, false,
         {letter("b_a", "small_a"), letter("button_17", "small_b"), letter("button_18", "small_c"),
          letter("button_19", "small_d"), letter("button_20", "small_e"), letter("button_21", "big_c"),
          letter("button_22", "big_a"), letter("button_23", "big_b"), letter("button_24", "big_e"),
          letter("button_25", "big_d")}},
        {"Unit_7_4_6", "con_loader_3_38", Kind::Letter, 1, false,
         {letter("button_22", "big_a", 5), letter("button_23", "big_b", 5), letter("button_21", "big_c", 5),
          letter("button_25", "big_d", 5), letter("button_24", "big_e", 5)}},
        // The children named after a video holder of the lesson are that holder.
        {"Unit_11_1_3", "close_222_20", Kind::Picture, 1, false, {{"button_22", "close", "close", 2, "close_21"}}},
        {"Unit_11_1_3", "show_11_44", Kind::Picture, 1, false, {{"button_1", "show", "hands", 2, "show_45"}}},
        {"Unit_11_1_3", "show_11_54", Kind::Picture, 1, false, {{"btn_book", "show_1", "book"}}},
        {"Unit_11_1_3", "show_11copy_49", Kind::Picture, 1, false, {{"btnooo", "show1", "hands", 2, "showcopy_50"}}},
        {"Unit_11_1_3", "tex_01_24", Kind::Picture, 1, false, {{"btn_close", "close", "close"}}},
        {"Unit_13_4_6", "a_e_all1_59", Kind::Letter, 1, false,
         {letter("button_26", "a_1_last1"), letter("button_27", "e_last1_2"), letter("button_28", "h_last1_2"),
          letter("button_29", "j_last1_2")}},
        {"Unit_13_4_6", "a_e_all1aacopy_34", Kind::Letter, 2, true,
         {letter("button_17", "b_last"), letter("button_18", "d_last_1"), letter("button_19", "e_last_1"),
          letter("button_20", "h_last_1"), letter("button_21", "i_last_1"), letter("button_22", "a_1_last"),
          letter("button_23", "c_last_1"), letter("button_24", "f_last_2"), letter("button_25", "g_last_2")},
         Variant::Restart, "r_button_14"},
        {"Unit_14_1_3", "a_e_all1aa_18", Kind::Number, 1, false,
         {{"movi_1", "one", "one"}, {"movi_2", "three", "three"}, {"movi_3", "five", "five"},
          {"movi_4", "three_a", "three"}, {"movi_5", "two", "two"}, {"movi_6", "one_a", "one"}}},
        {"Unit_16_1_3", "loader_1_25", Kind::Picture, 28, true, {{"button_1", "standd", "stand_up"}}},
        {"Unit_16_1_3", "Symbol5copy_33", Kind::Picture, 44, true, {{"btn_1", "go", "go"}}},
        {"Unit_16_1_3", "_11a_29", Kind::Picture, 47, true, {{"button_2", "sit_down", "sit_down"}}},
        {"Unit_16_1_3", "Symbol1copy4_37", Kind::Picture, 48, true, {{"button_1", "point", "come", 2, "point_38"}}},
        {"Unit_22_1_3", "Symbol1_14", Kind::Picture, 1, true,
         {{"tree_btn", "tree", "tree"}, {"house_btn", "house", "house"}, {"pond_btn", "pond", "pond"},
          {"duck_btn", "duck", "duck"}, {"gots_btn", "kitten", "kitten"}, {"toilet_btn", "toilet", "toilet"},
          {"cows_btn", "cows", "cow"}, {"tub_btn", "tub", "tub"}, {"plants_btn", "garden", "garden"},
          {"hen_btn", "hen", "hen"}, {"tube_btn", "tube", "tube"}, {"farmer_1_btn", "farmer", "farmer"}},
         Variant::Hint, "start_1", {"chicks_btn", "fence_btn"}},
        {"Unit_24_4_6", "mov_1_11", Kind::Letter, 1, false,
         letter_buttons("btn_", {"b_1_last", "f_last_2", "j_last_2", "m_last_1", "p_1_last", "r_last", "s_1_last",
                                 "t_1_last"})},
        {"Unit_27_1_3", "all_obcopy_1", Kind::Picture, 15, true,
         {{"bt_4", "mov_pic", "picture"}, {"bt_3", "mov_stic", "stick"}, {"bt_2", "mov_shoe", "shoe"},
          {"bt_1", "mov_put", "put"}},
         Variant::SelfHiding},
        {"Unit_28_1_3", "Symbol7_21", Kind::Number, 1, false,
         {{"btn_1", "two", "two"}, {"btn_2", "three", "three"}, {"btn_3", "five", "five"},
          {"btn_4", "seven", "seven"}, {"btn_5", "eight", "eight"}, {"btn_6", "ten", "ten"}}},
        {"Unit_29_4_6", "a_e_all1aa_11", Kind::Letter, 1, false,
         letter_buttons("button_", {"a_1_last", "b_1_last", "c_last",   "d_last_1", "e_last_2", "f_last_2",
                                    "g_last_1", "h_last",   "i_last_2", "j_last_2", "k_last_2", "l_last_2",
                                    "m_last_1", "n_2",      "o_1_last", "p_1_last", "q_1_last", "r_last",
                                    "s_1_last", "t_1_last", "u_1_last", "v_1_last", "w_1_last", "x_1_last",
                                    "y_end",    "z_end"})},
        {"Unit_30_1_3", "Symbol15_37", Kind::Picture, 1, false,
         {{"btn_1", "net", "net"}, {"btn_2", "ant", "ant"}, {"btn_3", "ans_s", "sun"}, {"btn_4", "ans_d", "dog"},
          {"btn_5", "ans_k", "kite"}, {"btn_6", "ans_r", "rat"}, {"btn_7", "ans_v", "van"},
          {"btn_8", "ans_p", "pig"}, {"btn_9", "ans_g", "goat"}, {"btn_10", "ans_z", "zebra"}},
         Variant::Hint, "blink"},
    };
    return rows;
}

// Both names must match, and the first match wins; null means no such row. The result points into
// the vector passed in, so that vector must outlive it.
const RevealRow* find_reveal(const std::vector<RevealRow>& rows, const std::string& movie,
                             const std::string& class_name) {
    for (const RevealRow& row : rows)
        if (row.movie == movie && row.class_name == class_name) return &row;
    return nullptr;
}

// A clip that arms on frame 1 and plays on gets 2 frames, so that playing leaves frame 1 and
// enters it again. The max also keeps a later arming frame inside the timeline.
int reveal_frames(const RevealRow& row) { return row.stops ? row.arming_frame : std::max(2, row.arming_frame); }

int reveal_child_frames(const RevealPair& pair) { return pair.start + run; }

// Keeps a reference to the row and hands its own address to the frame action, so the row and this
// object must both stay put while the clip can reach that frame. Arming comes before the stop
// within the same action.
RevealClip::RevealClip(Instance& clip, const RevealRow& row) : clip_(clip), row_(row) {
    clip.set_frame_action(row.arming_frame, [this] {
        arm();
        if (row_.stops) clip_.stop();
    });
}

// Arming again (a loop back to the arming frame, a restart) finds each handler there already.
void RevealClip::arm() {
    // In the restart row the clip rests on frame 2. A click plays from frame 1, reaches frame 2
    // again, arms once more and stops.
    if (row_.variant == Variant::Restart)
        if (Instance* restart = clip_.child(row_.extra))
            restart->attach(PointerEvent::Click, {this, "reveal_restart"}, [this] { clip_.goto_and_play(1); });
    for (const RevealPair& pair : row_.pairs) {
        Instance* button = clip_.child(pair.button);
        // A button that is not there is passed over, and the remaining ones are still armed.
        if (!button) continue;
        // The handler runs long after this loop, so it keeps the address of the pair in the table
        // rather than anything local.
        const RevealPair* p = &pair;
        button->attach(PointerEvent::Click, {this, "reveal"}, [this, p] { reveal(*p); });
    }
}

// The child's current frame is not checked, so a click in the middle of a run starts the run again
// from the start frame.
void RevealClip::reveal(const RevealPair& pair) {
    // A child that the layout does not show where its button is plays nothing.
    if (Instance* child = clip_.child(pair.child)) child->goto_and_play(pair.start);
    if (row_.variant == Variant::Hint) {
        if (Instance* hint = clip_.child(row_.extra)) hint->set_visible(false);
    } else if (row_.variant == Variant::SelfHiding) {
        if (Instance* button = clip_.child(pair.button)) button->set_visible(false);
    }
}

// The actions capture the instance itself, so this object needs no fields. Without the stop on
// frame 1 the subject would appear unasked; without the one on the last frame the child would go
// round to its question mark again.
RevealChild::RevealChild(Instance& child) {
    Instance* c = &child;
    child.set_frame_action(1, [c] { c->stop(); });
    child.set_frame_action(child.total_frames(), [c] { c->stop(); });
}

// Must use the same grid as reveal_symbols, or the background and the cells would not agree.
// Example: 12 pairs and 2 unarmed buttons with a hint make 7 columns and 2 rows, so 40 + 7 * 112 =
// 824 wide and 84 + 2 * 180 + 20 = 464 high.
Box reveal_box(const RevealRow& row) {
    const Grid g = grid_of(row);
    return {0, 0, 2 * margin + g.columns * g.cell_width, g.band + g.rows * g.cell_height + margin};
}

std::vector<Symbol> reveal_symbols(const RevealRow& row) {
    const int frames = reveal_frames(row);
    const Box box = reveal_box(row);
    const int index = static_cast<int>(row.class_name.size());  // the colours follow the class

    Symbol clip;
    clip.id = clip.class_name = row.class_name;
    clip.frame_count = frames;
    clip.art = {look::rect(0, 0, box.width, box.height, look::lighter(look::meadow, 0.4), 28,
                           look::lighter(look::grass, 0.3), 4)};
    // This copies the clip, so later changes to the local variable would not reach the result. The
    // placements are gathered separately and put on the first element at the end.
    std::vector<Symbol> symbols = {clip};
    std::vector<Placement> placed;

    // Each cell holds a child clip above its button; the never-armed buttons take the last cells.
    const Grid g = grid_of(row);
    const double child_size = g.child;
    const double button_width = g.button_width;
    const double band = g.band;
    // Gives the top left corner for cell k, with the button centred across the cell. With 7
    // columns, no hint and k = 8, that is column 1 of row 1: x = 20 + 112 + 6 = 138, y = 20 + 180
    // = 200.
    auto cell = [&](int k) {
        return Point{margin + (k % g.columns) * g.cell_width + (g.cell_width - g.button_width) / 2,
                     g.band + (k / g.columns) * g.cell_height};
    };
    int k = 0;
    for (const RevealPair& pair : row.pairs) {
        Point at = cell(k);
        if (!pair.holder.empty()) {
            std::vector<Symbol> holder = video_holder_symbols(row.movie, pair.holder);
            Box hb = video_holder_box();
            // The instance takes the pair's child name, so reveal() finds it like any other child,
            // while the symbol it shows is the holder's own.
            Placement p = look::place(pair.child, pair.holder, 1, frames, at.x + (button_width - child_size) / 2,
                                      at.y, 1);
            // Dividing by the longer side fits the holder inside the child's square and keeps its
            // proportions.
            p.transform.scale_x = p.transform.scale_y = child_size / std::max(hb.width, hb.height);
            placed.push_back(p);
            for (Symbol& s : holder) symbols.push_back(std::move(s));
        } else {
            symbols.push_back(child_symbol(row, pair, index + k));
            // The id is read from the symbol just added, so this has to come before the next
            // push_back.
            placed.push_back(look::place(pair.child, symbols.back().id, 1, frames,
                                         at.x + (button_width - child_size) / 2, at.y, 1));
        }
        symbols.push_back(button_symbol(row, pair.button, pair.subject, index + k));
        placed.push_back(look::place(pair.button, symbols.back().id, 1, frames, at.x, at.y + child_size + 8, 2));
        ++k;
    }
    // k runs on from the pairs, so these take the cells that follow. They have no child; the
    // square above stays empty and the button keeps level with its neighbours.
    for (const std::string& button : row.unarmed) {
        Point at = cell(k);
        // The subject is the name up to its first underscore: "fence_btn" gives "fence". A name
        // without one is used whole.
        std::string subject = button.substr(0, button.find('_'));
        if (subject == "chicks") subject = "chick";
        symbols.push_back(button_symbol(row, button, subject, index + k));
        placed.push_back(look::place(button, symbols.back().id, 1, frames, at.x, at.y + child_size + 8, 2));
        ++k;
    }

    if (row.variant == Variant::Hint) {
        Symbol hint;
        hint.id = row.class_name + "." + row.extra;
        // The plate is 60 high and placed at 12, so it ends at 72, above the cells at 84. The text
        // leaves one band's width free at each end, which makes room for the hand and keeps the
        // text area centred on the plate.
        hint.art = {look::rect(0, 0, box.width - 2 * margin, band - 24, look::sun, 20),
                    look::glyph("👆", 10, 2, band - 28),
                    look::text("Tap a button!", band, 0, box.width - 2 * margin - 2 * band, band - 24, 34, look::ink,
                               true)};
        symbols.push_back(hint);
        placed.push_back(look::place(row.extra, hint.id, 1, frames, margin, 12, 3));
    }
    if (row.variant == Variant::Restart) {
        symbols.push_back(look::button(row.class_name + "." + row.extra, {.width = 120,
                                                                           .height = g.button_height,
                                                                           .color = look::coral,
                                                                           .emoji = "🔄",
                                                                           .emoji_size = 44}));
        // Sits against the right margin: on a board 824 wide, x is 684. At 68 high from y = 8 it
        // ends at 76, still within the band.
        placed.push_back(look::place(row.extra, symbols.back().id, 1, frames, box.width - margin - 120, 8, 3));
    }
    symbols.front().placements = std::move(placed);
    return symbols;
}

std::vector<ExerciseClip> reveal_clips_of(const std::vector<RevealRow>& rows) {
    std::vector<ExerciseClip> clips;
    for (const RevealRow& row : rows) clips.push_back({row.movie, row.class_name, reveal_symbols(row), reveal_box(row), row.name});
    return clips;
}

// Adds one behaviour for each clip and one for each child drawn here. Children that are video
// holders are left out, since their symbols come from video_holder_symbols and carry the holder's
// own ids.
void register_reveals(BehaviourRegistry& registry, const std::vector<RevealRow>& rows) {
    for (const RevealRow& row : rows) {
        registry.add_row<RevealClip>(row);
        for (const RevealPair& pair : row.pairs)
            if (pair.holder.empty())
                registry.add(row.movie, row.class_name + "." + pair.child,
                             [](Instance& child) { return std::make_unique<RevealChild>(child); });
    }
}

// This and the next function apply the general ones to the table above; other tables of the same
// row type can go through reveal_clips_of and register_reveals directly.
std::vector<ExerciseClip> reveal_clips_clips() { return reveal_clips_of(reveal_rows()); }
void register_reveal_clips(BehaviourRegistry& registry) { register_reveals(registry, reveal_rows()); }

}  // namespace abc::exercises
