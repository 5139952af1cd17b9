#include "activities/exercises/step_through/step_layout.h"

#include <algorithm>
#include <cmath>

#include "activities/exercises/shared/video_player.h"
#include "look/look.h"

namespace abc::exercises {

namespace {

using Kind = StepKind;

constexpr double wide_panel = 1100;
constexpr double narrow_panel = 520;
constexpr double panel_height = 440;
constexpr double button_width = 220;
constexpr double button_height = 120;
constexpr double button_y = panel_height - button_height - 20;
constexpr double face_size = 220;
constexpr int net_frames = 36;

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
    return look::button(step_child_id(row, b.name), art);
}

// The net that sweeps over the fish once the last one is counted; empty on its waiting frame.
std::vector<Symbol> net_symbols(const StepThroughRow& row, const std::string& name) {
    Symbol net;
    net.id = step_child_id(row, name + ".net");
    net.art = {look::glyph(std::string(look::emoji_for("net")), -100, -100, 200)};

    Symbol clip;
    clip.id = clip.class_name = step_child_id(row, name);
    clip.frame_count = net_frames;
    Placement sweep = look::place("", net.id, 2, net_frames, 0, 0, 1);
    sweep.keyframes = {{2, look::pose({.x = -80, .y = 140, .rotation = -20})},
                       {net_frames / 2, look::pose({.x = wide_panel / 2, .y = 60, .rotation = 10})},
                       {net_frames, look::pose({.x = wide_panel - 120, .y = 150, .rotation = -5})}};
    sweep.transform = sweep.keyframes.front().transform;
    clip.placements = {sweep};
    return {clip, net};
}

}  // namespace

std::string step_child_id(const StepThroughRow& row, const std::string& name) { return row.class_name + "." + name; }

Box step_through_box(const StepThroughRow& row) { return {0, 0, width_of(row), panel_height}; }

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
        clip.placements.push_back(look::place(b.name, step_child_id(row, b.name), first, last, x, button_y, ++depth));
        symbols.push_back(step_button(row, b, static_cast<int>(i)));
        if (!b.then_child.empty()) {
            clip.placements.push_back(
                look::place(b.then_child, step_child_id(row, b.then_child), 1, row.frame_count, 0, 0, 50));
            for (Symbol& s : net_symbols(row, b.then_child)) symbols.push_back(std::move(s));
        }
    }
    // Number buttons that are never armed stand with the others, hidden from frame 1 on.
    for (std::size_t k = static_cast<std::size_t>(row.armed_numbers); k < row.numbers.size(); ++k) {
        const StepButton never{.name = row.numbers[k], .armed_on = 0};
        clip.placements.push_back(
            look::place(never.name, step_child_id(row, never.name), 1, row.frame_count, button_x(row), button_y,
                        ++depth));
        symbols.push_back(step_button(row, never, static_cast<int>(k)));
    }
    // The ox of "o", a child clip that nothing plays, after the last letter.
    if (auto ox = row.labels.find("ox_1"); ox != row.labels.end()) {
        Symbol ox_clip;
        ox_clip.id = step_child_id(row, "ox_1");
        ox_clip.art = look::picture("ox", 0, 0, 140);
        clip.placements.push_back(
            look::place("ox_1", ox_clip.id, ox->second, row.frame_count, (panel_width - 160) / 2, 290, 60));
        symbols.push_back(ox_clip);
    }
    if (auto from = row.labels.find(row.video_label); !row.video.empty() && from != row.labels.end()) {
        Symbol video = video_player(step_child_id(row, "video"), {.file = row.video,
                                                                  .skin = VideoSkin::PlayOverPicture,
                                                                  .width = 400,
                                                                  .height = 300});
        clip.placements.push_back(
            look::place("", video.id, from->second, row.frame_count, (panel_width - 400) / 2, 10, 40));
        symbols.push_back(video);
    }
    symbols.insert(symbols.begin(), clip);
    return symbols;
}

}  // namespace abc::exercises
