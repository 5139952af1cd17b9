/*
 * Builds and drives small one-button animation clips from a static table of rows. Each row feeds
 * two paths: self_play_symbols turns it into a timeline, a moving subject and a Play button, while
 * register_self_play binds a SelfPlay behaviour that stops that timeline and restarts it on a
 * click. The two meet through the row alone: the button's instance name, the start frame or label
 * and the stop frame must mean the same in both. Rows are passed and kept by reference, so the
 * code relies on them staying in the table.
 */
#include "activities/exercises/self_play.h"

#include <map>

#include "look/look.h"

namespace abc::exercises {

namespace {

using Shape = SelfPlayShape;

constexpr double panel_width = 560;
constexpr double panel_height = 420;
constexpr double subject_x = panel_width / 2;  // the subject is drawn centred on its origin
constexpr double subject_y = 150;
constexpr double button_width = 220;
constexpr double button_height = 100;

// Offsets are from the subject's resting place, so at(-60, -50, 1.2, -12) puts it at x 220, y 100,
// grown evenly by 1.2 and turned by -12.
Transform at(double dx, double dy, double scale, double rotation = 0) {
    Transform t;
    t.x = subject_x + dx;
    t.y = subject_y + dy;
    t.scale_x = t.scale_y = scale;
    t.rotation = rotation;
    return t;
}

// The subject's tween keys. A waiting clip rests until its start frame, then hops, sways and
// lands back over its run; a replay clip's two or three frames grow the subject into place.
std::vector<Keyframe> subject_keys(const SelfPlayRow& row, int start) {
    std::vector<Keyframe> keys;
    auto key = [&keys](int frame, Transform t) {
        // Keeps the frames strictly rising: a key on or before the last one is dropped, so the
        // earlier pose wins when short runs round two keys onto one frame.
        if (keys.empty() || frame > keys.back().frame) keys.push_back({frame, t});
    };
    if (row.shape == Shape::Replay) {
        key(1, at(0, 40, 0.4, -20));
        if (row.stop_frame > 2) key(row.stop_frame - 1, at(0, 15, 0.75, 10));
        key(row.stop_frame, at(0, 0, 1));
        return keys;
    }
    // Integer division spreads the keys over quarters of the run. For start 5 and stop 66 the span
    // is 61 and the keys fall on 1, 5, 20, 35, 50 and 66; for start 2 and stop 6 they fall on
    // every frame from 1 to 6. While stop is past start, the third quarter ends before the stop
    // frame, so the landing key is kept.
    int span = row.stop_frame - start;
    key(1, at(0, 0, 1));
    key(start, at(0, 0, 1));
    key(start + span / 4, at(-60, -50, 1.2, -12));
    key(start + span / 2, at(60, -20, 0.9, 12));
    key(start + 3 * span / 4, at(-30, -40, 1.15, -6));
    key(row.stop_frame, at(0, 0, 1));
    return keys;
}

// A word shows its picture with the word beneath; letters show as large letters.
ArtList subject_art(const SelfPlayRow& row) {
    // Each box starts at minus half its width, such as -240 for 480, which keeps the art centred
    // on the origin that the keys move, scale and turn.
    if (!row.word) return {look::text(row.subject, -240, -110, 480, 220, 120, look::berry, true)};
    ArtList art = row.emoji.empty() ? look::picture(row.subject, -95, -110, 190)
                                    : ArtList{look::glyph(row.emoji, -95, -110, 190)};
    art.push_back(look::text(row.subject, -200, 78, 400, 50, 40, look::ink, true));
    return art;
}

// The frame the clip's label "start" stands on, where the clip has one; the layout puts it on
// frame 2, so that every click plays the whole run from there.
std::map<std::string, int> clip_labels(const SelfPlayRow& row) {
    if (row.start_label.empty()) return {};
    return {{row.start_label, row.start_frame}};
}

}  // namespace

// The vector is built on the first call and never changed, so references and pointers to its rows
// stay valid. A row's position also picks its button colour, so inserting one in the middle shifts
// the colours of those after it.
const std::vector<SelfPlayRow>& self_play_rows() {
    // The subjects are ours: the letters or words of each clip's lesson.
    static const std::vector<SelfPlayRow> rows = {
        {"Unit_2_4_6", "a_58", "button_1", Shape::Waiting, 5, "", 66, "Aa"},  // frames 2 to 4 never show
        {"Unit_3_4_6", "pen_ab_66", "button_19", Shape::Waiting, 2, "", 60, "ab"},
        {"Unit_3_4_6", "pen_b_64", "button_18", Shape::Waiting, 2, "", 55, "Bb"},
        {"Unit_4_4_6", "c_4_68", "button_18", Shape::Waiting, 2, "", 47, "Cc"},
        {"Unit_4_4_6", "pen_c_66", "button_18", Shape::Waiting, 2, "", 60, "Cc"},
        {"Unit_23_1_3", "bed_01_16", "cc", Shape::Waiting, 2, "", 15, "bed", true, "🛏️"},
        {"Unit_23_1_3", "bookshelf_01_44", "self", Shape::Waiting, 2, "", 15, "bookshelf", true, "📚"},
        {"Unit_23_1_3", "chair_01_41", "chair", Shape::Waiting, 2, "", 15, "chair", true},
        {"Unit_23_1_3", "clock_01_23", "watch", Shape::Waiting, 2, "", 15, "clock", true, "🕰️"},
        {"Unit_23_1_3", "cupboard_01_47", "alm", Shape::Waiting, 2, "", 15, "cupboard", true, "🗄️"},
        {"Unit_23_1_3", "door_01_20", "coat", Shape::Waiting, 2, "", 15, "door", true},
        {"Unit_23_1_3", "light_01_38", "button_19", Shape::Waiting, 2, "", 15, "light", true, "💡"},
        {"Unit_23_1_3", "table_01_31", "dish", Shape::Waiting, 2, "", 15, "table", true},
        {"Unit_23_1_3", "window_01_34", "win", Shape::Waiting, 2, "", 15, "window", true},
        // The label "start" is ours to place: on frame 2 (start_frame here is where it stands).
        {"Unit_30_4_6", "trac_1_1", "con_startBtn", Shape::Waiting, 2, "start", 6, "abc"},
        {"Unit_2_4_6", "tr_60", "button_15", Shape::Replay, 1, "", 2, "Aa"},
        {"Unit_19_4_6", "a_e_all1_14", "button_13", Shape::Replay, 2, "", 3, "a e i o u"},
        {"Unit_24_4_6", "a_e_all1_35", "button_13", Shape::Replay, 1, "", 2, "a e i o u"},
    };
    return rows;
}

// Both names must match exactly; the result points into the table, or is null when no row fits.
const SelfPlayRow* find_self_play(const std::string& movie, const std::string& class_name) {
    for (const SelfPlayRow& row : self_play_rows())
        if (row.movie == movie && row.class_name == class_name) return &row;
    return nullptr;
}

// The frame actions capture this object and read row_ later, so the row has to outlive the
// behaviour.
SelfPlay::SelfPlay(Instance& clip, const SelfPlayRow& row) : clip_(clip), row_(row) {
    if (row.shape == Shape::Waiting) {
        clip.set_frame_action(1, [this] {
            arm();
            clip_.stop();
        });
        // The button stays armed from frame 1, so this end of the run only has to stop.
        clip.set_frame_action(row.stop_frame, [this] { clip_.stop(); });
    } else {
        clip.set_frame_action(row.stop_frame, [this] {
            arm();
            clip_.stop();
        });
    }
}

// Arming again on a later pass finds the handler there already and adds nothing.
void SelfPlay::arm() {
    // Without a child of that name nothing is attached, yet the calling frame action still stops
    // the clip.
    if (Instance* button = clip_.child(row_.button))
        button->attach(PointerEvent::Click, {this, "self_play"}, [this] { replay(); });
}

// A label takes precedence over the frame number. A waiting clip has to start past frame 1,
// because the action there would stop it again.
void SelfPlay::replay() {
    if (!row_.start_label.empty())
        clip_.goto_and_play(row_.start_label);
    else
        clip_.goto_and_play(row_.start_frame);
}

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
                look::ellipse(60, 250, panel_width - 120, 40, look::lighter(look::grass, 0.4))};

    // Subject and button both span frames 1 to the stop frame, so the button is there on whichever
    // frame arms it.
    Placement show = look::place("", show_id, 1, frames, subject_x, subject_y, 1);
    show.keyframes = subject_keys(row, start);
    // The resting transform is taken from the first key, so the placement and its tween agree on
    // frame 1.
    show.transform = show.keyframes.front().transform;
    Placement button = look::place(row.button, button_id, 1, frames, (panel_width - button_width) / 2,
                                   panel_height - button_height - 20, 2);
    clip.placements = {show, button};

    Symbol subject;
    subject.id = show_id;
    subject.art = subject_art(row);

    // The index comes from the row's address, so the argument must be an element of
    // self_play_rows() itself; a copy would make this subtraction undefined.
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

std::vector<ExerciseClip> self_play_clips() {
    std::vector<ExerciseClip> clips;
    for (const SelfPlayRow& row : self_play_rows())
        clips.push_back({row.movie, row.class_name, self_play_symbols(row), {0, 0, panel_width, panel_height}, ""});
    return clips;
}

void register_self_play(BehaviourRegistry& registry) {
    for (const SelfPlayRow& row : self_play_rows()) registry.add_row<SelfPlay>(row);
}

}  // namespace abc::exercises
