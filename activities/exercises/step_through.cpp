#include "activities/exercises/step_through.h"

#include <algorithm>
#include <cmath>

#include "look/look.h"

namespace abc::exercises {

namespace {

using Kind = StepKind;

const std::vector<std::string> number_words = {"one",    "two",      "three",   "four",     "five",
                                               "six",    "seven",    "eight",   "nine",     "ten",
                                               "eleven", "twelve",   "thirteen", "fourteen", "fifteen"};

std::vector<std::string> first_numbers(int n) { return {number_words.begin(), number_words.begin() + n}; }

std::vector<int> frames_from_to(int first, int last) {
    std::vector<int> frames;
    for (int f = first; f <= last; ++f) frames.push_back(f);
    return frames;
}

// Number button k jumps to its step label; the last one may carry a second jump or a child clip.
std::vector<StepButton> counting_buttons(const std::vector<std::string>& labels, std::string then_label = "",
                                         std::string then_child = "") {
    std::vector<StepButton> buttons;
    for (std::size_t k = 0; k < labels.size(); ++k) buttons.push_back({number_words[k], 1, labels[k], 0, "", ""});
    buttons.back().then_label = std::move(then_label);
    buttons.back().then_child = std::move(then_child);
    return buttons;
}

std::map<std::string, int> labels_from(const std::vector<std::string>& labels, int first_frame) {
    std::map<std::string, int> frames;
    for (std::size_t k = 0; k < labels.size(); ++k) frames[labels[k]] = first_frame + static_cast<int>(k);
    return frames;
}

std::vector<std::string> letter_labels(char first, char last) {
    std::vector<std::string> labels;
    for (char c = first; c <= last; ++c) labels.emplace_back(1, c);
    return labels;
}

std::vector<std::string> s_labels(int n) {
    std::vector<std::string> labels;
    for (int k = 1; k <= n; ++k) labels.push_back("s" + std::to_string(k));
    return labels;
}

StepThroughRow loader_1_1() {
    StepThroughRow row{"Unit_14_1_3", "loader_1_1", Kind::Counting, 7, frames_from_to(1, 7), {}, {}, 5, "", {}, "apple", {}};
    row.buttons = counting_buttons(s_labels(5));
    row.buttons.push_back({"button_13", 1, "", 1, "", ""});
    row.numbers = first_numbers(5);
    row.reset = "button_13";
    // "s1" to "s5" stand on frames 3 to 7: frame 2, where a reset clicked on frame 1 lets the
    // clip rest, shows what frame 1 shows, so that `one` still counts the first apple there.
    row.labels = labels_from(s_labels(5), 3);
    return row;
}

StepThroughRow symbol1copy10_3() {
    // Fourteen armed steps over the letters; frames 16 to 72 show the ox of "o", after which
    // the clip wraps to frame 1, which starts the counting over.
    StepThroughRow row{"Unit_19_4_6", "Symbol1copy10_3", Kind::Counting, 72, frames_from_to(1, 15), {}, {}, 14, "",
                       {}, "abcdefghijklmno", {}};
    row.buttons = counting_buttons(letter_labels('b', 'o'), "ox_1");
    row.numbers = first_numbers(15);
    row.labels = labels_from(letter_labels('b', 'o'), 2);
    row.labels["ox_1"] = 16;  // ours: after the steps, so the last step ends on the ox
    return row;
}

StepThroughRow mmmm_11() {
    StepThroughRow row{"Unit_28_1_3", "mmmm_11", Kind::Counting, 11, frames_from_to(1, 11), {}, {}, 10, "", {}, "fish", {}};
    row.buttons = counting_buttons(s_labels(10), "", "mov_net");
    row.numbers = first_numbers(10);
    row.labels = labels_from(s_labels(10), 2);
    return row;
}

StepThroughRow scin_3_30() {
    StepThroughRow row{"Unit_8_1_3", "scin_3_30", Kind::FrameArmed, 116, frames_from_to(1, 7), {}, {}, 0, "", {}, "",
                       // The classroom, one thing per step; from "seven" on the video of "book".
                       {"chair", "ant", "bag", "table", "tiger", "elephant", "pencil"}};
    row.stop_frames.push_back(116);
    const std::vector<std::string> labels = first_numbers(7);
    for (int k = 1; k <= 7; ++k)
        row.buttons.push_back({"button_" + std::to_string(k), k, labels[static_cast<std::size_t>(k - 1)], 0, "", ""});
    row.labels = labels_from(first_numbers(6), 2);
    row.labels["seven"] = 8;  // ours: the next frame, from which the video plays on to 116
    row.video_label = "seven";
    row.video = "video/word_book.webm";
    return row;
}

StepThroughRow next_frame(std::string movie, std::string class_name, std::string button, std::string letter,
                          std::string word) {
    return {std::move(movie), std::move(class_name), Kind::NextFrame, 2, {1}, {{std::move(button), 1, "", 0, "", ""}},
            {}, 0, "", {}, "", {std::move(letter), std::move(word)}};
}

std::vector<StepThroughRow> make_rows() {
    std::vector<StepThroughRow> rows = {loader_1_1(), symbol1copy10_3(), mmmm_11()};
    rows.push_back({"Unit_2_4_6", "act_1_62", Kind::FrameArmed, 4, frames_from_to(1, 4),
                    {{"a_1", 1, "", 2, "", ""}, {"a_2", 2, "", 3, "", ""}, {"a_3", 3, "", 0, "", ""}}, {}, 0, "", {}, "",
                    {"A", "a", "apple", "ant"}});
    rows.push_back(scin_3_30());
    // Frame 1 shows for one tick, before the button is armed.
    rows.push_back({"Unit_4_4_6", "cc_71", Kind::NextFrame, 6, frames_from_to(2, 6), {{"button_1", 2, "", 0, "", ""}},
                    {}, 0, "", {}, "", {"Cc", "C", "c", "cap", "cat", "Cc"}});
    rows.push_back(next_frame("Unit_7_4_6", "btn_1_67", "button_26", "Aa", "apple"));
    rows.push_back(next_frame("Unit_7_4_6", "b_01_49", "button_27", "Bb", "ball"));
    rows.push_back(next_frame("Unit_7_4_6", "c_58", "button_28", "Cc", "cat"));
    rows.push_back(next_frame("Unit_7_4_6", "d_61", "button_29", "Dd", "duck"));
    rows.push_back(next_frame("Unit_7_4_6", "e_64", "button_30", "Ee", "egg"));
    return rows;
}

}  // namespace

const std::vector<StepThroughRow>& step_through_rows() {
    static const std::vector<StepThroughRow> rows = make_rows();
    return rows;
}

const StepThroughRow* find_step_through(const std::string& movie, const std::string& class_name) {
    for (const StepThroughRow& row : step_through_rows())
        if (row.movie == movie && row.class_name == class_name) return &row;
    return nullptr;
}

// [SECTION] Behaviour

StepThrough::StepThrough(Instance& clip, const StepThroughRow& row) : clip_(clip), row_(row) {
    for (int frame : row.stop_frames) clip.set_frame_action(frame, [this, frame] { enter_stop_frame(frame); });
}

// A counting clip's frame 1 shows only its first number button. Then the buttons armed on this
// frame get their handlers (again on a later pass: the same key adds nothing), and it stops.
void StepThrough::enter_stop_frame(int frame) {
    if (row_.kind == Kind::Counting && frame == 1)
        for (std::size_t k = 0; k < row_.numbers.size(); ++k) show(row_.numbers[k], k == 0);
    for (const StepButton& button : row_.buttons) {
        if (button.armed_on != frame) continue;
        if (Instance* b = clip_.child(button.name))
            b->attach(PointerEvent::Click, {this, "step"}, [this, &button] { step(button); });
    }
    clip_.stop();
}

void StepThrough::step(const StepButton& button) {
    if (!button.label.empty())
        clip_.goto_and_play(button.label);
    else if (button.frame > 0)
        clip_.goto_and_play(button.frame);
    else if (clip_.current_frame() < clip_.total_frames())
        clip_.goto_and_stop(clip_.current_frame() + 1);

    auto number = std::find(row_.numbers.begin(), row_.numbers.end(), button.name);
    if (number != row_.numbers.end()) {
        show(button.name, false);
        auto next = number + 1;
        if (next - row_.numbers.begin() < row_.armed_numbers) show(*next, true);
    }
    if (!row_.reset.empty() && button.name == row_.reset && !row_.numbers.empty()) show(row_.numbers.front(), true);

    if (!button.then_label.empty()) clip_.goto_and_play(button.then_label);
    if (!button.then_child.empty())
        if (Instance* child = clip_.child(button.then_child)) child->goto_and_play(2);
}

void StepThrough::show(const std::string& name, bool on) {
    if (Instance* b = clip_.child(name)) b->set_visible(on);
}

WaitingChild::WaitingChild(Instance& clip) {
    Instance* c = &clip;
    clip.set_frame_action(1, [c] { c->stop(); });
    clip.set_frame_action(clip.total_frames(), [c] { c->stop(); });
}

// [SECTION] Layout

namespace {

constexpr double wide_panel = 1100;
constexpr double narrow_panel = 520;
constexpr double panel_height = 440;
constexpr double button_width = 220;
constexpr double button_height = 120;
constexpr double button_y = panel_height - button_height - 20;
constexpr double face_size = 220;
constexpr int net_frames = 36;

std::string child_id(const StepThroughRow& row, const std::string& name) { return row.class_name + "." + name; }

// Counting rows and frame-armed steps need the width; a next-frame clip shows one face, and
// stays narrow so that several of them share a slide with their buttons still large.
double width_of(const StepThroughRow& row) { return row.kind == Kind::NextFrame ? narrow_panel : wide_panel; }
double button_x(const StepThroughRow& row) { return (width_of(row) - button_width) / 2; }

// Counting clips count pictures of a word, or the letters of `counted` one by one.
bool counts_letters(const StepThroughRow& row) { return look::emoji_for(row.counted).empty(); }

// How many things a counting clip shows on a frame: those of the steps whose labels lie on or
// before it, and the first letter from the start.
int count_on(const StepThroughRow& row, int frame) {
    int count = counts_letters(row) ? 1 : 0;
    for (const StepButton& b : row.buttons)
        if (!b.label.empty() && std::find(row.numbers.begin(), row.numbers.end(), b.name) != row.numbers.end())
            if (row.labels.at(b.label) <= frame) ++count;
    return count;
}

ArtList counting_art(const StepThroughRow& row) {
    const int total = count_on(row, row.frame_count);
    const int columns = total <= 5 ? total : (total + 1) / 2;
    const double cell = width_of(row) / columns;
    const double row_height = total <= 5 ? 260 : 150;
    const double size = std::min(cell - 20, row_height - 60);
    ArtList art;
    int first_frame = 1;
    for (int i = 1; i <= total; ++i) {
        while (count_on(row, first_frame) < i) ++first_frame;
        const double x = ((i - 1) % columns) * cell;
        const double y = 10 + ((i - 1) / columns) * row_height;
        ArtList thing = counts_letters(row)
                            ? ArtList{look::text(std::string(1, row.counted[static_cast<std::size_t>(i - 1)]), x, y,
                                                 cell, size, size * 0.8, look::accent(i), true)}
                            : look::picture(row.counted, x + (cell - size) / 2, y, size);
        thing.push_back(look::text(std::to_string(i), x, y + size, cell, 44, 36, look::ink, true));
        for (Art& a : thing) art.push_back(look::on_frames(a, first_frame, row.frame_count));
    }
    return art;
}

// One face per frame, the last one staying to the end (unless a video takes over): a word's
// picture with the word, or letters.
ArtList faces_art(const StepThroughRow& row) {
    const double panel_width = width_of(row);
    ArtList art;
    const int faces = static_cast<int>(row.faces.size());
    for (int f = 1; f <= faces; ++f) {
        const std::string& face = row.faces[static_cast<std::size_t>(f - 1)];
        const int last = f == faces && row.video.empty() ? row.frame_count : f;
        ArtList shown;
        if (face.size() <= 2) {  // a letter in its two forms, or one of them
            shown = {look::text(face, 0, 20, panel_width, face_size + 40, 200, look::accent(f), true)};
        } else {
            shown = look::picture(face, (panel_width - face_size) / 2, 20, face_size);
            shown.push_back(look::text(face, 0, 20 + face_size, panel_width, 60, 48, look::ink, true));
        }
        for (Art& a : shown) art.push_back(look::on_frames(a, f, last));
    }
    return art;
}

// Where a button proper stands on the clip's timeline: number buttons and the one button of a
// next-frame clip throughout, a frame-armed button on its own step frame only.
std::pair<int, int> button_span(const StepThroughRow& row, const StepButton& b) {
    if (row.kind == Kind::FrameArmed) return {b.armed_on, b.armed_on};
    return {1, row.frame_count};
}

Symbol step_button(const StepThroughRow& row, const StepButton& b, int index) {
    look::ButtonArt art{.width = button_width, .height = button_height, .color = look::accent(index)};
    auto number = std::find(row.numbers.begin(), row.numbers.end(), b.name);
    if (number != row.numbers.end()) {
        // The number that its click brings: the count of the step it jumps to.
        art.label = std::to_string(b.label.empty() ? number - row.numbers.begin() + 1
                                                   : count_on(row, row.labels.at(b.label)));
        art.label_size = 56;
    } else if (b.name == row.reset) {
        art.label = "Again";
        art.emoji = "🔄";
    } else {
        art.label = "Next";
        art.emoji = "▶️";
    }
    return look::button(child_id(row, b.name), art);
}

// The net that sweeps over the fish once the last one is counted; empty on its waiting frame.
std::vector<Symbol> net_symbols(const StepThroughRow& row, const std::string& name) {
    Symbol net;
    net.id = child_id(row, name + ".net");
    net.art = {look::glyph(std::string(look::emoji_for("net")), -100, -100, 200)};

    Symbol clip;
    clip.id = clip.class_name = child_id(row, name);
    clip.frame_count = net_frames;
    Placement sweep = look::place("", net.id, 2, net_frames, 0, 0, 1);
    auto at = [](double x, double y, double rotation) {
        Transform t;
        t.x = x;
        t.y = y;
        t.rotation = rotation;
        return t;
    };
    sweep.keyframes = {{2, at(-80, 140, -20)}, {net_frames / 2, at(wide_panel / 2, 60, 10)},
                       {net_frames, at(wide_panel - 120, 150, -5)}};
    sweep.transform = sweep.keyframes.front().transform;
    clip.placements = {sweep};
    return {clip, net};
}

}  // namespace

std::vector<Symbol> step_through_symbols(const StepThroughRow& row) {
    const double panel_width = width_of(row);
    Symbol clip;
    clip.id = clip.class_name = row.class_name;
    clip.frame_count = row.frame_count;
    clip.labels = row.labels;
    clip.art = {look::rect(0, 0, panel_width, panel_height, look::lighter(look::sky, 0.4), 28,
                           look::lighter(look::lake, 0.3), 4)};
    ArtList shown = row.kind == Kind::Counting ? counting_art(row) : faces_art(row);
    clip.art.insert(clip.art.end(), shown.begin(), shown.end());

    std::vector<Symbol> symbols;
    int depth = 1;
    for (std::size_t i = 0; i < row.buttons.size(); ++i) {
        const StepButton& b = row.buttons[i];
        auto [first, last] = button_span(row, b);
        const double x = b.name == row.reset ? panel_width - button_width - 30 : button_x(row);
        clip.placements.push_back(look::place(b.name, child_id(row, b.name), first, last, x, button_y, ++depth));
        symbols.push_back(step_button(row, b, static_cast<int>(i)));
        if (!b.then_child.empty()) {
            clip.placements.push_back(look::place(b.then_child, child_id(row, b.then_child), 1, row.frame_count, 0, 0, 50));
            for (Symbol& s : net_symbols(row, b.then_child)) symbols.push_back(std::move(s));
        }
    }
    // Number buttons that are never armed stand with the others, hidden from frame 1 on.
    for (std::size_t k = static_cast<std::size_t>(row.armed_numbers); k < row.numbers.size(); ++k) {
        const StepButton never{row.numbers[k], 0, "", 0, "", ""};
        clip.placements.push_back(
            look::place(never.name, child_id(row, never.name), 1, row.frame_count, button_x(row), button_y, ++depth));
        symbols.push_back(step_button(row, never, static_cast<int>(k)));
    }
    // The ox of "o", a child clip that nothing plays, after the last letter.
    if (auto ox = row.labels.find("ox_1"); ox != row.labels.end()) {
        Symbol ox_clip;
        ox_clip.id = child_id(row, "ox_1");
        ox_clip.art = look::picture("ox", 0, 0, 140);
        clip.placements.push_back(
            look::place("ox_1", ox_clip.id, ox->second, row.frame_count, (panel_width - 160) / 2, 290, 60));
        symbols.push_back(ox_clip);
    }
    if (auto from = row.labels.find(row.video_label); !row.video.empty() && from != row.labels.end()) {
        Symbol video;
        video.id = child_id(row, "video");
        video.kind = SymbolKind::Video;
        video.video = {.file = row.video, .skin = VideoSkin::PlayOverPicture, .autoplay = true,
                       .loop = false, .width = 400, .height = 300};
        clip.placements.push_back(
            look::place("", video.id, from->second, row.frame_count, (panel_width - 400) / 2, 10, 40));
        symbols.push_back(video);
    }
    symbols.insert(symbols.begin(), clip);
    return symbols;
}

std::vector<ExerciseClip> step_through_clips() {
    std::vector<ExerciseClip> clips;
    for (const StepThroughRow& row : step_through_rows())
        clips.push_back({row.movie, row.class_name, step_through_symbols(row), {0, 0, width_of(row), panel_height}, ""});
    return clips;
}

void register_step_through(BehaviourRegistry& registry) {
    for (const StepThroughRow& row : step_through_rows()) {
        registry.add_row<StepThrough>(row);
        for (const StepButton& b : row.buttons)
            if (!b.then_child.empty()) registry.add<WaitingChild>(row.movie, child_id(row, b.then_child));
    }
}

}  // namespace abc::exercises
