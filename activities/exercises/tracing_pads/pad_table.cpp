/*
 * Keeps the tracing pads' settings as one fixed table and finds a row by movie and class name
 * together.
 */
#include "activities/exercises/tracing_pads/pad_table.h"

#include "platform/behaviour.h"

namespace abc::exercises {

const std::vector<TracingPadRow>& tracing_pad_rows() {
    // Built on the first call and kept until the program ends, because a TracingPad holds a
    // reference to its row, not a copy.
    static const std::vector<TracingPadRow> rows = {
        {.movie = "Unit_10_4_6", .class_name = "trac2_57", .line_width = 5, .arming_frame = 1},
        {.movie = "Unit_10_4_6", .class_name = "trac_1_9", .line_width = 7, .arming_frame = 2, .stops_at_arming = true},
        {.movie = "Unit_12_1_3", .class_name = "trac_16", .line_width = 5, .arming_frame = 2, .stops_at_arming = true},
        {.movie = "Unit_13_4_6", .class_name = "trac_2_57", .line_width = 4, .arming_frame = 1},
        {.movie = "Unit_19_4_6", .class_name = "trac_1_18", .line_width = 4, .arming_frame = 2, .stops_at_arming = true},
        {.movie = "Unit_29_1_3", .class_name = "trac_65", .line_width = 2, .arming_frame = 1, .stops_at_arming = true},
        {.movie = "Unit_29_4_6", .class_name = "trac_79", .line_width = 3, .arming_frame = 1, .stops_at_arming = true},
    };
    return rows;
}

// The movie alone does not pick out a pad: Unit_10_4_6 has two, trac2_57 and trac_1_9.
const TracingPadRow* find_tracing_pad(const std::string& movie, const std::string& class_name) {
    return find_row(tracing_pad_rows(), movie, class_name);
}

}  // namespace abc::exercises
