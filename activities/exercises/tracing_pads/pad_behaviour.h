// The one behaviour of every tracing pad: a press anywhere on the stage starts a stroke, each
// move draws a segment of it on the pad, a release ends it.
#pragma once

#include "activities/exercises/tracing_pads/pad_table.h"
#include "platform/behaviour.h"
#include "platform/geometry.h"
#include "platform/instance.h"

namespace abc::exercises {

// The colour of every stroke.
inline constexpr Color trace_red{0xff, 0x00, 0x00, 0xff};

// The behaviour of every pad. Its three stage listeners belong to the pad's instance, and the
// stage drops them when the pad leaves the display; one that still runs in the event during
// which the pad left draws nothing.
class TracingPad : public Behaviour {
public:
    TracingPad(Instance& pad, const TracingPadRow& row);

    // The stroke under way: true from a press to the next release.
    bool isDrawingReady = false;
    // Where the next segment begins, in stage coordinates; meaningful once pressed.
    double startX = 0;
    double startY = 0;

private:
    void arm();
    void onDrawReady(Point stage_point);
    void onDraw(Point stage_point);
    void onDrawStop();

    Instance& pad_;
    const TracingPadRow& row_;
};

}  // namespace abc::exercises
