// How a tracing pad looks: a frame with the lesson's letters, pale, on dotted lines of
// handwriting paper (or a dotted circle), over the strokes the learner draws.
#pragma once

#include <string>

#include "activities/exercises/tracing_pads/pad_table.h"
#include "platform/movie.h"

namespace abc::exercises {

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

}  // namespace abc::exercises
