#include "activities/exercises/tracing_pads/pad_behaviour.h"

#include "platform/stage.h"

namespace abc::exercises {

TracingPad::TracingPad(Instance& pad, const TracingPadRow& row) : pad_(pad), row_(row) {
    pad_.set_frame_action(row_.arming_frame, [this] { arm(); });
}

void TracingPad::arm() {
    if (row_.stops_at_arming) pad_.stop();
    // A pad that loops back to its arming frame attaches the same keys again, which adds nothing.
    Stage& stage = pad_.stage();
    stage.add_stage_listener(pad_, StageEvent::Press, {this, "onDrawReady"}, [this](Point p) { onDrawReady(p); });
    stage.add_stage_listener(pad_, StageEvent::Release, {this, "onDrawStop"}, [this](Point) { onDrawStop(); });
    stage.add_stage_listener(pad_, StageEvent::Move, {this, "onDraw"}, [this](Point p) { onDraw(p); });
}

// A pad that has left the display during the event under way answers nothing: it is gone for
// the learner, and its strokes would be drawn nowhere.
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

}  // namespace abc::exercises
