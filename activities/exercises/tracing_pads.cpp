#include "activities/exercises/tracing_pads.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "look/look.h"
#include "lessons/lesson_content.h"
#include "platform/stage.h"

namespace abc::exercises {

// [SECTION] Rows

const std::vector<TracingPadRow>& tracing_pad_rows() {
    static const std::vector<TracingPadRow> rows = {
        {"Unit_10_4_6", "trac2_57", 5, 1, false},
        {"Unit_10_4_6", "trac_1_9", 7, 2, true},
        {"Unit_12_1_3", "trac_16", 5, 2, true},
        {"Unit_13_4_6", "trac_2_57", 4, 1, false},
        {"Unit_19_4_6", "trac_1_18", 4, 2, true},
        {"Unit_29_1_3", "trac_65", 2, 1, true},
        {"Unit_29_4_6", "trac_79", 3, 1, true},
    };
    return rows;
}

const TracingPadRow* find_tracing_pad(const std::string& movie, const std::string& class_name) {
    for (const TracingPadRow& row : tracing_pad_rows())
        if (row.movie == movie && row.class_name == class_name) return &row;
    return nullptr;
}

// [SECTION] Mechanism

TracingPad::TracingPad(Instance& pad, const TracingPadRow& row)
    : pad_(pad), row_(row), cell_(std::make_shared<TracingPad*>(this)) {
    pad_.set_frame_action(row_.arming_frame, [this] { arm(); });
}

TracingPad::~TracingPad() { *cell_ = nullptr; }

void TracingPad::arm() {
    if (row_.stops_at_arming) pad_.stop();
    // A pad that loops back to its arming frame attaches the same keys again, which adds nothing.
    Stage& stage = pad_.stage();
    std::shared_ptr<TracingPad*> cell = cell_;
    stage.add_stage_listener(StageEvent::Press, {cell.get(), "onDrawReady"}, [cell](Point p) {
        if (TracingPad* pad = *cell) pad->onDrawReady(p);
    });
    stage.add_stage_listener(StageEvent::Release, {cell.get(), "onDrawStop"}, [cell](Point) {
        if (TracingPad* pad = *cell) pad->onDrawStop();
    });
    stage.add_stage_listener(StageEvent::Move, {cell.get(), "onDraw"}, [cell](Point p) {
        if (TracingPad* pad = *cell) pad->onDraw(p);
    });
}

// A pad that has left the display but is not destroyed yet still answers nothing: it is gone
// for the learner, and its strokes would be drawn nowhere.
void TracingPad::onDrawReady(Point stage_point) {
    if (!pad_.on_display()) return;
    startX = stage_point.x;
    startY = stage_point.y;
    isDrawingReady = true;
}

void TracingPad::onDraw(Point stage_point) {
    if (!pad_.on_display()) return;
    if (isDrawingReady) {
        // The stroke lies under the pointer: both ends go through the pad's placement as it
        // stands now, offset and scale of the pad and of every clip that holds it.
        Point from = pad_.stage_to_local({startX, startY});
        Point to = pad_.stage_to_local(stage_point);
        DrawingLayer& layer = pad_.drawing();
        layer.line_style(row_.line_width, trace_red);
        layer.move_to(from.x, from.y);
        layer.line_to(to.x, to.y);
        startX = stage_point.x;
        startY = stage_point.y;
    }
    // Drawing or not, the line follows the pointer without waiting for the next frame.
    pad_.stage().request_redraw();
}

void TracingPad::onDrawStop() {
    if (!pad_.on_display()) return;
    isDrawingReady = false;
}

void register_tracing_pads(BehaviourRegistry& registry) {
    for (const TracingPadRow& row : tracing_pad_rows()) registry.add_row<TracingPad>(row);
}

// [SECTION] Layout

namespace {

using namespace abc::look;

const Color guide_colour = lighter(lake, 0.55);
constexpr Color letter_fill{ink.r, ink.g, ink.b, 36};  // pale, and the strokes beneath show through
const Color letter_outline = lighter(ink, 0.6);
constexpr double dot = 8;
constexpr double start_dot = 30;

// A row of small dots from x0 to x1, a line of handwriting paper.
void dotted_line(ArtList& art, double x0, double x1, double y) {
    for (double x = x0; x <= x1; x += 28) art.push_back(ellipse(x - dot / 2, y - dot / 2, dot, dot, guide_colour));
}

Art start_mark(double x, double y) { return ellipse(x - start_dot / 2, y - start_dot / 2, start_dot, start_dot, grass); }

}  // namespace

int tracing_pad_frame_count(const TracingPadRow& row) { return row.stops_at_arming ? row.arming_frame : 2; }

std::string tracing_pad_letters(const TracingPadRow& row) {
    const std::string& letters = lessons::lesson_content(row.movie).letters;
    if (letters.empty()) return "";
    char small = letters.front();
    return {static_cast<char>(std::toupper(static_cast<unsigned char>(small))), small};
}

Symbol tracing_pad_symbol(const TracingPadRow& row) {
    Symbol pad;
    pad.id = row.class_name;
    pad.class_name = row.class_name;
    pad.frame_count = tracing_pad_frame_count(row);
    // The strokes lie beneath the pad's own art, so the pad has no paper: the slide shows
    // through, and only the frame, the guide and the pale letters lie over the strokes.
    ArtList& art = pad.art;
    art.push_back(rect(6, 6, pad_width - 12, pad_height - 12, {}, 36, lake, 8));
    std::string letters = tracing_pad_letters(row);
    if (letters.empty()) {
        constexpr double cx = pad_width / 2, cy = pad_height / 2, radius = 140;
        for (int i = 0; i < 40; ++i) {
            double a = 2 * std::numbers::pi * i / 40;
            art.push_back(ellipse(cx + radius * std::sin(a) - dot / 2, cy - radius * std::cos(a) - dot / 2, dot, dot,
                                  letter_outline));
        }
        art.push_back(start_mark(cx, cy - radius));
    } else {
        constexpr double top = 120, middle = 196, base = 335;
        dotted_line(art, 40, pad_width - 40, top);
        dotted_line(art, 40, pad_width - 40, middle);
        dotted_line(art, 40, pad_width - 40, base);
        Art letter = text(letters, 20, 40, pad_width - 40, 340, 300, letter_fill);
        letter.stroke = letter_outline;
        letter.line_width = 3;
        art.push_back(letter);
        art.push_back(start_mark(125, top));
    }
    return pad;
}

std::vector<ExerciseClip> tracing_pads_clips() {
    std::vector<ExerciseClip> clips;
    for (const TracingPadRow& row : tracing_pad_rows())
        clips.push_back({row.movie, row.class_name, {tracing_pad_symbol(row)}, {0, 0, pad_width, pad_height}, ""});
    return clips;
}

}  // namespace abc::exercises
