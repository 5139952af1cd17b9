#include "activities/exercises/drag_boards/board_layout.h"

#include <algorithm>

#include "activities/exercises/shared/video_player.h"
#include "activities/exercises/video_holders/holder_layout.h"
#include "look/look.h"

namespace abc::exercises {

namespace {

using Kind = DragBoardKind;

constexpr double least_board_width = 1100;
constexpr double item_size = drag_item_size;  // pictures to drag, large for small hands
constexpr double target_width = 200;
constexpr double target_height = 160;
constexpr double margin = 20;       // around the rows and between slots
constexpr double row_gap = 30;      // between a board's rows
constexpr double items_to_targets = 90;  // between the items' row and the targets' row
constexpr int answer_frames = 12;
constexpr int feedback_frames = 24;
constexpr double sad_width = 150, sad_height = 136;  // the sad face and its words

// The video holders a board shows (its answers, its happy feedback) are drawn at their own size,
// large enough to watch.
Box holder_box() { return video_holder_box(); }

// The players that show in a board's answers and feedback take presses on their whole picture:
// a board is drawn small to fit its slide, and a round button inside one of its small pictures
// would be too small a target for a child.
void answer_player(Symbol& s) {
    if (s.kind == SymbolKind::Video) s.video.skin = VideoSkin::PlayOnPicture;
}

// Boards whose answers are video holders show them in a row of their own above the items, since
// a holder's panel, waiting, would hide the word of its target.
bool holder_answers(const DragBoardRow& row) { return !row.answer_holders.empty(); }
// Items of a sequential board share one home, since only one shows at a time; its targets stand
// in the same row, beside the home (and the feedback at the row's ends), which keeps the board
// low enough to be drawn large.
bool one_home(const DragBoardRow& row) { return row.kind == Kind::Sequential; }

// Where the rows of a board lie, in its own coordinates.
struct Rows {
    double width = least_board_width;
    double answers_y = margin;  // the answers' holders, when they are holders
    double items_y = 0;         // the top of the items' row
    double row_height = 0;      // of the items' row (with the targets, on a one-home board)
    double targets_y = 0;
    double height = 0;
};

// The one-home row from left to right: the happy feedback, the first half of the targets, the
// home, the other targets, the sad feedback; its width without the margins.
double one_home_row_width(const DragBoardRow& row) {
    const double n = static_cast<double>(row.items.size());
    const double feedback = row.feedback ? holder_box().width + sad_width + 2 * row_gap : 0;
    return feedback + n * (target_width + row_gap) + item_size;
}

Rows rows_of(const DragBoardRow& row) {
    const Box holder = holder_box();
    const double n = static_cast<double>(row.items.size());
    Rows r;
    r.items_y = holder_answers(row) ? margin + holder.height + margin : 30;
    if (holder_answers(row)) r.width = std::max(r.width, n * (holder.width + margin) + margin);
    if (one_home(row)) {
        r.row_height = std::max({item_size, target_height, row.feedback ? holder.height : 0.0});
        r.targets_y = r.items_y + (r.row_height - target_height) / 2;
        r.width = std::max(r.width, one_home_row_width(row) + 2 * margin);
        r.height = r.items_y + r.row_height + margin;
    } else {
        r.row_height = row.feedback ? std::max(item_size, holder.height) : item_size;
        r.targets_y = r.items_y + r.row_height + (holder_answers(row) ? row_gap : items_to_targets);
        r.height = r.targets_y + target_height + (holder_answers(row) ? margin : 30);
    }
    return r;
}

// The centre of slot i of n spread across the board.
double slot_x(std::size_t i, std::size_t n, double width) {
    return width * (static_cast<double>(i) + 0.5) / static_cast<double>(n);
}

// Where the one-home row starts: centred on the board.
double one_home_left(const DragBoardRow& row, const Rows& r) { return (r.width - one_home_row_width(row)) / 2; }
double happy_x(const DragBoardRow& row, const Rows& r) { return one_home(row) ? one_home_left(row, r) : margin; }
double sad_x(const DragBoardRow& row, const Rows& r) {
    return one_home(row) ? one_home_left(row, r) + one_home_row_width(row) - sad_width
                         : r.width - margin - sad_width;
}
double first_target_x(const DragBoardRow& row, const Rows& r) {
    return one_home_left(row, r) + (row.feedback ? holder_box().width + row_gap : 0);
}
std::size_t targets_left_of_home(const DragBoardRow& row) { return (row.items.size() + 1) / 2; }

// Targets stand in a row shifted by one slot from their items, so that no item lies straight
// above its own target; on a one-home board they stand beside the home.
double target_x(const DragBoardRow& row, const Rows& r, std::size_t i) {
    const std::size_t n = row.items.size();
    if (!one_home(row)) return slot_x((i + 1) % n, n, r.width) - target_width / 2;
    const double x = first_target_x(row, r) + static_cast<double>(i) * (target_width + row_gap);
    return i < targets_left_of_home(row) ? x : x + item_size + row_gap;
}

Point item_home(const DragBoardRow& row, const Rows& r, std::size_t i) {
    const std::size_t n = row.items.size();
    const double x = one_home(row) ? first_target_x(row, r) +
                                         static_cast<double>(targets_left_of_home(row)) * (target_width + row_gap)
                                   : slot_x(i, n, r.width) - item_size / 2;
    return {x, r.items_y + (r.row_height - item_size) / 2};
}

// Where the answer holder of item i goes: above its own target where the targets are spread
// wide enough, otherwise in the answers' row in the targets' order.
double answer_holder_x(const DragBoardRow& row, const Rows& r, std::size_t i) {
    const std::size_t n = row.items.size();
    const double width = holder_box().width;
    if (!one_home(row)) return target_x(row, r, i) + (target_width - width) / 2;
    return slot_x(i, n, r.width) - width / 2;
}

}  // namespace

std::string drag_answer_class(const DragBoardRow& row) { return row.class_name + "_answer"; }
std::string drag_feedback_class(const DragBoardRow& row) { return row.class_name + "_feedback"; }
Box drag_board_box(const DragBoardRow& row) {
    const Rows r = rows_of(row);
    return {0, 0, r.width, r.height};
}

std::vector<Symbol> drag_board_symbols(const DragBoardRow& row) {
    const std::size_t n = row.items.size();
    const bool own_answers = row.answer_holders.empty();
    const int first = row.kind == Kind::Sequential ? row.arming_frame : 1;
    const int last = row.frames;
    const Rows r = rows_of(row);
    const double board_width = r.width;

    Symbol board;
    board.id = board.class_name = row.class_name;
    board.frame_count = row.frames;
    board.labels = row.labels;
    board.art = {look::rect(0, 0, board_width, r.height, look::lighter(look::grass, 0.6), 28,
                            look::lighter(look::grass, 0.2), 4)};
    if (row.kind == Kind::Counted)
        board.art.push_back(look::on_frames(
            look::text("Well done!", 0, 200, board_width, 80, 64, look::berry, true), 2, 2));
    std::vector<Symbol> parts;

    for (std::size_t i = 0; i < n; ++i) {
        const std::string& word = row.words[i];
        const Color colour = look::accent(static_cast<int>(i));
        const double tx = target_x(row, r, i);

        // The target: its word or letter written large in a clear frame.
        Symbol target;
        target.id = row.class_name + "." + row.targets[i];
        target.art = {look::rect(0, 0, target_width, target_height, look::paper, 20, colour, 5),
                      look::text(row.target_texts[i], 0, 20, target_width, target_height - 40,
                                 row.target_texts[i].size() == 1 ? 96 : 48, look::ink, true)};
        // The word said when its item lands: the video of the word in the answer that plays.
        auto say_word = [&](Symbol& answer) {
            if (auto player = word_video_player(answer.id + ".says", word, target_width - 20)) {
                answer_player(*player);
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
        board.placements.push_back(look::place(row.targets[i], target.id, first, last, tx, r.targets_y,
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
                answer = look::place(row.answers[i], clip.id, first, last, tx, r.targets_y, 20 + static_cast<int>(i));
                parts.push_back(std::move(clip));
            } else {
                answer = look::place(row.answers[i], row.answer_holders[i], first, last,
                                     answer_holder_x(row, r, i), r.answers_y, 20 + static_cast<int>(i));
            }
            board.placements.push_back(answer);
        }

        // The item: the word's picture on a card to drag.
        Symbol item;
        item.id = row.class_name + "." + row.items[i];
        item.art = {look::rect(0, 0, item_size, item_size, look::paper, 24, colour, 5)};
        for (Art& a : look::picture(word, 15, 15, item_size - 30)) item.art.push_back(std::move(a));
        Point home = item_home(row, r, i);
        board.placements.push_back(
            look::place(row.items[i], item.id, first, last, home.x, home.y, 40 + static_cast<int>(i)));
        parts.push_back(std::move(item));
    }

    if (row.feedback) {
        // At the ends of the items' row, clear of the answers above and the targets.
        board.placements.push_back(look::place("happy", row.happy_holder, first, last, happy_x(row, r), r.items_y, 30));
        Symbol sad;
        sad.id = row.class_name + ".sad";
        sad.class_name = drag_feedback_class(row);
        sad.frame_count = feedback_frames;
        sad.art = {look::on_frames(look::glyph("🙁", 30, 0, 90), 2, feedback_frames),
                   look::on_frames(look::text("Try again", 0, 96, sad_width, 40, 30, look::ink, true), 2, feedback_frames)};
        board.placements.push_back(look::place("sad", sad.id, first, last, sad_x(row, r),
                                               r.items_y + (r.row_height - sad_height) / 2, 31));
        parts.push_back(std::move(sad));
    }

    std::vector<Symbol> symbols = {board};
    for (Symbol& s : parts) symbols.push_back(std::move(s));
    // The waiting video holders, each once.
    std::vector<std::string> holders = row.answer_holders;
    if (!row.happy_holder.empty()) holders.push_back(row.happy_holder);
    std::sort(holders.begin(), holders.end());
    holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
    // The happy feedback comes with the first answer, which says its word: one voice at a time,
    // its players wait for a click.
    const bool happy_alone = std::find(row.answer_holders.begin(), row.answer_holders.end(), row.happy_holder) ==
                             row.answer_holders.end();
    for (const std::string& h : holders)
        for (Symbol& s : video_holder_symbols(row.movie, h)) {
            if (h == row.happy_holder && happy_alone) s.video.autoplay = false;
            answer_player(s);
            symbols.push_back(std::move(s));
        }
    return symbols;
}

}  // namespace abc::exercises
