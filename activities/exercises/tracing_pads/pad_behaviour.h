// The one behaviour of every tracing pad: a press anywhere on the stage starts a stroke, each
// move draws a segment of it on the pad, a release ends it.
#pragma once

#include <memory>

#include "activities/exercises/tracing_pads/pad_table.h"
#include "platform/behaviour.h"
#include "platform/geometry.h"
#include "platform/instance.h"

namespace abc::exercises {

// The colour of every stroke.
inline constexpr Color trace_red{0xff, 0x00, 0x00, 0xff};

// The behaviour of every pad. Its three stage listeners stay with the stage for the rest of the
// run (the stage cannot drop a listener), so they do not hold the pad: they share a cell with it
// that the pad empties when it is destroyed, and they draw only while the pad is on the display.
// The cell lives as long as the listeners and is their identity, so a new pad made at the address
// of a freed one still gets listeners of its own.
class TracingPad : public Behaviour {
public:
    TracingPad(Instance& pad, const TracingPadRow& row);
    ~TracingPad() override;
    TracingPad(const TracingPad&) = delete;
    TracingPad& operator=(const TracingPad&) = delete;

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
    std::shared_ptr<TracingPad*> cell_;
};

}  // namespace abc::exercises
