// The tracing pad table: every pad class of every lesson movie as one row of data for the one
// pad behaviour (pad_behaviour.h). All pads run the same code and differ only in these columns.
#pragma once

#include <string>
#include <vector>

namespace abc::exercises {

// One pad class of a lesson movie.
struct TracingPadRow {
    std::string movie;
    std::string class_name;
    double line_width = 1;         // in the units of the pad's drawing layer
    int arming_frame = 1;          // from this frame on the pad listens to the stage
    bool stops_at_arming = false;  // its timeline stops there before it listens
};

// The seven pads, in the course's order.
const std::vector<TracingPadRow>& tracing_pad_rows();
// The row of a pad class, or nullptr.
const TracingPadRow* find_tracing_pad(const std::string& movie, const std::string& class_name);

}  // namespace abc::exercises
