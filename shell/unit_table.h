// The data of the 30 units: each unit's three screens (unit page and two lesson pages), their
// labels and screen frames, the unit's lesson buttons, each page's home button and the lesson
// movie that each lesson page loads. Units 3 to 30 follow one rule; units 1 and 2 have records
// of their own.
#pragma once

#include <string>
#include <vector>

namespace abc::shell {

inline constexpr int unit_count = 30;
inline constexpr int shell_frames = 546;

// The intro screen and the unit menu.
inline constexpr int intro_frame = 1;
inline constexpr int menu_open_frame = 5;
inline constexpr int menu_arm_frame = 7;
inline constexpr int menu_stop_frame = 10;

struct ShellPage {
    std::string label;
    int screen_frame = 0;
    int first_frame = 0;  // the frames of the page run from first_frame to screen_frame
    std::string home_button;
    std::string lesson_movie;  // lesson pages only
};

struct UnitRecord {
    int unit = 0;
    ShellPage unit_page;
    ShellPage lessons_1_3;
    ShellPage lessons_4_6;
    std::string lesson_button_1;
    std::string lesson_button_2;
    // Unit 1's lesson buttons are armed by the unit menu's frame 7, the others by their page.
    bool lesson_buttons_armed_by_menu = false;

    int first_frame() const { return unit_page.first_frame; }
    int last_frame() const { return lessons_4_6.screen_frame; }
};

// Records 1 to 30, in unit order.
const std::vector<UnitRecord>& unit_table();
const UnitRecord& unit_record(int unit);

std::string unit_button(int unit);  // "uBtn_<u>"

}  // namespace abc::shell
