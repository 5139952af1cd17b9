// Tracing pads: activity clips on which the learner traces a letter or a shape. From the pad's
// arming frame on, while the pointer is pressed anywhere on the stage, its path is drawn as a red
// line on the pad's own drawing layer, under the pointer wherever the pad is placed and however it
// is scaled. The strokes stay until the pad leaves the display.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "platform/behaviour.h"
#include "platform/geometry.h"
#include "platform/instance.h"

namespace abc::exercises {

// [SECTION] Rows
// One pad class of a lesson movie. All pads run the same code and differ only in these columns.
struct TracingPadRow {
    std::string movie;
    std::string class_name;
    double line_width;     // in the units of the pad's drawing layer
    int arming_frame;      // from this frame on the pad listens to the stage
    bool stops_at_arming;  // its timeline stops there before it listens
};

// The seven pads, in the course's order.
const std::vector<TracingPadRow>& tracing_pad_rows();
// The row of a pad class, or nullptr.
const TracingPadRow* find_tracing_pad(const std::string& movie, const std::string& class_name);

// The colour of every stroke.
inline constexpr Color trace_red{0xff, 0x00, 0x00, 0xff};

// [SECTION] Mechanism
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

void register_tracing_pads(BehaviourRegistry& registry);

// [SECTION] Layout
// The size of every pad, in its own coordinates.
inline constexpr double pad_width = 560, pad_height = 420;
// A pad's number of frames: up to its arming frame for the pads that stop there; the pads armed
// on frame 1 that play on loop over two frames.
int tracing_pad_frame_count(const TracingPadRow& row);
// What a pad shows to trace: the lesson's first letter as capital and small ("Hh"), or empty for
// the lessons that teach no letter, whose pads show a circle.
std::string tracing_pad_letters(const TracingPadRow& row);
// The pad symbol: its id and class are the class name; it places nothing.
Symbol tracing_pad_symbol(const TracingPadRow& row);

// Every pad as an exercise clip of its lesson.
std::vector<ExerciseClip> tracing_pads_clips();

}  // namespace abc::exercises
