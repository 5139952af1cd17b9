#include "activities/exercises/drag_boards/board_layout.h"

#include <algorithm>

#include "activities/exercises/shared/video_player.h"
#include "activities/exercises/video_holders/holder_layout.h"
#include "look/look.h"

namespace abc::exercises {

namespace {

using Kind = DragBoardKind;

constexpr double board_width = drag_board_width;
constexpr double item_size = drag_item_size;  // pictures to drag, large for small hands
constexpr double target_width = 200;
constexpr double target_height = 160;
constexpr double holder_scale = 0.4;  // answers and feedback that are video holders
constexpr double holder_y = 20;
constexpr int answer_frames = 12;
constexpr int feedback_frames = 24;

// Boards whose answers are video holders show them in a row of their own above the items, since
// a holder's panel, waiting, would hide the word of its target.
bool holder_answers(const DragBoardRow& row) { return !row.answer_holders.empty(); }
double item_y(const DragBoardRow& row) { return holder_answers(row) ? 190 : 30; }
double target_y(const DragBoardRow& row) { return holder_answers(row) ? 370 : 270; }

// The centre of slot i of n spread across the board.
double slot_x(std::size_t i, std::size_t n) {
    return board_width * (static_cast<double>(i) + 0.5) / static_cast<double>(n);
}

// Targets stand in a row shifted by one slot from their items, so that no item lies straight
// above its own target.
double target_x(std::size_t i, std::size_t n) { return slot_x((i + 1) % n, n) - target_width / 2; }

// Items of a sequential board share one home, since only one shows at a time.
Point item_home(const DragBoardRow& row, std::size_t i) {
    std::size_t n = row.items.size();
    double x = row.kind == Kind::Sequential ? board_width / 2 : slot_x(i, n);
    return {x - item_size / 2, item_y(row)};
}

}  // namespace

std::string drag_answer_class(const DragBoardRow& row) { return row.class_name + "_answer"; }
std::string drag_feedback_class(const DragBoardRow& row) { return row.class_name + "_feedback"; }
double drag_board_height(const DragBoardRow& row) { return target_y(row) + target_height + 30; }

std::vector<Symbol> drag_board_symbols(const DragBoardRow& row) {
    const std::size_t n = row.items.size();
    const bool own_answers = row.answer_holders.empty();
    const int first = row.kind == Kind::Sequential ? row.arming_frame : 1;
    const int last = row.frames;

    Symbol board;
    board.id = board.class_name = row.class_name;
    board.frame_count = row.frames;
    board.labels = row.labels;
    board.art = {look::rect(0, 0, board_width, drag_board_height(row), look::lighter(look::grass, 0.6), 28,
                            look::lighter(look::grass, 0.2), 4)};
    if (row.kind == Kind::Counted)
        board.art.push_back(look::on_frames(
            look::text("Well done!", 0, 200, board_width, 80, 64, look::berry, true), 2, 2));
    std::vector<Symbol> parts;

    for (std::size_t i = 0; i < n; ++i) {
        const std::string& word = row.words[i];
        const Color colour = look::accent(static_cast<int>(i));
        const double tx = target_x(i, n);

        // The target: its word or letter written large in a clear frame.
        Symbol target;
        target.id = row.class_name + "." + row.targets[i];
        target.art = {look::rect(0, 0, target_width, target_height, look::paper, 20, colour, 5),
                      look::text(row.target_texts[i], 0, 20, target_width, target_height - 40,
                                 row.target_texts[i].size() == 1 ? 96 : 48, look::ink, true)};
        // The word said when its item lands: the video of the word in the answer that plays.
        auto say_word = [&](Symbol& answer) {
            if (auto player = word_video_player(answer.id + ".says", word, target_width - 20)) {
                answer.placements.push_back(look::place("", player->id, 2, answer_frames, 10, 10, 1));
                parts.push_back(std::move(*player));
            }
        };
        if (row.answers.empty()) {  // played itself on a right drop: it lights up with a star
            target.class_name = drag_answer_class(row);
            target.frame_count = answer_frames;
            target.art.push_back(look::on_frames(look::glyph("⭐", target_width - 56, 4, 48), 2, answer_frames));
            say_word(target);
        }
        board.placements.push_back(look::place(row.targets[i], target.id, first, last, tx, target_y(row),
                                               10 + static_cast<int>(i)));
        parts.push_back(std::move(target));

        // The answer: the word's picture settling into its target.
        if (!row.answers.empty()) {
            Placement answer;
            if (own_answers) {
                Symbol clip;
                clip.id = row.class_name + "." + row.answers[i];
                clip.class_name = drag_answer_class(row);
                clip.frame_count = answer_frames;
                ArtList shown = {look::rect(0, 0, target_width, target_height, look::lighter(colour, 0.5), 20,
                                            colour, 5)};
                for (Art& a : look::picture(word, 45, 8, 110)) shown.push_back(std::move(a));
                shown.push_back(look::text(word, 0, 116, target_width, 40, 32, look::ink, true));
                for (Art& a : shown) clip.art.push_back(look::on_frames(std::move(a), 2, answer_frames));
                say_word(clip);
                answer = look::place(row.answers[i], clip.id, first, last, tx, target_y(row), 20 + static_cast<int>(i));
                parts.push_back(std::move(clip));
            } else {
                const Box holder = video_holder_box();
                answer = look::place(row.answers[i], row.answer_holders[i], first, last,
                                     tx + (target_width - holder.width * holder_scale) / 2, holder_y,
                                     20 + static_cast<int>(i));
                answer.transform.scale_x = answer.transform.scale_y = holder_scale;
            }
            board.placements.push_back(answer);
        }

        // The item: the word's picture on a card to drag.
        Symbol item;
        item.id = row.class_name + "." + row.items[i];
        item.art = {look::rect(0, 0, item_size, item_size, look::paper, 24, colour, 5)};
        for (Art& a : look::picture(word, 15, 15, item_size - 30)) item.art.push_back(std::move(a));
        Point home = item_home(row, i);
        board.placements.push_back(
            look::place(row.items[i], item.id, first, last, home.x, home.y, 40 + static_cast<int>(i)));
        parts.push_back(std::move(item));
    }

    if (row.feedback) {
        // Beside the items' home, clear of the answers above and the targets below.
        Placement happy = look::place("happy", row.happy_holder, first, last, 30, item_y(row), 30);
        happy.transform.scale_x = happy.transform.scale_y = holder_scale;
        board.placements.push_back(happy);
        Symbol sad;
        sad.id = row.class_name + ".sad";
        sad.class_name = drag_feedback_class(row);
        sad.frame_count = feedback_frames;
        sad.art = {look::on_frames(look::glyph("🙁", 30, 0, 90), 2, feedback_frames),
                   look::on_frames(look::text("Try again", 0, 96, 150, 40, 30, look::ink, true), 2, feedback_frames)};
        board.placements.push_back(look::place("sad", sad.id, first, last, board_width - 190, item_y(row), 31));
        parts.push_back(std::move(sad));
    }

    std::vector<Symbol> symbols = {board};
    for (Symbol& s : parts) symbols.push_back(std::move(s));
    // The waiting video holders, each once.
    std::vector<std::string> holders = row.answer_holders;
    if (!row.happy_holder.empty()) holders.push_back(row.happy_holder);
    std::sort(holders.begin(), holders.end());
    holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
    for (const std::string& h : holders)
        for (Symbol& s : video_holder_symbols(row.movie, h)) symbols.push_back(std::move(s));
    return symbols;
}

}  // namespace abc::exercises
