/*
 * Lists where the media timelines stop, for register_media_movies() to bind.
 */
#include "activities/exercises/media_movies/media_table.h"

namespace abc::exercises {

const std::vector<MediaStop>& media_stops() {
    // A stop frame must lie within the length its timeline gets in media_layout.cpp. Most rows
    // name the last frame, but movv_1 stops at 38 of 40 and mm_1 at 50 of 52.
    static const std::vector<MediaStop> stops = {
        {.movie = "in_ani", .class_name = "in_ani", .stop_frame = 661},
        {.movie = "butterfly_7_1", .class_name = "butterfly_7_1", .stop_frame = 61},
        {.movie = "butterfly_8_3", .class_name = "movv_1", .stop_frame = 38},
        {.movie = "butterfly_10", .class_name = "butterfly_10", .stop_frame = 110},
        {.movie = "saying_goodbye_2", .class_name = "mm_1", .stop_frame = 50},
        // Our own: the logo and two more butterfly movies stop at their last frame.
        {.movie = "logo", .class_name = "logo", .stop_frame = 36},
        {.movie = "butterfly_8_2", .class_name = "butterfly_8_2", .stop_frame = 72},
        {.movie = "butterfly_9_2", .class_name = "butterfly_9_2", .stop_frame = 84},
    };
    return stops;
}

}  // namespace abc::exercises
