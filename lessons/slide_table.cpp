#include "lessons/slide_table.h"

#include <algorithm>

namespace abc::lessons {

namespace {

constexpr FrameStep silence = FrameStep::stop_all_sounds;
constexpr FrameStep silence_and_stop = FrameStep::stop_all_sounds_and_stop;

std::vector<SlideRow> make_table() {
    return {
        // Letter lessons of units 2 to 12: the start slide's button_13 and slide 4's button_14.
        {"Unit_2_4_6", {1, 6, 10, 14, 18, 22, 27, 34}, 48, 6, {2, 3, 4, 5}, {{17, silence_and_stop}, {23, silence}},
         {{"button_13", 0, 5, plays_from(4)}, {"button_14", 4, 19, plays_from("s4")}}},
        {"Unit_3_4_6", {1, 6, 11, 15, 19, 23, 28}, 32, 5, {2, 3}, {},
         {{"button_13", 0, 5, plays_from(3)}, {"button_14", 4, 21, plays_from("s4")}}},
        {"Unit_4_4_6", {1, 8, 14, 20, 26, 32, 39, 46}, 60, 6, {3}, {},
         {{"button_13", 0, 7, plays_from(4)}, {"button_14", 4, 29, plays_from("s4")}}},
        {"Unit_5_4_6", {1, 7, 13, 21, 27, 33, 41}, 54, 5, {3}, {},
         {{"button_13", 0, 6, plays_from(4)}, {"button_14", 4, 32, plays_from("s4")}}},
        {"Unit_6_4_6", {1, 6, 10, 14, 18, 22, 27, 34}, 48, 6, {3}, {},
         {{"button_13", 0, 5, plays_from(4)}, {"button_14", 4, 19, plays_from("s4")}}},
        {"Unit_8_4_6", {1, 6, 10, 14, 18, 22, 26, 30}, 37, 6, {}, {},
         {{"button_13", 0, 5, plays_from(3)}, {"button_14", 4, 19, plays_from("s4")}}},
        {"Unit_9_4_6", {1, 6, 10, 14, 18, 22, 26}, 33, 5, {}, {},
         {{"button_13", 0, 5, plays_from(3)}, {"button_14", 4, 19, plays_from("s4")}}},
        {"Unit_10_4_6", {1, 6, 10, 14, 18, 22, 29}, 35, 5, {}, {},
         {{"button_13", 0, 5, plays_from(4)}, {"button_14", 4, 19, plays_from("s4")}}},
        {"Unit_11_4_6", {1, 6, 10, 14, 18, 22, 27}, 41, 5, {6}, {{34, silence}},
         {{"button_13", 0, 5, plays_from(4)}, {"button_14", 4, 19, plays_from("s4")}}},
        {"Unit_12_4_6", {1, 6, 10, 14, 18, 22, 27}, 38, 5, {2, 3, 6}, {{34, silence}},
         {{"button_13", 0, 5, plays_from(4)}, {"button_14", 4, 19, plays_from("s4")}}},

        // Letter lessons of units 14 to 29.
        {"Unit_14_4_6", {1, 6, 10, 14, 18, 22, 27}, 34, 5, {2, 3, 4}, {{17, silence_and_stop}},
         {{"button_13", 0, 5, plays_from(4)}, {"button_14", 4, 21, plays_from("s4")}}},
        {"Unit_15_4_6", {1, 6, 10, 14, 18, 22, 27}, 34, 5, {2, 3, 4, 5}, {{17, silence_and_stop}, {23, silence}},
         {{"button_13", 0, 5, plays_from(4)}, {"button_14", 4, 19, plays_from("s4")}}},
        {"Unit_16_4_6", {1, 6, 10, 14, 18, 22, 27}, 36, 5, {3, 4, 5}, {{17, silence_and_stop}, {23, silence}},
         {{"button_13", 0, 5, plays_from(4)}, {"button_14", 4, 19, plays_from("s4")}}},
        {"Unit_17_4_6", {1, 6, 10, 14, 18, 22, 27}, 36, 5, {2, 3, 4, 5}, {{17, silence_and_stop}, {23, silence}},
         {{"button_13", 0, 5, plays_from(4)}, {"button_14", 4, 19, plays_from("s4")}}},
        {"Unit_18_4_6", {1, 6, 10, 14, 18, 22, 27}, 37, 5, {0, 2, 3, 4}, {{17, silence_and_stop}},
         {{"button_13", 0, 5, plays_from(4)}, {"button_14", 4, 19, plays_from("s4")}}},
        {"Unit_20_4_6", {1, 6, 10, 14, 18, 22, 27}, 38, 5, {0, 2, 3, 4}, {{17, silence_and_stop}},
         {{"button_13", 0, 5, plays_from(3)}, {"button_14", 4, 19, plays_from("s4")}}},
        {"Unit_21_4_6", {1, 6, 10, 14, 18, 22, 27}, 34, 5, {2, 3, 4}, {{17, silence_and_stop}},
         {{"button_13", 0, 5, plays_from(3)}, {"button_14", 4, 19, plays_from("s4")}}},
        // Our own row: the letter s in the letter lesson layout, on its standard frames.
        {"Unit_22_4_6", {1, 6, 10, 14, 18, 22, 27}, 34, 5, {}, {},
         {{"button_13", 0, 5, plays_from(4)}, {"button_14", 4, 19, plays_from("s4")}}},
        // Our own row: the letter t in the letter lesson layout, on its standard frames.
        {"Unit_23_4_6", {1, 6, 10, 14, 18, 22, 27}, 34, 5, {}, {},
         {{"button_13", 0, 5, plays_from(4)}, {"button_14", 4, 19, plays_from("s4")}}},
        // Our own row: the letter u in the letter lesson layout, on its standard frames.
        {"Unit_25_4_6", {1, 6, 10, 14, 18, 22, 27}, 34, 5, {}, {},
         {{"button_13", 0, 5, plays_from(4)}, {"button_14", 4, 19, plays_from("s4")}}},
        {"Unit_26_4_6", {1, 6, 10, 14, 18, 22, 27}, 36, 5, {3}, {},
         {{"button_13", 0, 5, plays_from(3)}, {"button_14", 4, 19, plays_from("s4")}}},
        {"Unit_27_4_6", {1, 6, 10, 14, 18, 22, 27}, 34, 5, {3, 4}, {{17, silence_and_stop}},
         {{"button_13", 0, 5, plays_from(3)}, {"button_14", 4, 19, plays_from("s4")}}},
        // Replay is shown already on the start slide.
        {"Unit_28_4_6", {1, 6, 10, 14, 18, 22, 27}, 34, 5, {2, 3, 4}, {{17, silence_and_stop}},
         {{"button_13", 0, 5, plays_from(3)}, {"button_14", 4, 19, plays_from("s4")}}, 0},
        // Slide 5 holds a second button_13 of its own.
        {"Unit_29_1_3", {1, 6, 10, 14, 18, 22}, 26, 4, {3, 4}, {{17, silence_and_stop}},
         {{"button_13", 0, 5, plays_from(3)}, {"button_14", 4, 19, plays_from("s4")},
          {"button_13", 5, 24, plays_from(24)}}},

        // Free-form lessons of units 1 to 14.
        {"Unit_1_1_3", {1, 10, 22, 34, 44, 58, 68, 75, 85, 95, 105}, 114, 0, {0}, {{2, silence}}, {}},
        {"Unit_2_1_3", {1, 13, 25, 37, 50, 61, 72}, 81, 0, {0}, {{2, silence}}, {}},
        {"Unit_3_1_3", {1, 8, 18, 27, 36, 44, 52, 59}, 64, 0, {}, {}, {}},
        {"Unit_5_1_3", {1, 8, 17}, 25, 1, {}, {}, {}},
        {"Unit_8_1_3", {1, 10, 17, 24}, 32, 2, {}, {}, {}},
        {"Unit_10_1_3", {1, 10, 17}, 23, 2, {}, {}, {}},
        {"Unit_11_1_3", {1, 8, 17, 28, 39, 48, 56, 64, 72}, 80, 2, {}, {}, {}},
        {"Unit_13_1_3", {1, 10, 17}, 23, 2, {}, {}, {}},
        {"Unit_14_1_3", {1, 10, 17}, 23, 3, {}, {}, {}},

        // Free-form lessons of units 15 to 30.
        // Our own row: things at home, three slides.
        {"Unit_15_1_3", {1, 8, 17}, 23, 2, {}, {}, {}},
        {"Unit_16_1_3", {1, 8, 17, 24, 32, 41, 50, 59}, 67, 2, {}, {}, {}},
        {"Unit_17_1_3", {1, 8}, 14, 1, {}, {}, {}},
        // Our own row: animals of the farm, three slides.
        {"Unit_18_1_3", {1, 8, 17}, 23, 2, {}, {}, {}},
        {"Unit_19_1_3", {1, 8, 17, 28}, 38, 3, {}, {}, {}},
        // Our own row: up in the sky, three slides.
        {"Unit_20_1_3", {1, 8, 17}, 23, 2, {}, {}, {}},
        {"Unit_21_1_3", {1, 8, 17}, 19, 1, {}, {}, {}},
        {"Unit_22_1_3", {1, 8, 17}, 19, 3, {}, {}, {}},
        {"Unit_23_1_3", {1, 8, 17, 25}, 31, 4, {}, {}, {}},
        // Our own row: words from a to t again, four slides.
        {"Unit_24_1_3", {1, 8, 17, 25}, 31, 2, {}, {}, {}},
        {"Unit_25_1_3", {1, 8}, 16, 1, {}, {}, {}},
        // Our own row: water and plants, three slides.
        {"Unit_26_1_3", {1, 8, 17}, 23, 2, {}, {}, {}},
        {"Unit_27_1_3", {1, 8, 17}, 28, 1, {}, {}, {}},
        {"Unit_30_4_6", {1, 8, 17}, 19, 0, {0}, {{2, silence}}, {}},

        // Lessons with slide replay buttons; every target is a frame of the button's own slide.
        {"Unit_4_1_3", {1, 8, 16, 24}, 38, 4, {}, {},
         {{"button_13", 0, 7, plays_from(4)}, {"r_button_13", 1, 15, plays_from(10)},
          {"r_2_button_13", 2, 23, plays_from(17)}}},
        {"Unit_6_1_3", {1, 8, 16, 24}, 33, 4, {}, {},
         {{"button_13", 0, 7, plays_from(4)}, {"r_button_13", 1, 15, plays_from(10)},
          {"r_2_button_13", 2, 23, plays_from(17)}}},
        {"Unit_7_4_6", {1, 8, 17, 25}, 30, 4, {}, {}, {{"button_14", 0, 7, plays_from(2)}}},
        {"Unit_9_1_3", {1, 6, 10}, 13, 3, {}, {},
         {{"button_13", 0, 5, plays_from(4)}, {"r_button_13", 1, 9, plays_from(7)},
          {"r_2_button_13", 2, 13, plays_from(12)}}},
        {"Unit_12_1_3", {1, 6, 10}, 13, 3, {}, {},
         {{"button_13", 0, 5, plays_from(4)}, {"r_button_14", 1, 9, plays_from(7)}, {"Btn_15", 2, 13, plays_from(11)}}},
        {"Unit_13_4_6", {1, 8, 17}, 25, 3, {}, {}, {{"button_13", 0, 7, plays_from(6)}}},
        {"Unit_19_4_6", {1, 6, 10}, 13, 3, {}, {}, {{"button_14", 2, 13, plays_from(11)}}},

        // Lessons with a title frame: frame 1 stops the root and arms the start button.
        // button_14 of "Unit_1_4_6" is our own: it replays its own slide 2 from frame 18, the
        // frame after the slide's entry, so the slide index stays the slide's own.
        {"Unit_1_4_6", {1, 8, 17, 23, 30}, 37, 3, {0}, {{2, silence}},
         {{"button_13", 0, 7, plays_from(4)}, {"button_14", 2, 22, plays_from(18)}}, 1, "con_startBtn"},
        // Replay is hidden on slide 1 and shown on slide 2.
        {"Unit_7_1_3", {1, 8, 17}, 24, 2, {0}, {{2, silence}}, {}, 2, "con_startBtn"},
        {"Unit_24_4_6", {1, 8, 17}, 23, 3, {}, {}, {}, 1, "con_startBtn"},
        {"Unit_28_1_3", {1, 8, 17}, 23, 3, {0}, {{2, silence}}, {}, 1, "button_15"},
        {"Unit_29_4_6", {1, 8, 17}, 22, 3, {0}, {{2, silence}}, {{"button_13", 2, 20, plays_from(20)}}, 1,
         "con_startBtn"},
        {"Unit_30_1_3", {1, 8, 17}, 19, 2, {}, {}, {}, 1, "con_startBtn"},
    };
}

}  // namespace

std::string slide_label(int slide) { return slide == 0 ? start_label : "s" + std::to_string(slide); }

int SlideRow::stop_frame(int slide) const {
    return slide + 1 < slides() ? entry_frame(slide + 1) - 1 : last_stop_frame;
}

int SlideRow::slide_of(int frame) const {
    int slide = 0;
    for (int k = 1; k < slides(); ++k)
        if (frame >= entry_frame(k)) slide = k;
    return slide;
}

bool SlideRow::entry_stops_all_sounds(int slide) const {
    return std::find(entries_without_stop_all.begin(), entries_without_stop_all.end(), slide) ==
           entries_without_stop_all.end();
}

const std::vector<SlideRow>& slide_table() {
    static const std::vector<SlideRow> table = make_table();
    return table;
}

const SlideRow* slide_row(const std::string& movie) {
    for (const SlideRow& row : slide_table())
        if (row.movie == movie) return &row;
    return nullptr;
}

}  // namespace abc::lessons
