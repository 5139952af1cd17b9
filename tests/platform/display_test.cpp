// The display tree: transforms, stage and local coordinates, bounds, stacking, the drawing
// layer, and the recording sound output that headless runs use.
#include <gtest/gtest.h>

#include "tests/support/test_movies.h"

namespace abc::test {
namespace {

// Builds one small movie afresh for each display test and reads the running stage through paths
// and child names. The root holds a doubled clip with a square nested in it, and three overlapping
// squares near the origin, so one scene serves the transform, stacking, bounds and dirty-flag
// tests. Coordinates expected in the tests derive from the numbers in SetUp, so a change there
// moves them too.
class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Movie movie;
        movie.root = clip("root", 1);
        Placement outer = place("outer", "outer", 1, 1, 100, 50, 1);
        outer.transform.scale_x = outer.transform.scale_y = 2;
        movie.root.placements = {outer, place("a", "square", 1, 1, 0, 0, 2), place("b", "square", 1, 1, 5, 5, 3),
                                 place("c", "square", 1, 1, 10, 10, 4)};
        Symbol o = clip("outer", 1);
        o.placements = {place("inner", "square", 1, 1, 10, 20)};
        add_symbol(movie, o);
        add_symbol(movie, clip("square", 1, "", {box_art(0, 0, 30, 40)}));
        app.start(movie);
    }
    // The path must name an instance on the stage, since the result of find is dereferenced
    // unchecked.
    Instance& at(const char* path) { return *app->find(path); }
    // Names come in child order, back to front: the last one is hit first where squares overlap.
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (auto& c : app->stage().root()->children()) names.push_back(c->name());
        return names;
    }
    TestApp app;
};

TEST_F(DisplayTest, StageAndLocalCoordinatesFollowNestedTransforms) {
    Instance& inner = at("outer/inner");
    Point stage = inner.local_to_stage({1, 1});
    // The inner offset is added before the outer scale: 100 + 2 * 11 = 122, and 50 + 2 * 21 = 92.
    EXPECT_DOUBLE_EQ(stage.x, 100 + 2 * (10 + 1));
    EXPECT_DOUBLE_EQ(stage.y, 50 + 2 * (20 + 1));
    Point back = inner.stage_to_local(stage);
    EXPECT_NEAR(back.x, 1, 1e-9);
    EXPECT_NEAR(back.y, 1, 1e-9);
    Box bounds = inner.stage_bounds();
    EXPECT_DOUBLE_EQ(bounds.x, 120);
    EXPECT_DOUBLE_EQ(bounds.width, 60);
    EXPECT_DOUBLE_EQ(bounds.height, 80);
    EXPECT_DOUBLE_EQ(at("outer").stage_bounds().y, 90);

    Transform turned = at("outer").transform();
    turned.rotation = 90;
    at("outer").set_transform(turned);
    Point rotated = inner.local_to_stage({0, 0});
    // Scaled, the inner origin (10, 20) is (20, 40); a quarter turn makes that (-40, 20), which
    // lands at (60, 70) on the stage.
    EXPECT_NEAR(rotated.x, 100 - 2 * 20, 1e-9);
    EXPECT_NEAR(rotated.y, 50 + 2 * 10, 1e-9);
}

TEST_F(DisplayTest, RaiseToTheTopIsForGoodAndChangesWhatIsHit) {
    EXPECT_EQ(order(), (std::vector<std::string>{"outer", "a", "b", "c"}));
    // The point (12, 12) lies in all three squares, so stacking alone decides the hit.
    EXPECT_EQ(app->stage().hit_leaf({12, 12}), &at("c"));
    at("a").raise_to_top();
    EXPECT_EQ(order(), (std::vector<std::string>{"outer", "b", "c", "a"}));
    EXPECT_EQ(app->stage().hit_leaf({12, 12}), &at("a"));
    // Playing on must not put the raised square back in its placed order.
    app->tick(3);
    EXPECT_EQ(order().back(), "a");
}

TEST_F(DisplayTest, HiddenChildrenLeaveTheBoundsAndTheDrawingLayerCounts) {
    Instance& outer = at("outer");
    at("outer/inner").set_visible(false);
    EXPECT_TRUE(outer.stage_bounds().empty());
    EXPECT_FALSE(at("outer/inner").shown());
    outer.drawing().line_style(4, {0, 0, 255, 255});
    outer.drawing().move_to(0, 0);
    outer.drawing().line_to(50, 0);
    outer.drawing().line_to(50, 25);
    // A second move_to begins a new line, so the first keeps its three points.
    outer.drawing().move_to(100, 100);
    outer.drawing().line_to(110, 100);
    ASSERT_EQ(outer.drawing().lines().size(), 2u);
    EXPECT_EQ(outer.drawing().lines()[0].points.size(), 3u);
    Box box = outer.stage_bounds();
    // Half the stroke, 2 units, sticks out on each side and is doubled by the scale: the left edge
    // is 100 - 4 = 96, the width 2 * (110 + 4) = 228.
    EXPECT_DOUBLE_EQ(box.x, 100 - 4);
    EXPECT_DOUBLE_EQ(box.width, 2 * (110 + 4));
}

TEST_F(DisplayTest, ChangesMarkTheStageDirtyAndAStillStageStaysClean) {
    // One tick lets the stage settle before the flag is cleared.
    app->tick();
    app->stage().clear_dirty();
    app->tick(3);
    EXPECT_FALSE(app->stage().dirty());
    at("a").set_visible(true);  // no change
    EXPECT_FALSE(app->stage().dirty());
    at("a").set_alpha(0.5);
    EXPECT_TRUE(app->stage().dirty());
}

TEST(RecordingSound, HandlesNeverStopALaterPlayback) {
    TempFolder folder;
    folder.write("snd/hen.mp3", "sound");
    RecordingSound sound(folder.path());
    SoundHandle first = sound.play("snd/hen.mp3");
    SoundHandle second = sound.play("snd/hen.mp3");
    EXPECT_NE(first, no_sound);
    EXPECT_NE(first, second);
    EXPECT_EQ(sound.play("snd/missing.mp3"), no_sound);
    sound.finish(first);
    // Stopping a handle whose sound has already finished must leave the second playback of the
    // same file running.
    sound.stop(first);
    EXPECT_TRUE(sound.playing(second));
    sound.stop_all();
    EXPECT_FALSE(sound.playing(second));
    // The missing file is listed too: an attempt is recorded even when it yields no_sound.
    EXPECT_EQ(sound.played_paths(), (std::vector<std::string>{"snd/hen.mp3", "snd/hen.mp3", "snd/missing.mp3"}));
    EXPECT_EQ(sound.events().back().kind, RecordingSound::Kind::StopAll);
}

}  // namespace
}  // namespace abc::test
