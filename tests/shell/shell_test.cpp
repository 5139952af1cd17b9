// The course shell through the headless driver with real clicks: the screens, the unit table,
// the loader clips of the lesson pages, and stop all sounds on every screen entry.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/course.h"
#include "shell/loader_clip.h"
#include "shell/unit_table.h"
#include "tests/support/test_movies.h"

namespace abc::test {
namespace {

using shell::unit_button;
using shell::unit_count;
using shell::unit_record;
using shell::UnitRecord;

// The real main movie and media movies, and for each lesson a small stand-in movie whose root
// counts its frame 1 actions.
class ShellTest : public ::testing::Test {
protected:
    // Writes no lesson movie, so a lesson button finds no file to load unless the test calls
    // write_lesson or write_all_lessons.
    void SetUp() override {
        register_course(app.registry);
        for (const Movie& m : course_movies())
            if (m.name == "main" || m.name == "in_ani" || m.name == "logo") write_movie(app.folder, m);
    }
    // Puts the movie's file and its root's behaviour in place under the same name. The twenty
    // frames leave room for the test that plays a lesson on to frame 7.
    void write_lesson(const std::string& name) {
        Movie lesson;
        lesson.name = name;
        lesson.root = clip("root", 20, "stand_in_root", {box_art(200, 200, 100, 100)});
        write_movie(app.folder, lesson);
        app.registry.add(name, "stand_in_root", [this, name](Instance& root) {
            // The count sits in the frame 1 action, not in the factory around it, so a lesson
            // counts as started only when its root runs that frame. A second load of the same
            // lesson adds one more.
            root.set_frame_action(1, [this, name] { ++lesson_starts[name]; });
            return std::make_unique<Script>();
        });
    }
    void write_all_lessons() {
        for (int u = 1; u <= unit_count; ++u) {
            write_lesson(unit_record(u).lessons_1_3.lesson_movie);
            write_lesson(unit_record(u).lessons_4_6.lesson_movie);
        }
    }
    // Can be called again within a test: the new driver replaces the old one, so instances taken
    // from the earlier stage must not be used afterwards. The check is an EXPECT because ASSERT
    // macros need a function that returns void.
    Driver& start() {
        app.driver = std::make_unique<Driver>(app.folder.path(), app.registry);
        std::string error;
        EXPECT_TRUE(app->open("main", &error)) << error;
        return *app;
    }
    Instance& root() { return *app->stage().root(); }
    // False for a child that is hidden and also for one that is not on the stage at all. A test
    // that must tell the two apart looks the child up and compares with nullptr.
    bool shown(const std::string& name) {
        Instance* i = root().child(name);
        return i && i->visible();
    }
    // Exactly one handler, so a button armed again on a later visit without losing its first
    // handler fails here. Visibility plays no part: a hidden button can be armed.
    bool armed(const std::string& name) {
        Instance* i = root().child(name);
        return i && i->handler_count(PointerEvent::Click) == 1;
    }
    // Clicks and lets the shell play to its screen.
    void go(const std::string& button) {
        // A failed ASSERT leaves only this helper; the test that called it runs on, and its next
        // checks then report the wrong frame.
        ASSERT_TRUE(app->click(button)) << button << " cannot be clicked on frame " << root().current_frame();
        app->tick(8);
    }
    // Sums over all recorded events, so a test about one screen change takes the count before it
    // and expects one more after it.
    std::size_t stop_alls() {
        std::size_t count = 0;
        for (const auto& e : app->sound().events()) count += e.kind == RecordingSound::Kind::StopAll;
        return count;
    }
    // The loader object of the lesson page on screen, if any.
    Instance* lesson_loader() {
        // rfind from position 0 matches only at the start of the path, which leaves out the
        // intro's loader with its "in_ani.movie.json". The loader is found by its path alone, so
        // its loaded_root() can still be null.
        for (Instance* i : app->stage().instances())
            if (i->kind() == InstanceKind::Loader && i->load_path().rfind("Unit_", 0) == 0) return i;
        return nullptr;
    }

    TestApp app;
    // Reading a lesson that never started through operator[] creates its entry with 0, so tests
    // can compare with 0 directly.
    std::map<std::string, int> lesson_starts;
};

TEST_F(ShellTest, TheIntroScreenOffersOnlySkip) {
    start();
    EXPECT_EQ(root().current_frame(), 1);
    EXPECT_EQ(stop_alls(), 1u);
    for (int u = 1; u <= unit_count; ++u) EXPECT_FALSE(shown(unit_button(u))) << u;
    EXPECT_FALSE(shown("lessBtn_1_1"));
    EXPECT_FALSE(shown("lessBtn_1_2"));
    EXPECT_FALSE(shown("home"));
    EXPECT_FALSE(app->click("uBtn_1"));
    EXPECT_TRUE(armed("skip"));
    // The intro animation plays in its loader clip and stops on its last frame.
    app->wait_for_loads();
    Instance* intro = nullptr;
    for (Instance* i : app->stage().instances())
        if (i->kind() == InstanceKind::Loader && i->load_path() == "in_ani.movie.json") intro = i->loaded_root();
    ASSERT_NE(intro, nullptr);
    // More ticks than the 661 frames of the intro, so an animation that ran past its end or began
    // again would be on another frame by now.
    app->tick(700);
    EXPECT_EQ(intro->current_frame(), 661);
    EXPECT_EQ(root().current_frame(), 1);
}

TEST_F(ShellTest, SkipOpensTheUnitMenu) {
    start();
    go("skip");
    EXPECT_EQ(root().current_frame(), 10);
    // One for the intro at the start and one for the menu.
    EXPECT_EQ(stop_alls(), 2u);
    for (int u = 1; u <= unit_count; ++u) {
        EXPECT_TRUE(shown(unit_button(u))) << u;
        EXPECT_TRUE(armed(unit_button(u))) << u;
    }
    EXPECT_TRUE(shown("in_start"));
    EXPECT_TRUE(armed("in_start"));
    EXPECT_FALSE(shown("lessBtn_1_1"));
    // On stage but hidden: the button's span in the main movie covers frames 5 to 24, so it
    // already exists on the menu's frame 10 and has its handler before its page opens.
    EXPECT_TRUE(armed("lessBtn_1_1"));
    EXPECT_FALSE(shown("home"));
    // in_start brings the intro back.
    go("in_start");
    EXPECT_EQ(root().current_frame(), 1);
    EXPECT_FALSE(shown("uBtn_5"));
    EXPECT_TRUE(app->click("skip"));
}

TEST_F(ShellTest, ADoubleClickOnSkipShowsTheUnitMenuAndOpensNoUnit) {
    // The second click of a double click comes a few ticks after the first, before or after
    // the menu has armed its buttons.
    for (int ticks_between : {0, 1, 2, 3, 5, 8, 12}) {
        SCOPED_TRACE("ticks between the clicks: " + std::to_string(ticks_between));
        start();
        // Taken before the first click, while Skip is known to be on the stage; the scan at the
        // end needs the box after the screen has changed.
        Box skip = root().child("skip")->stage_bounds();
        auto spot = app->reachable_point("skip");
        ASSERT_TRUE(spot);
        app->click_at(*spot);
        app->tick(ticks_between);
        // Clicks by position and not by name, so it reaches whatever lies there at that moment:
        // Skip, nothing, or a control of the menu.
        app->click_at(*spot);
        app->tick(8);
        EXPECT_EQ(root().current_frame(), 10);
        EXPECT_TRUE(shown(unit_button(30)));
        // Nowhere on the spot Skip took does the menu have a control.
        for (double x = skip.x; x < skip.x + skip.width; x += 8)
            for (double y = skip.y; y < skip.y + skip.height; y += 8)
                EXPECT_EQ(app->stage().hit_control({x, y}), nullptr) << x << "," << y;
    }
}

TEST_F(ShellTest, EveryUnitButtonOpensItsPageAndItsHomeButtonLeadsBack) {
    start();
    go("skip");
    for (int u = 1; u <= unit_count; ++u) {
        SCOPED_TRACE("unit " + std::to_string(u));
        const UnitRecord& r = unit_record(u);
        std::size_t before = stop_alls();
        go(unit_button(u));
        EXPECT_EQ(root().current_frame(), r.unit_page.screen_frame);
        EXPECT_EQ(stop_alls(), before + 1);
        EXPECT_TRUE(shown(r.lesson_button_1));
        EXPECT_TRUE(shown(r.lesson_button_2));
        for (int other = 1; other <= unit_count; ++other) {
            EXPECT_FALSE(shown(unit_button(other)));
            if (other != u) {
                // The other units' lesson buttons must be off the stage, not just hidden. The unit
                // buttons above are only hidden, as their span runs to the movie's last frame.
                EXPECT_EQ(root().child("lessBtn_" + std::to_string(other) + "_1"), nullptr);
            }
        }
        EXPECT_FALSE(shown("in_start"));
        go(r.unit_page.home_button);
        EXPECT_EQ(root().current_frame(), 10);
    }
}

TEST_F(ShellTest, EveryLessonButtonLoadsItsLessonAndItsHomeButtonReturnsToTheUnitPage) {
    write_all_lessons();
    start();
    go("skip");
    for (int u = 1; u <= unit_count; ++u) {
        const UnitRecord& r = unit_record(u);
        go(unit_button(u));
        for (int half : {1, 2}) {
            const shell::ShellPage& page = half == 1 ? r.lessons_1_3 : r.lessons_4_6;
            SCOPED_TRACE(page.label);
            std::size_t before = stop_alls();
            go(half == 1 ? r.lesson_button_1 : r.lesson_button_2);
            EXPECT_EQ(root().current_frame(), page.screen_frame);
            EXPECT_EQ(stop_alls(), before + 1);
            EXPECT_FALSE(shown(r.lesson_button_1));
            EXPECT_FALSE(shown(r.lesson_button_2));
            EXPECT_FALSE(shown(unit_button(u)));
            EXPECT_TRUE(shown("home"));
            ASSERT_NE(lesson_loader(), nullptr);
            EXPECT_EQ(lesson_loader()->load_path(), page.lesson_movie + ".movie.json");
            EXPECT_EQ(lesson_loader()->parent()->symbol().class_name, shell::lesson_loader_class(u, half).class_name);
            app->wait_for_loads();
            // Each lesson is visited once in this test, so a count of 2 would mean that one visit
            // started it twice.
            EXPECT_EQ(lesson_starts[page.lesson_movie], 1);
            go(page.home_button);
            EXPECT_EQ(root().current_frame(), r.unit_page.screen_frame);
            // Leaving the page must take the loader off the stage, not merely hide it, since
            // lesson_loader() also finds loaders that are not visible.
            EXPECT_EQ(lesson_loader(), nullptr);
            EXPECT_TRUE(shown(r.lesson_button_1));
        }
        go(r.unit_page.home_button);
    }
}

// Goes round the same screens three times, because a handler added on each entry would show up
// only on a return: armed() would find two, and one click would jump twice.
TEST_F(ShellTest, ButtonsMakeOneJumpAfterAnyNumberOfReturns) {
    write_all_lessons();
    start();
    go("skip");
    for (int round = 0; round < 3; ++round) {
        go("uBtn_1");
        EXPECT_TRUE(shown("lessBtn_1_1"));
        for (const char* button : {"lessBtn_1_1", "lessBtn_1_2", "home_home"})
            EXPECT_TRUE(armed(button)) << button << " in round " << round;
        go("lessBtn_1_1");
        EXPECT_EQ(root().current_frame(), 18);
        app->wait_for_loads();
        go("home_1");
        go("lessBtn_1_2");
        EXPECT_EQ(root().current_frame(), 24);
        go("home_2");
        EXPECT_EQ(root().current_frame(), 11);
        go("home_home");
        EXPECT_EQ(root().current_frame(), 10);
        go("uBtn_2");
        // Not the instance checked on unit 1's page: home_home is on stage on frame 11 and then
        // again from 25 to 30, so it needs arming anew here.
        EXPECT_TRUE(armed("home_home"));
        go("lessBtn_2_2");
        go("home_4");
        EXPECT_TRUE(armed("lessBtn_2_2"));
        go("home_home");
        EXPECT_EQ(root().current_frame(), 10);
    }
    // One start for each round: a return to the page loads the lesson afresh and does not keep the
    // one from the last visit.
    EXPECT_EQ(lesson_starts["Unit_1_1_3"], 3);
}

TEST_F(ShellTest, HomeNeverAnswers) {
    write_all_lessons();
    start();
    go("skip");
    go("uBtn_3");
    go("lessBtn_3_1");
    EXPECT_TRUE(shown("home"));
    EXPECT_FALSE(app->reachable_point("home"));
    Instance* home = root().child("home");
    Box box = home->stage_bounds();
    // Clicks the middle of the box by position, since the button offers no reachable point for a
    // click by name.
    app->click_at({box.x + box.width / 2, box.y + box.height / 2});
    app->tick(8);
    EXPECT_EQ(root().current_frame(), unit_record(3).lessons_1_3.screen_frame);
    EXPECT_EQ(home->handler_count(PointerEvent::Click), 0u);
}

TEST_F(ShellTest, AMissingLessonLeavesThePageWorkingAndTheNextVisitTriesAgain) {
    start();
    go("skip");
    go("uBtn_7");
    go("lessBtn_7_2");
    app->wait_for_loads();
    ASSERT_NE(lesson_loader(), nullptr);
    // The loader stays on the page and keeps its path, but has no root. That is how a failed load
    // looks to the shell.
    EXPECT_EQ(lesson_loader()->loaded_root(), nullptr);
    EXPECT_NE(lesson_loader()->parent()->child("loader_1"), nullptr);
    go("home_307_2");
    EXPECT_EQ(root().current_frame(), unit_record(7).unit_page.screen_frame);
    // The file and its behaviour appear while the driver is already running, so the start counted
    // below needs a second read and not a remembered failure.
    write_lesson("Unit_7_4_6");
    go("lessBtn_7_2");
    app->wait_for_loads();
    EXPECT_EQ(lesson_starts["Unit_7_4_6"], 1);
}

TEST_F(ShellTest, ALessonLeftBeforeItArrivesShowsNowhereAndEachVisitStartsAfresh) {
    write_all_lessons();
    start();
    go("skip");
    go("uBtn_10");
    // Plain clicks without go(), so no tick passes between entering the page and leaving it, and
    // the lesson has no chance to be attached.
    ASSERT_TRUE(app->click("lessBtn_10_2"));
    ASSERT_TRUE(app->click("home_3010_2"));
    app->wait_for_loads();
    // The read may well finish after the page is gone; these ticks give a late lesson the chance
    // to turn up, which the next two checks rule out.
    app->tick(3);
    EXPECT_EQ(lesson_starts["Unit_10_4_6"], 0);
    EXPECT_EQ(lesson_loader(), nullptr);

    ASSERT_TRUE(app->click("lessBtn_10_2"));
    app->wait_for_loads();
    EXPECT_EQ(lesson_loader()->loaded_root()->current_frame(), 1);
    app->tick(6);
    // Frame 1 plus six ticks. Moving off frame 1 matters for the second visit: a lesson that was
    // kept would carry on from a later frame and not show frame 1 again.
    EXPECT_EQ(lesson_loader()->loaded_root()->current_frame(), 7);
    go("home_3010_2");
    ASSERT_TRUE(app->click("lessBtn_10_2"));
    app->tick();
    EXPECT_EQ(lesson_loader()->loaded_root()->current_frame(), 1);
    EXPECT_EQ(lesson_starts["Unit_10_4_6"], 2);
}

TEST(MainMovieFile, HoldsTheScreensLabelsAndButtonsTheShellNames) {
    Movie written;
    for (Movie& m : course_movies())
        if (m.name == "main") written = m;
    // Goes through the written form and back, so the checks below see what a reader of the file
    // gets, not the movie as it was built.
    MovieReadResult read = parse_movie(serialize_movie(written), "main");
    ASSERT_TRUE(read.movie) << read.message();
    const Symbol& root = read.movie->root;
    EXPECT_EQ(root.frame_count, 546);
    EXPECT_EQ(root.labels.size(), 92u);
    EXPECT_EQ(root.frame_of("start"), 5);
    EXPECT_EQ(root.frame_of("u_1"), 11);
    std::set<std::string> buttons;
    std::map<std::string, std::vector<std::pair<int, int>>> spans;
    for (const Placement& p : root.placements) {
        const Symbol* symbol = read.movie->symbol(p.symbol);
        ASSERT_NE(symbol, nullptr);
        // A set, so a button placed in several spans under one name counts once.
        if (symbol->kind == SymbolKind::Button) buttons.insert(p.name);
        // Spans are kept in the order of the placements, and the comparisons below depend on that
        // order as well as on the frames.
        spans[p.name].push_back({p.first_frame, p.last_frame});
    }
    EXPECT_EQ(buttons.size(), 182u);
    for (int u = 1; u <= unit_count; ++u) {
        const UnitRecord& r = unit_record(u);
        EXPECT_EQ(root.frame_of(r.unit_page.label), r.unit_page.screen_frame);
        EXPECT_EQ(root.frame_of(r.lessons_1_3.label), r.lessons_1_3.screen_frame);
        EXPECT_EQ(root.frame_of(r.lessons_4_6.label), r.lessons_4_6.screen_frame);
        for (const std::string* name : {&r.lesson_button_1, &r.lesson_button_2, &r.unit_page.home_button,
                                        &r.lessons_1_3.home_button, &r.lessons_4_6.home_button})
            EXPECT_TRUE(buttons.count(*name)) << *name;
        // Each unit button is one instance from the menu's opening on, so its arming holds.
        EXPECT_EQ(spans[unit_button(u)], (std::vector<std::pair<int, int>>{{1, 1}, {5, 546}}));
    }
    // The span reaches frame 24, the second lesson page of unit 1, so on both lesson pages the
    // button is still on the stage and the shell has to hide it.
    EXPECT_EQ(spans["lessBtn_1_1"], (std::vector<std::pair<int, int>>{{1, 1}, {5, 24}}));
    EXPECT_EQ(spans["home_home"], (std::vector<std::pair<int, int>>{{11, 11}, {25, 30}}));
    // The clip leaves after frame 18, the page's screen frame, so the next lesson page on frame 24
    // cannot still be holding the lesson of this one.
    EXPECT_EQ(spans["loader_u_1_p_1"], (std::vector<std::pair<int, int>>{{12, 18}}));
}

TEST(LoaderClips, TheTableHoldsSixtySevenClassesEachBoundToItsMovie) {
    BehaviourRegistry registry;
    register_course(registry);
    const auto& classes = shell::loader_clip_classes();
    ASSERT_EQ(classes.size(), 67u);
    int without_loader_1 = 0;
    for (const auto& c : classes) {
        // The registry is asked for the pair of movie and class name, so a class bound under the
        // wrong movie fails even if its name is right.
        EXPECT_NE(registry.find(c.movie, c.class_name), nullptr) << c.class_name;
        without_loader_1 += !c.has_loader_1;
    }
    EXPECT_EQ(without_loader_1, 5);
    EXPECT_EQ(shell::lesson_loader_class(6, 1).class_name, "loade_6_1_21");
    EXPECT_EQ(shell::lesson_loader_class(30, 2).class_name, "loade_30_2_70");
    EXPECT_EQ(shell::loader_class_named("con_loader_6_22").loads, "butterfly_8_3");
}

}  // namespace
}  // namespace abc::test
