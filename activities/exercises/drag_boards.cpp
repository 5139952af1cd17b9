#include "activities/exercises/drag_boards.h"

#include <algorithm>

#include "activities/exercises/video_holders/holder_layout.h"
#include "look/look.h"
#include "platform/stage.h"

namespace abc::exercises {

namespace {

using Kind = DragBoardKind;

constexpr double board_width = 1100;
constexpr double item_size = 150;  // pictures to drag, large for small hands
constexpr double target_width = 200;
constexpr double target_height = 160;
constexpr double holder_scale = 0.4;  // answers and feedback that are video holders
constexpr double holder_y = 20;
constexpr int answer_frames = 12;
constexpr int feedback_frames = 24;

std::string answer_class(const DragBoardRow& row) { return row.class_name + "_answer"; }
std::string feedback_class(const DragBoardRow& row) { return row.class_name + "_feedback"; }

// Boards whose answers are video holders show them in a row of their own above the items, since
// a holder's panel, waiting, would hide the word of its target.
bool holder_answers(const DragBoardRow& row) { return !row.answer_holders.empty(); }
double item_y(const DragBoardRow& row) { return holder_answers(row) ? 190 : 30; }
double target_y(const DragBoardRow& row) { return holder_answers(row) ? 370 : 270; }
double board_height(const DragBoardRow& row) { return target_y(row) + target_height + 30; }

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

DragStep step(int frame, std::vector<std::string> shown, std::vector<std::string> hidden) {
    return {frame, std::move(shown), std::move(hidden)};
}

}  // namespace

const std::vector<DragBoardRow>& drag_board_rows() {
    // The words are ours: pictures with an emoji of their own, onto their words or first letters.
    static const std::vector<DragBoardRow> rows = {
        {"Unit_16_1_3", "Symbol1copy_13", Kind::Simultaneous, 1, {"drag_1", "drag_2", "drag_3"},
         {"hit_1", "hit_2", "hit_3"}, {"ans_1", "ans_2", "ans_3"}, true, {"cat", "hen", "dog"},
         {"cat", "hen", "dog"}, 1, {}, {}, {}, false,
         // Every answer is the lesson's happy video, waiting in its target until played.
         {"ans_1_16", "ans_1_16", "ans_1_16"}},
        {"Unit_24_4_6", "Symbol1_22", Kind::Simultaneous, 1, {"drag_n", "drag_r", "drag_s", "drag_t"},
         {"hit_n", "hit_r", "hit_s", "hit_t"}, {"ans_n", "ans_r", "ans_s", "ans_t"}, true,
         {"net", "rat", "sun", "tiger"}, {"n", "r", "s", "t"}, 1},
        {"Unit_7_4_6", "con_loader_2_24", Kind::Counted, 1, {"item_a", "item_b", "item_c", "item_d", "item_e"},
         {"dz_a", "dz_b", "dz_c", "dz_d", "dz_e"}, {"ans_a", "ans_b", "ans_c", "ans_d", "ans_e"}, false,
         {"apple", "bag", "cat", "dog", "egg"}, {"apple", "bag", "cat", "dog", "egg"}, 2},
        // Frames 1 to 141 show the board waiting; each step's answer plays before the next step.
        {"Unit_19_1_3", "Symbol6_30", Kind::Sequential, 142, {"drag_1", "drag_2", "drag_3", "drag_4"},
         {"hit_1", "hit_2", "hit_3", "hit_4"}, {"ans_1", "ans_2", "ans_3", "ans_4"}, true,
         {"zebra", "tiger", "fish", "play"}, {"zebra", "tiger", "fish", "play"}, 258,
         {step(142, {"drag_1"}, {"drag_2", "drag_3", "drag_4"}),
          step(166, {"drag_2"}, {"drag_1", "drag_3", "drag_4"}),
          step(195, {"drag_3"}, {"drag_1", "drag_2", "drag_4"}),
          step(226, {"drag_4"}, {"drag_1", "drag_2", "drag_3"}),
          step(258, {}, {"drag_1", "drag_2", "drag_3", "drag_4"})},
         {}, {}, true, {"Zav_18_05_47", "tiger_1_51", "fish_1_48", "boy_1_49"}, "happy_1_45"},
        // The labels stand one frame after their steps, so the jump plays on from there.
        {"Unit_3_4_6", "mov_act_tiq_69", Kind::Sequential, 110, {"item_a", "item_b", "item_c"},
         {"hit_1", "hit_2", "hit_3"}, {}, true, {"apple", "ball", "bag"}, {"a", "b", "b"}, 183,
         {step(110, {"item_a", "hit_1"}, {"item_b", "item_c", "hit_2", "hit_3"}),
          step(133, {"item_b", "hit_2"}, {"item_a", "item_c", "hit_1", "hit_3"}),
          step(156, {"item_c", "hit_3"}, {"item_a", "item_b", "hit_1", "hit_2"}), step(183, {}, {})},
         {"1st", "2nd", "3rd"}, {{"1st", 111}, {"2nd", 134}, {"3rd", 157}}},
    };
    return rows;
}

const DragBoardRow* find_drag_board(const std::string& movie, const std::string& class_name) {
    for (const DragBoardRow& row : drag_board_rows())
        if (row.movie == movie && row.class_name == class_name) return &row;
    return nullptr;
}

DragBoard::DragBoard(Instance& board, const DragBoardRow& row)
    : board_(board), row_(row) {
    board.set_frame_action(row.arming_frame, [this] { arm(); });
    if (row.kind == Kind::Counted) board.set_frame_action(row.arming_frame + 1, [this] { board_.stop(); });
    for (const DragStep& s : row.steps) {
        if (s.frame == row.arming_frame) continue;
        const DragStep* st = &s;
        board.set_frame_action(s.frame, [this, st] { show_step(*st); });
    }
}

void DragBoard::arm() {
    if (row_.kind == Kind::Counted) board_.stop();
    homes_.clear();
    for (const std::string& name : row_.items) {
        Instance* item = board_.child(name);
        homes_.push_back(item ? Point{item->x(), item->y()} : Point{});
    }
    matches_ = 0;
    for (std::size_t n = 0; n < row_.items.size(); ++n) {
        Instance* item = board_.child(row_.items[n]);
        if (!item) continue;
        if (row_.hand_cursor) item->set_hand_cursor(true);
        item->attach(PointerEvent::Press, {this, "drag"}, [this, n] { drag(n); });
        item->attach(PointerEvent::Release, {this, "item_release"}, [this, n] { release(n); });
    }
    // A release that lands on something above the board (the navigator, another clip) reaches
    // no item, and the dragged item would go on following the pointer: the stage's release,
    // which comes after the item's own handlers, judges such a drop all the same.
    // The listener belongs to the board and goes with it.
    board_.stage().add_stage_listener(board_, StageEvent::Release, {this, "released_elsewhere"},
                                      [this](Point) { released_elsewhere(); });
    if (row_.kind == Kind::Sequential) show_step(row_.steps.front());
}

void DragBoard::released_elsewhere() {
    if (dragged_ && board_.on_display()) release(*dragged_);
}

void DragBoard::show_step(const DragStep& step) {
    board_.stop();
    for (const std::string& name : step.shown)
        if (Instance* i = board_.child(name)) i->set_visible(true);
    for (const std::string& name : step.hidden)
        if (Instance* i = board_.child(name)) i->set_visible(false);
}

void DragBoard::drag(std::size_t n) {
    Instance* item = board_.child(row_.items[n]);
    if (!item) return;
    item->start_drag();
    dragged_ = n;
    item->raise_to_top();
    match_to_target(item->name());
}

// The fixed pairs, tried one after the other; a name of no pair leaves the choice as it was.
void DragBoard::match_to_target(const std::string& item_name) {
    for (std::size_t n = 0; n < row_.items.size(); ++n)
        if (row_.items[n] == item_name) drop_ = row_.targets[n];
}

void DragBoard::release(std::size_t n) {
    Instance* item = board_.child(row_.items[n]);
    if (!item || dragged_ != n) return;  // the press began somewhere else
    item->stop_drag();
    dragged_.reset();
    Instance* target = drop_.empty() ? nullptr : board_.child(drop_);
    bool first = n == 0;
    if (target && item->overlaps(*target)) {
        item->set_position(target->x(), target->y());
        play_child(row_.answers.empty() ? row_.targets[n] : row_.answers[n]);
        item->set_visible(false);
        if (row_.feedback && first) play_child("happy");
        if (row_.kind == Kind::Counted) ++matches_;
        if (row_.kind == Kind::Sequential) {
            if (row_.success_labels.empty())
                board_.goto_and_play(row_.steps[n].frame);
            else
                board_.goto_and_play(row_.success_labels[n]);
        }
    } else {
        item->set_position(homes_[n].x, homes_[n].y);
        if (row_.feedback && first) play_child("sad");
    }
    if (row_.kind == Kind::Counted && matches_ == static_cast<int>(row_.items.size()))
        board_.goto_and_play(board_.current_frame() + 1);
}

void DragBoard::play_child(const std::string& name) {
    if (Instance* clip = board_.child(name)) clip->play();
}

DragAnswer::DragAnswer(Instance& clip, bool wraps) {
    Instance* c = &clip;
    clip.set_frame_action(1, [c] { c->stop(); });
    if (!wraps) clip.set_frame_action(clip.total_frames(), [c] { c->stop(); });
}

std::vector<Symbol> drag_board_symbols(const DragBoardRow& row) {
    const std::size_t n = row.items.size();
    const bool own_answers = row.answer_holders.empty();
    const int first = row.kind == Kind::Sequential ? row.arming_frame : 1;
    const int last = row.frames;

    Symbol board;
    board.id = board.class_name = row.class_name;
    board.frame_count = row.frames;
    board.labels = row.labels;
    board.art = {look::rect(0, 0, board_width, board_height(row), look::lighter(look::grass, 0.6), 28,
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
        if (row.answers.empty()) {  // played itself on a right drop: it lights up with a star
            target.class_name = answer_class(row);
            target.frame_count = answer_frames;
            target.art.push_back(look::on_frames(look::glyph("⭐", target_width - 56, 4, 48), 2, answer_frames));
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
                clip.class_name = answer_class(row);
                clip.frame_count = answer_frames;
                ArtList shown = {look::rect(0, 0, target_width, target_height, look::lighter(colour, 0.5), 20,
                                            colour, 5)};
                for (Art& a : look::picture(word, 45, 8, 110)) shown.push_back(std::move(a));
                shown.push_back(look::text(word, 0, 116, target_width, 40, 32, look::ink, true));
                for (Art& a : shown) clip.art.push_back(look::on_frames(std::move(a), 2, answer_frames));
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
        sad.class_name = feedback_class(row);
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

std::vector<ExerciseClip> drag_boards_clips() {
    std::vector<ExerciseClip> clips;
    for (const DragBoardRow& row : drag_board_rows())
        clips.push_back({row.movie, row.class_name, drag_board_symbols(row), {0, 0, board_width, board_height(row)}, ""});
    return clips;
}

void register_drag_boards(BehaviourRegistry& registry) {
    for (const DragBoardRow& row : drag_board_rows()) {
        registry.add_row<DragBoard>(row);
        registry.add(row.movie, answer_class(row), [](Instance& clip) { return std::make_unique<DragAnswer>(clip, false); });
        if (row.feedback)
            registry.add(row.movie, feedback_class(row),
                         [](Instance& clip) { return std::make_unique<DragAnswer>(clip, true); });
    }
}

}  // namespace abc::exercises
