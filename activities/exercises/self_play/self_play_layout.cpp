#include "activities/exercises/self_play/self_play_layout.h"

#include <map>

#include "look/look.h"

namespace abc::exercises {

namespace {

using Shape = SelfPlayShape;

constexpr double panel_width = self_play_width;
constexpr double panel_height = self_play_height;
constexpr double subject_x = panel_width / 2;  // the subject is drawn centred on its origin
constexpr double subject_y = 100;
constexpr double button_width = 200;
constexpr double button_height = 110;

// The subject moved by (dx, dy) from where it rests.
Transform moved(double dx, double dy, double scale, double rotation = 0) {
    return look::pose({.x = subject_x + dx, .y = subject_y + dy, .scale = scale, .rotation = rotation});
}

// The subject's tween keys. A waiting clip rests until its start frame, then hops, sways and
// lands back over its run; a replay clip's two or three frames grow the subject into place.
std::vector<Keyframe> subject_keys(const SelfPlayRow& row, int start) {
    std::vector<Keyframe> keys;
    auto key = [&keys](int frame, Transform t) {
        if (keys.empty() || frame > keys.back().frame) keys.push_back({frame, t});
    };
    if (row.shape == Shape::Replay) {
        key(1, moved(0, 40, 0.4, -20));
        if (row.stop_frame > 2) key(row.stop_frame - 1, moved(0, 15, 0.75, 10));
        key(row.stop_frame, moved(0, 0, 1));
        return keys;
    }
    int span = row.stop_frame - start;
    key(1, moved(0, 0, 1));
    key(start, moved(0, 0, 1));
    key(start + span / 4, moved(-40, -12, 1.15, -12));
    key(start + span / 2, moved(40, -4, 0.9, 12));
    key(start + 3 * span / 4, moved(-20, -10, 1.1, -6));
    key(row.stop_frame, moved(0, 0, 1));
    return keys;
}

// A word shows its picture with the word beneath; letters show as large letters.
ArtList subject_art(const SelfPlayRow& row) {
    if (!row.word) return {look::text(row.subject, -160, -90, 320, 170, 110, look::berry, true)};
    ArtList art = row.emoji.empty() ? look::picture(row.subject, -70, -90, 140)
                                    : ArtList{look::glyph(row.emoji, -70, -90, 140)};
    art.push_back(look::text(row.subject, -160, 54, 320, 44, 34, look::ink, true));
    return art;
}

// The frame the clip's label "start" stands on, where the clip has one; the layout puts it on
// frame 2, so that every click plays the whole run from there.
std::map<std::string, int> clip_labels(const SelfPlayRow& row) {
    if (row.start_label.empty()) return {};
    return {{row.start_label, row.start_frame}};
}

}  // namespace

std::vector<Symbol> self_play_symbols(const SelfPlayRow& row) {
    const std::string show_id = row.class_name + ".show";
    const std::string button_id = row.class_name + ".button";
    const int frames = row.stop_frame;
    const int start = row.shape == Shape::Waiting ? row.start_frame : 1;

    Symbol clip;
    clip.id = clip.class_name = row.class_name;
    clip.frame_count = frames;
    clip.labels = clip_labels(row);
    clip.art = {look::rect(0, 0, panel_width, panel_height, look::lighter(look::sky, 0.4), 28,
                           look::lighter(look::lake, 0.3), 4),
                look::ellipse(40, 172, panel_width - 80, 24, look::lighter(look::grass, 0.4))};

    Placement show = look::place("", show_id, 1, frames, subject_x, subject_y, 1);
    show.keyframes = subject_keys(row, start);
    show.transform = show.keyframes.front().transform;
    Placement button = look::place(row.button, button_id, 1, frames, (panel_width - button_width) / 2,
                                   panel_height - button_height - 14, 2);
    clip.placements = {show, button};

    Symbol subject;
    subject.id = show_id;
    subject.art = subject_art(row);

    int index = static_cast<int>(&row - self_play_rows().data());
    Symbol play = look::button(button_id, {.width = button_width,
                                           .height = button_height,
                                           .color = look::accent(index),
                                           .label = "Play",
                                           .label_size = 36,
                                           .emoji = "▶️",
                                           .emoji_size = 52});
    return {clip, subject, play};
}

}  // namespace abc::exercises
