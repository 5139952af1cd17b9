// Pointer input: press, release, click, roll-over and roll-out of whole controls, stage-wide
// listeners, handler identity and order, hidden instances, cursors, dragging and overlap.
#include <gtest/gtest.h>

#include "tests/support/test_movies.h"

namespace abc::test {
namespace {

using Entries = std::vector<std::string>;

// The stage: a clip "card" at (100, 100) made of two touching parts (0..100 and 100..200 wide),
// a button proper "btn" at (400, 100), a clip "cover" over the right half of "under" at (700,100),
// and a hidden-able clip "box" holding "inner" at (100, 400).
class PointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Movie movie;
        movie.root = clip("root", 1);
        movie.root.placements = {place("card", "card", 1, 1, 100, 100, 1), place("btn", "btn", 1, 1, 400, 100, 2),
                                 place("under", "plain", 1, 1, 700, 100, 3), place("cover", "plain", 1, 1, 750, 100, 4),
                                 place("box", "box", 1, 1, 100, 400, 5)};
        add_symbol(movie, clip("card", 1, "", {box_art(0, 0, 100, 100), box_art(100, 0, 100, 100)}));
        add_symbol(movie, button("btn"));
        add_symbol(movie, clip("plain", 1, "", {box_art(0, 0, 100, 100)}));
        Symbol box = clip("box", 1);
        box.placements = {place("inner", "plain", 1, 1, 0, 0)};
        add_symbol(movie, box);
        app.start(movie);
    }
    Instance& at(const char* path) { return *app->find(path); }
    void record(const char* path, PointerEvent event, const char* what) {
        at(path).attach(event, {this, what}, [this, what] { log.push_back(what); });
    }
    Stage& stage() { return app->stage(); }

    TestApp app;
    Entries log;
};

TEST_F(PointerTest, ClickIsPressAndReleaseOnTheSameControl) {
    record("card", PointerEvent::Press, "press");
    record("card", PointerEvent::Release, "release");
    record("card", PointerEvent::Click, "click");
    ASSERT_TRUE(app->click("card"));
    EXPECT_EQ(log, (Entries{"press", "release", "click"}));
    log.clear();
    // Pressed on the card, released elsewhere: no click.
    stage().pointer_press({150, 150});
    EXPECT_EQ(stage().pressed(), &at("card"));
    EXPECT_EQ(stage().pressed()->name(), "card");
    stage().pointer_release({600, 600});
    EXPECT_EQ(log, (Entries{"press"}));
    EXPECT_EQ(stage().pressed(), nullptr);
}

// A press on one control released on another clicks neither: the press goes to the first, the
// release to the second, and the roll-out and roll-over in between go to each as the pointer
// leaves and comes. Held down, a button proper shows its down look only while the pointer is on it.
TEST_F(PointerTest, APressReleasedOnAnotherControlClicksNeither) {
    for (const char* control : {"card", "btn"}) {
        const std::string name = control;
        for (auto [event, what] : {std::pair{PointerEvent::Press, " press"}, std::pair{PointerEvent::Release, " release"},
                                   std::pair{PointerEvent::Click, " click"}, std::pair{PointerEvent::Over, " over"},
                                   std::pair{PointerEvent::Out, " out"}}) {
            const std::string entry = name + what;
            at(control).attach(event, {this, entry}, [this, entry] { log.push_back(entry); });
        }
    }
    const Point on_card{150, 150}, on_button{450, 140};

    stage().pointer_move(on_card);
    stage().pointer_press(on_card);
    stage().pointer_move(on_button);
    EXPECT_EQ(stage().pressed(), &at("card"));
    EXPECT_EQ(at("btn").button_state(), Instance::ButtonState::Over) << "the press belongs to the card";
    stage().pointer_release(on_button);
    EXPECT_EQ(log, (Entries{"card over", "card press", "card out", "btn over", "btn release"}));
    EXPECT_EQ(stage().pressed(), nullptr);

    log.clear();
    stage().pointer_press(on_button);
    EXPECT_EQ(at("btn").button_state(), Instance::ButtonState::Down);
    stage().pointer_move(on_card);
    EXPECT_EQ(at("btn").button_state(), Instance::ButtonState::Up);
    stage().pointer_release(on_card);
    EXPECT_EQ(log, (Entries{"btn press", "btn out", "card over", "card release"}));
    EXPECT_EQ(at("btn").button_state(), Instance::ButtonState::Up);

    // Neither keeps anything of the broken click: the next press and release on one control is a click.
    log.clear();
    stage().pointer_press(on_card);
    stage().pointer_release(on_card);
    EXPECT_EQ(log, (Entries{"card press", "card release", "card click"}));
}

TEST_F(PointerTest, OverAndOutConcernTheControlAsAWhole) {
    record("card", PointerEvent::Over, "over");
    record("card", PointerEvent::Out, "out");
    stage().pointer_move({150, 150});
    stage().pointer_move({250, 150});  // onto the other part of the same control
    stage().pointer_move({120, 120});
    EXPECT_EQ(log, (Entries{"over"}));
    stage().pointer_move({50, 50});
    EXPECT_EQ(log, (Entries{"over", "out"}));
    for (int i = 0; i < 3; ++i) {
        stage().pointer_move({150, 150});
        stage().pointer_move({600, 600});
    }
    EXPECT_EQ(log, (Entries{"over", "out", "over", "out", "over", "out", "over", "out"}));
}

TEST_F(PointerTest, HandlersHaveIdentityAndRunInAttachOrder) {
    int first = 0;
    at("card").attach(PointerEvent::Click, {this, "first"}, [&] { log.push_back("first"), ++first; });
    at("card").attach(PointerEvent::Click, {this, "first"}, [&] { log.push_back("first again"); });
    at("card").attach(PointerEvent::Click, {this, "second"}, [&] { log.push_back("second"); });
    int other_owner = 0;
    at("card").attach(PointerEvent::Click, {&other_owner, "first"}, [&] { log.push_back("other owner"); });
    app->click("card");
    EXPECT_EQ(log, (Entries{"first", "second", "other owner"}));
    EXPECT_TRUE(at("card").has_handler(PointerEvent::Click, {this, "first"}));
    EXPECT_FALSE(at("card").has_handler(PointerEvent::Press, {this, "first"}));
}

TEST_F(PointerTest, StageListenersGetStagePositions) {
    std::vector<std::pair<std::string, Point>> seen;
    for (auto [event, name] : {std::pair{StageEvent::Press, "press"}, std::pair{StageEvent::Move, "move"},
                               std::pair{StageEvent::Release, "release"}})
        stage().add_stage_listener(at("card"), event, {this, name}, [&seen, name = std::string(name)](Point p) {
            seen.push_back({name, p});
        });
    stage().add_stage_listener(at("card"), StageEvent::Move, {this, "move"}, [&](Point) { seen.push_back({"twice", {}}); });
    stage().pointer_press({10, 20});
    stage().pointer_move({30, 40});
    stage().pointer_release({50, 60});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, "press");
    EXPECT_EQ(seen[1].first, "move");
    EXPECT_EQ(seen[1].second.x, 30);
    EXPECT_EQ(seen[2].first, "release");
    EXPECT_EQ(seen[2].second.y, 60);
    EXPECT_FALSE(stage().take_redraw_request());
    stage().add_stage_listener(at("card"), StageEvent::Move, {this, "draw"}, [this](Point) { stage().request_redraw(); });
    stage().pointer_move({70, 80});
    EXPECT_TRUE(stage().take_redraw_request());
    EXPECT_FALSE(stage().take_redraw_request());
}

// A listener goes with the instance it belongs to: visit after visit of a clip that listens, the
// stage holds the listeners of the clip on the display only.
TEST(StageListeners, GoWithTheInstanceTheyBelongTo) {
    TestApp app;
    Movie movie;
    movie.root = clip("root", 2);
    movie.root.placements = {place("pad", "plain", 1, 1), place("keeper", "plain", 1, 2)};
    add_symbol(movie, clip("plain", 1, "", {box_art(0, 0, 100, 100)}));
    Stage& stage = app.start(movie).stage();
    Instance& root = *stage.root();
    root.stop();
    int heard = 0, kept = 0;
    stage.add_stage_listener(*app->find("keeper"), StageEvent::Move, {&kept, "keeper"}, [&](Point) { ++kept; });
    for (int visit = 0; visit < 50; ++visit) {
        Instance* pad = app->find("pad");
        ASSERT_NE(pad, nullptr);
        for (StageEvent event : {StageEvent::Press, StageEvent::Move, StageEvent::Release})
            stage.add_stage_listener(*pad, event, {&heard, "pad"}, [&](Point) { ++heard; });
        EXPECT_EQ(stage.stage_listener_count(), 4u);
        root.goto_and_stop(2);
        EXPECT_EQ(stage.stage_listener_count(), 1u) << "visit " << visit;
        // One that left gets none.
        stage.add_stage_listener(*pad, StageEvent::Move, {&heard, "late"}, [&](Point) { ++heard; });
        EXPECT_EQ(stage.stage_listener_count(), 1u);
        heard = 0;
        stage.pointer_move({10, 10});
        EXPECT_EQ(heard, 0);
        root.goto_and_stop(1);
        stage.pointer_move({20, 20});
        EXPECT_EQ(heard, 0) << "a pad placed anew listens only once it asks";
    }
    EXPECT_EQ(kept, 100);
}

TEST_F(PointerTest, HiddenInstancesAndTheirInsidesTakeNoPointer) {
    record("inner", PointerEvent::Click, "inner");
    ASSERT_TRUE(app->click("inner"));
    at("box").set_visible(false);
    EXPECT_FALSE(app->click("inner"));
    app->click_at({150, 450});
    EXPECT_EQ(log, (Entries{"inner"}));
    EXPECT_EQ(stage().hit_control({150, 450}), nullptr);
}

TEST_F(PointerTest, AControlCoveredByAnotherIsReachedOnlyWhereItShows) {
    record("under", PointerEvent::Click, "under");
    auto p = app->reachable_point("under");
    ASSERT_TRUE(p);
    EXPECT_LT(p->x, 750);  // only its left half shows
    at("cover").set_position(700, 100);
    EXPECT_FALSE(app->click("under"));
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerTest, ButtonsShowTheHandAndTheirLooks) {
    stage().pointer_move({450, 140});
    EXPECT_EQ(stage().cursor(), Cursor::Hand);
    EXPECT_EQ(at("btn").button_state(), Instance::ButtonState::Over);
    stage().pointer_press({450, 140});
    EXPECT_EQ(at("btn").button_state(), Instance::ButtonState::Down);
    EXPECT_EQ(at("btn").art().data(), at("btn").symbol().looks.down.data());
    stage().pointer_release({450, 140});
    stage().pointer_move({1000, 600});
    EXPECT_EQ(at("btn").button_state(), Instance::ButtonState::Up);
    EXPECT_EQ(stage().cursor(), Cursor::Arrow);

    // A clip with a handler keeps the arrow until code turns the hand on.
    record("card", PointerEvent::Click, "card");
    stage().pointer_move({150, 150});
    EXPECT_EQ(stage().cursor(), Cursor::Arrow);
    at("card").set_hand_cursor(true);
    EXPECT_EQ(stage().cursor(), Cursor::Hand);
}

TEST_F(PointerTest, DraggingKeepsTheOffsetAndOverlapUsesStageBoxes) {
    Instance& card = at("card");
    EXPECT_FALSE(card.overlaps(at("btn")));
    stage().pointer_move({110, 120});
    stage().pointer_press({110, 120});
    card.start_drag();
    stage().pointer_move({360, 130});
    EXPECT_DOUBLE_EQ(card.x(), 350);
    EXPECT_DOUBLE_EQ(card.y(), 110);
    EXPECT_TRUE(card.overlaps(at("btn")));
    card.stop_drag();
    stage().pointer_release({360, 130});
    stage().pointer_move({800, 500});
    EXPECT_DOUBLE_EQ(card.x(), 350);
}

}  // namespace
}  // namespace abc::test
