// The course as a child meets it: every slide of the 60 lessons, walked through the headless
// driver once its intro has settled, again after every control on it has been clicked once,
// again just after each drop of a drag item onto its own target and once all are dropped. On
// every slide each control and video player lies wholly on the stage, a pointer reaches it
// through the real hit test (a player: its play control), every target is at least 64 px as
// drawn at 1280 x 720, at most one player starts with sound by itself, every item can be dropped
// onto its own target and is taken there, and no two players are heard at once while the boards
// answer.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/course/course_walk.h"

namespace abc::test {
namespace {

constexpr double smallest_target = 64;
constexpr double stage_width = 1280, stage_height = 720;

std::string box_text(const Box& b) {
    std::ostringstream s;
    s << static_cast<int>(b.x) << "," << static_cast<int>(b.y) << " " << static_cast<int>(b.width) << "x"
      << static_cast<int>(b.height);
    return s.str();
}

bool on_stage(const Box& b) {
    constexpr double slack = 0.5;
    return b.x >= -slack && b.y >= -slack && b.x + b.width <= stage_width + slack &&
           b.y + b.height <= stage_height + slack;
}

// What a finger aims at: a player's play control, any other control as a whole.
Box target_box(const Instance& control) {
    if (control.kind() != InstanceKind::Video) return control.stage_bounds();
    return control.stage_matrix().apply(video_skin_layout(control.symbol().video).play);
}

bool reached(const Driver& driver, const Instance& control) {
    if (control.kind() != InstanceKind::Video) return driver.reachable_point(control).has_value();
    Box play = target_box(control);
    Instance* hit = const_cast<Driver&>(driver).stage().hit_control({play.x + play.width / 2, play.y + play.height / 2});
    return hit == &control;
}

// Each finding as "slide 3: Symbol6_30/drag_1: what"; those first seen after the clicks or the
// drops say so.
struct Findings {
    std::vector<std::string> list;
    std::set<std::string> seen;
    void add(const SlideVisit& visit, const std::string& what) {
        const std::string where = "slide " + std::to_string(visit.slide) + ": ";
        const char* when = visit.after == VisitAfter::clicks   ? "(after its clicks) "
                           : visit.after == VisitAfter::a_drop ? "(after a drop) "
                           : visit.after == VisitAfter::drops  ? "(after its drops) "
                                                               : "";
        if (seen.insert(where + what).second) list.push_back(where + when + what);
    }
};

std::string joined(const std::set<std::string>& names) {
    std::string all;
    for (const std::string& n : names) all += " " + n;
    return all;
}

void check_slide(const SlideVisit& visit, Findings& findings) {
    for (Instance* control : shown_controls(visit.driver, visit.lesson)) {
        const std::string name = name_below(visit.lesson, *control) + ": ";
        const Box box = control->stage_bounds();
        if (!on_stage(box)) findings.add(visit, name + "off the stage at " + box_text(box));
        if (!reached(visit.driver, *control)) findings.add(visit, name + "covered, no pointer reaches it");
        const Box target = target_box(*control);
        if (std::min(target.width, target.height) < smallest_target - 0.5)
            findings.add(visit, name + "target under 64 px: " + box_text(target));
    }
    if (visit.started_by_themselves.size() > 1)
        findings.add(visit, std::to_string(visit.started_by_themselves.size()) +
                                " players start with sound by themselves:" + joined(visit.started_by_themselves));
    for (const std::string& item : visit.drops_not_taken) findings.add(visit, item);
    if (!visit.heard_together.empty())
        findings.add(visit, "players heard at once after drops:" + joined(visit.heard_together));
}

class CourseCheck : public ::testing::TestWithParam<std::string> {};

TEST_P(CourseCheck, EverySlideFitsTheStageAndEveryTargetIsReachableAndLargeWithOneVoiceAtATimeBeforeAndAfterItsDrops) {
    Findings findings;
    std::string error;
    int visits = 0;
    ASSERT_TRUE(walk_lesson(GetParam(),
                            [&](const SlideVisit& visit) {
                                if (visit.after != VisitAfter::a_drop) ++visits;
                                check_slide(visit, findings);
                            },
                            &error))
        << error;
    EXPECT_EQ(visits, 3 * lessons::slide_row(GetParam())->slides());
    std::string list;
    for (const std::string& f : findings.list) list += "\n  " + GetParam() + " " + f;
    EXPECT_TRUE(findings.list.empty()) << findings.list.size() << " findings:" << list;
}

std::vector<std::string> lesson_movies() {
    std::vector<std::string> movies;
    for (const lessons::SlideRow& row : lessons::slide_table()) movies.push_back(row.movie);
    return movies;
}

INSTANTIATE_TEST_SUITE_P(Lessons, CourseCheck, ::testing::ValuesIn(lesson_movies()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace abc::test
