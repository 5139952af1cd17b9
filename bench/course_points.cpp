// Prints where bench/desktop_measure.sh clicks its way through the course: the stage point of
// each control on its way, found through the real hit test of a headless run, as shell
// assignments (skip_x=1125 skip_y=635 ...). The window shows the stage one pixel for one.
// Usage: abc-course-points APPLICATION_FOLDER UNIT LESSON_HALF
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/course.h"
#include "platform/driver.h"
#include "shell/unit_table.h"

namespace {

// Prints the control's point and clicks it; false when it cannot be reached.
bool visit(abc::Driver& driver, const char* key, const std::string& control) {
    std::optional<abc::Point> at = driver.reachable_point(control);
    if (!at) {
        std::fprintf(stderr, "abc-course-points: cannot reach %s\n", control.c_str());
        return false;
    }
    std::printf("%s_x=%ld %s_y=%ld\n", key, std::lround(at->x), key, std::lround(at->y));
    return driver.click(control);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: abc-course-points APPLICATION_FOLDER UNIT LESSON_HALF\n");
        return 2;
    }
    const int unit = std::atoi(argv[2]), half = std::atoi(argv[3]);
    if (unit < 1 || unit > abc::shell::unit_count || (half != 1 && half != 2)) return 2;
    abc::BehaviourRegistry registry;
    abc::register_course(registry);
    abc::Driver driver(argv[1], registry);
    if (!driver.open("main")) return 1;
    const abc::shell::UnitRecord& r = abc::shell::unit_record(unit);
    const abc::shell::ShellPage& lesson = half == 1 ? r.lessons_1_3 : r.lessons_4_6;
    if (!visit(driver, "skip", "skip")) return 1;
    driver.tick(8);
    if (!visit(driver, "unit", abc::shell::unit_button(unit))) return 1;
    driver.tick(2);
    if (!visit(driver, "lesson", half == 1 ? r.lesson_button_1 : r.lesson_button_2)) return 1;
    driver.wait_for_loads();
    driver.tick(24);
    if (!visit(driver, "lesson_home", lesson.home_button)) return 1;
    driver.tick(2);
    if (!visit(driver, "unit_home", r.unit_page.home_button)) return 1;
    return 0;
}
