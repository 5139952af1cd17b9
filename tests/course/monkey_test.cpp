// The whole course under a monkey and under a soak, on the built application folder with the
// real video players, through the headless driver and the real hit test.
//
// The monkey walks into all 60 lessons by the shell's buttons, in an order drawn from its seed,
// and in each it clicks controls, clicks anywhere, drags, moves and lets frames pass, all drawn
// from its seed, so a run repeats exactly. No frame (a tick and its drawing) and no pointer event
// may work longer than a quarter of a second. ABC_MONKEY_SEED and ABC_MONKEY_EVENTS choose the run;
// the sanitizer build makes more events by default. tools/monkey.sh runs a long one.
//
// The soak shows every slide of every lesson, rounds over, and clicks every control on it; under
// LeakSanitizer nothing it leaves may be unreachable. ABC_SOAK_ROUNDS chooses the rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <cairo.h>
#include <time.h>

#include "app/course.h"
#include "lessons/slide_player.h"
#include "lessons/slide_table.h"
#include "platform/driver.h"
#include "platform/video_player.h"
#include "shell/unit_table.h"

#ifndef ABC_MONKEY_EVENTS
#define ABC_MONKEY_EVENTS 1500
#endif
#ifndef ABC_SOAK_ROUNDS
#define ABC_SOAK_ROUNDS 1
#endif

extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace abc::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
// The longest a frame or a pointer event may work. It is the main thread's own time that is
// measured, as the machine may be busy with other work; a frame that waits on something (a
// file that never opens) is caught by the time that passes, with room for a busy machine.
constexpr milliseconds longest_work{250};
constexpr milliseconds longest_wait{2000};

milliseconds thread_time() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return milliseconds{now.tv_sec * 1000 + now.tv_nsec / 1000000};
}
// Frames are drawn smaller than in the window and not all of them, to keep the run short.
constexpr double drawing_scale = 0.5;

long from_environment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

struct Lesson {
    int unit;
    int half;  // 1: lessons 1 to 3, 2: lessons 4 to 6
    const shell::ShellPage& page() const {
        const shell::UnitRecord& r = shell::unit_record(unit);
        return half == 1 ? r.lessons_1_3 : r.lessons_4_6;
    }
    const std::string& button() const {
        const shell::UnitRecord& r = shell::unit_record(unit);
        return half == 1 ? r.lesson_button_1 : r.lesson_button_2;
    }
};

std::vector<Lesson> all_lessons() {
    std::vector<Lesson> lessons;
    for (int u = 1; u <= shell::unit_count; ++u) lessons.insert(lessons.end(), {{u, 1}, {u, 2}});
    return lessons;
}

// Every page's home button: each leads one screen back, towards the unit menu.
std::set<std::string> home_buttons() {
    std::set<std::string> names;
    for (const shell::UnitRecord& r : shell::unit_table())
        for (const shell::ShellPage* page : {&r.unit_page, &r.lessons_1_3, &r.lessons_4_6})
            names.insert(page->home_button);
    return names;
}

// The course on a headless driver that draws every frame it ticks, each frame and each pointer
// event timed. `where` names what runs, for the message of one that takes too long.
class Course {
public:
    Course()
        : video_(ABC_APP_FOLDER, {.wait_for_pictures = true}),
          image_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 360)) {
        register_course(registry_);
        driver_ = std::make_unique<Driver>(ABC_APP_FOLDER, registry_, &video_);
        std::string error;
        EXPECT_TRUE(driver_->open("main", &error)) << error;
    }
    ~Course() {
        std::cerr << "most work in one frame or event: " << slowest_.count() << " ms, " << slowest_where_ << "\n";
        driver_.reset();
        cairo_surface_destroy(image_);
    }

    Driver& driver() { return *driver_; }
    Stage& stage() { return driver_->stage(); }
    bool too_slow() const { return too_slow_; }

    void frames(int n, const std::string& where) {
        for (int i = 0; i < n && !too_slow_; ++i)
            timed(where, [&] {
                driver_->tick();
                // Every fourth frame is drawn, when something on it changed, as the window would.
                const bool requested = stage().take_redraw_request();
                if ((stage().dirty() || requested) && stage().tick_count() % 4 == 0) {
                    renderer_.render(stage(), image_, drawing_scale, 0, 0);
                    stage().clear_dirty();
                }
            });
    }
    template <class Event>
    void timed(const std::string& where, Event event) {
        const Clock::time_point start = Clock::now();
        const milliseconds start_work = thread_time();
        event();
        const milliseconds work = thread_time() - start_work;
        const auto passed = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
        if (work > slowest_) slowest_ = work, slowest_where_ = where;
        if ((work > longest_work || passed > longest_wait) && !too_slow_) {
            too_slow_ = true;
            ADD_FAILURE() << where << " worked " << work.count() << " ms and took " << passed.count() << " ms";
        }
    }
    bool click(const Instance& target, const std::string& where) {
        std::optional<Point> p = driver_->reachable_point(target);
        if (p) timed(where, [&] { driver_->click_at(*p); });
        return p.has_value();
    }
    bool click(const std::string& name, const std::string& where) {
        Instance* target = driver_->find(name);
        return target && click(*target, where);
    }

    // The root of the lesson movie shown on the page, once it has arrived.
    Instance* lesson_root(const Lesson& lesson) const {
        const std::string file = movie_file_name(lesson.page().lesson_movie);
        for (Instance* i : driver_->stage().instances())
            if (i->kind() == InstanceKind::Loader && i->load_path() == file) return i->loaded_root();
        return nullptr;
    }

    // From wherever the shell stands to the lesson's page, by the buttons a child would click:
    // the lesson's button, else its unit's, else a home button or skip, a few frames apart.
    Instance* enter(const Lesson& lesson, const std::string& where) {
        static const std::set<std::string> homes = home_buttons();
        for (int step = 0; step < 8 && !too_slow_; ++step) {
            if (Instance* root = lesson_root(lesson)) return root;
            if (click(lesson.button(), where) || click(shell::unit_button(lesson.unit), where)) {
                frames(2, where);
                continue;
            }
            bool back = false;
            for (const std::string& home : homes)
                if ((back = click(home, where))) break;
            if (!back) click("skip", where);
            frames(12, where);
        }
        return lesson_root(lesson);
    }

    // The controls shown on the display that the hit test reaches.
    std::vector<Instance*> controls() const {
        std::vector<Instance*> found;
        for (Instance* i : driver_->stage().instances())
            if (i->is_control() && driver_->reachable_point(*i)) found.push_back(i);
        return found;
    }

private:
    BehaviourRegistry registry_;
    VideoPlayerBackend video_;
    std::unique_ptr<Driver> driver_;
    Renderer renderer_;
    cairo_surface_t* image_;
    bool too_slow_ = false;
    milliseconds slowest_{0};
    std::string slowest_where_;
};

// [SECTION] The monkey

enum class Act { ClickControl, ClickAnywhere, Drag, Move, Wait };
struct ActRow {
    Act act;
    const char* name;
    int weight;
};
constexpr ActRow acts[] = {
    {Act::ClickControl, "click on a control", 35}, {Act::ClickAnywhere, "click", 15}, {Act::Drag, "drag", 15},
    {Act::Move, "move", 15},                       {Act::Wait, "frames", 20},
};

class Monkey {
public:
    Monkey(Course& course, std::uint64_t seed) : course_(course), seed_(seed), random_(seed) {}

    void run(long events) {
        std::vector<Lesson> lessons = all_lessons();
        std::shuffle(lessons.begin(), lessons.end(), random_);
        std::vector<int> weights;
        for (const ActRow& row : acts) weights.push_back(row.weight);
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        long index = 0;
        for (std::size_t n = 0; n < lessons.size() && !course_.too_slow(); ++n) {
            const Lesson& lesson = lessons[n];
            const std::string movie = lesson.page().lesson_movie;
            // Printed as it goes: a sanitizer's report that ends the run follows the last line.
            std::cerr << "monkey seed " << seed_ << ": " << movie << " from event " << index << "\n";
            if (!course_.enter(lesson, where(index, "walking into " + movie))) {
                ADD_FAILURE() << "seed " << seed_ << ": the shell's buttons do not lead to " << movie;
                return;
            }
            const long until = events * static_cast<long>(n + 1) / static_cast<long>(lessons.size());
            for (; index < until && !course_.too_slow(); ++index) {
                const ActRow& row = acts[pick(random_)];
                act(row.act, where(index, row.name));
                course_.frames(draw(0, 2), where(index, "frames after it"));
            }
        }
    }

private:
    std::string where(long index, const std::string& what) const {
        return "seed " + std::to_string(seed_) + ", event " + std::to_string(index) + " (" + what + ")";
    }
    int draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    Point anywhere() {
        std::uniform_real_distribution<double> x(0, course_.stage().width()), y(0, course_.stage().height());
        double px = x(random_);
        return {px, y(random_)};
    }
    // A point on a control chosen at random, or anywhere when none is shown.
    Point on_a_control() {
        std::vector<Instance*> controls = course_.controls();
        if (controls.empty()) return anywhere();
        Instance* chosen = controls[static_cast<std::size_t>(draw(0, static_cast<int>(controls.size()) - 1))];
        return *course_.driver().reachable_point(*chosen);
    }

    void act(Act act, const std::string& where) {
        Driver& driver = course_.driver();
        switch (act) {
            case Act::ClickControl: {
                Point p = on_a_control();
                course_.timed(where, [&] { driver.click_at(p); });
                return;
            }
            case Act::ClickAnywhere: {
                Point p = anywhere();
                course_.timed(where, [&] { driver.click_at(p); });
                return;
            }
            case Act::Drag: {
                Point from = draw(0, 2) ? on_a_control() : anywhere(), to = anywhere();
                course_.timed(where, [&] {
                    driver.move_to(from);
                    driver.press_at(from);
                });
                const int steps = draw(2, 8);
                for (int s = 1; s <= steps; ++s) {
                    double t = double(s) / steps;
                    Point p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
                    course_.timed(where, [&] { driver.move_to(p); });
                    if (draw(0, 2) == 0) course_.frames(1, where);
                }
                course_.timed(where, [&] { driver.release_at(to); });
                return;
            }
            case Act::Move: {
                Point p = anywhere();
                course_.timed(where, [&] { driver.move_to(p); });
                return;
            }
            case Act::Wait: course_.frames(draw(1, 24), where); return;
        }
    }

    Course& course_;
    std::uint64_t seed_;
    std::mt19937_64 random_;
};

TEST(Monkey, ClicksDragsAndMovesThroughEveryLesson) {
    const auto seed = static_cast<std::uint64_t>(from_environment("ABC_MONKEY_SEED", 1));
    const long events = from_environment("ABC_MONKEY_EVENTS", ABC_MONKEY_EVENTS);
    Course course;
    Monkey(course, seed).run(events);
}

// [SECTION] The soak

// Clicks each control of the lesson's slide once, as the display stands after each click;
// the navigator and the pages' home buttons, which leave the slide, are not among them.
void click_every_control(Course& course, const std::string& where) {
    static const std::set<std::string> leaving = [] {
        std::set<std::string> names = home_buttons();
        names.insert({"nxt_btn", "pre_btn", "reloadBtn"});
        return names;
    }();
    std::set<std::string> clicked;
    for (int n = 0; n < 60 && !course.too_slow(); ++n) {
        Instance* next = nullptr;
        for (Instance* c : course.controls())
            if (!leaving.count(c->name()) && !clicked.count(c->path())) {
                next = c;
                break;
            }
        if (!next) return;
        clicked.insert(next->path());
        course.click(*next, where + ", " + next->path());
        course.frames(3, where);
    }
}

TEST(LeakSoak, EverySlideWithEveryControlClickedRoundsOver) {
    const long rounds = from_environment("ABC_SOAK_ROUNDS", ABC_SOAK_ROUNDS);
    {
        Course course;
        for (long round = 1; round <= rounds && !course.too_slow(); ++round)
            for (const Lesson& lesson : all_lessons()) {
                const std::string movie = lesson.page().lesson_movie;
                const std::string where = "round " + std::to_string(round) + ", " + movie;
                ASSERT_NE(course.enter(lesson, where), nullptr) << where << ": the shell's buttons do not lead there";
                const lessons::SlideRow& row = *lessons::slide_row(movie);
                for (int slide = 0; slide < row.slides() && !course.too_slow(); ++slide) {
                    const std::string at = where + ", slide " + std::to_string(slide);
                    course.frames(6, at);
                    click_every_control(course, at);
                    if (slide + 1 < row.slides()) {
                        // The slide's own clicks may have left the lesson: it is entered again.
                        if (!course.lesson_root(lesson)) {
                            ASSERT_NE(course.enter(lesson, at), nullptr);
                        }
                        EXPECT_TRUE(course.click("nxt_btn", at)) << at << ": next cannot be clicked";
                        Instance* shown = course.lesson_root(lesson);
                        auto* player = shown ? shown->behaviour_as<lessons::SlidePlayer>() : nullptr;
                        EXPECT_TRUE(player && player->slide_jamping == slide + 1) << at << ": the next slide is not shown";
                    }
                }
                // The last slide's way back, and replay.
                for (const char* control : {"pre_btn", "nxt_btn", "reloadBtn"}) {
                    course.click(control, where);
                    course.frames(2, where);
                }
            }
    }
    // The course is gone: what it allocated and nothing holds now is lost.
    if (__lsan_do_recoverable_leak_check) {
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    }
}

}  // namespace
}  // namespace abc::test
