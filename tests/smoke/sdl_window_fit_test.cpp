// Where the stage lies in the window, and where the pointer falls on the stage.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/window.h"

namespace abc {
namespace {

TEST(StageFit, FillsAWindowOfTheStagesShape) {
    StageFit same = StageFit::of(1280, 720, 1280, 720);
    EXPECT_DOUBLE_EQ(same.scale, 1);
    EXPECT_DOUBLE_EQ(same.offset_x, 0);
    EXPECT_DOUBLE_EQ(same.offset_y, 0);
    StageFit double_size = StageFit::of(1280, 720, 2560, 1440);
    EXPECT_DOUBLE_EQ(double_size.scale, 2);
    EXPECT_DOUBLE_EQ(double_size.offset_x, 0);
    EXPECT_DOUBLE_EQ(double_size.offset_y, 0);
}

TEST(StageFit, CentresBetweenBarsOnWholePixels) {
    // Taller than the stage: bars above and below.
    StageFit tall = StageFit::of(1280, 720, 800, 800);
    EXPECT_DOUBLE_EQ(tall.scale, 0.625);
    EXPECT_DOUBLE_EQ(tall.offset_x, 0);
    EXPECT_DOUBLE_EQ(tall.offset_y, 175);
    // Wider: bars left and right.
    StageFit wide = StageFit::of(1280, 720, 1920, 720);
    EXPECT_DOUBLE_EQ(wide.scale, 1);
    EXPECT_DOUBLE_EQ(wide.offset_x, 320);
    EXPECT_DOUBLE_EQ(wide.offset_y, 0);
    // An odd leftover: the stage's corner still lands on a whole pixel.
    StageFit odd = StageFit::of(1280, 720, 1281, 900);
    EXPECT_DOUBLE_EQ(odd.offset_y, std::floor((900 - 720 * odd.scale) / 2));
    EXPECT_DOUBLE_EQ(odd.offset_x, 0);
}

TEST(StageFit, MapsThePointerBackToTheStage) {
    StageFit tall = StageFit::of(1280, 720, 800, 800);
    Point centre = tall.to_stage(400, 400, 1, 1);
    EXPECT_DOUBLE_EQ(centre.x, 640);
    EXPECT_DOUBLE_EQ(centre.y, 360);
    Point corner = tall.to_stage(0, 175, 1, 1);
    EXPECT_DOUBLE_EQ(corner.x, 0);
    EXPECT_DOUBLE_EQ(corner.y, 0);
    // In the bar above the stage: outside it.
    EXPECT_LT(tall.to_stage(400, 100, 1, 1).y, 0);
}

TEST(StageFit, MapsThePointerOnAHighDensityScreen) {
    // A 1280x720-point window with twice as many pixels each way: the stage is drawn at 2, and
    // pointer positions, given in points, must be doubled before the fit is undone.
    StageFit fit = StageFit::of(1280, 720, 2560, 1440);
    Point p = fit.to_stage(640, 360, 2, 2);
    EXPECT_DOUBLE_EQ(p.x, 640);
    EXPECT_DOUBLE_EQ(p.y, 360);
    // Bars in pixels, pointer in points: 1000x720 points, 2000x1440 pixels; the stage, drawn
    // at 1.5625, is 2000x1125 pixels from row 157.
    StageFit narrow = StageFit::of(1280, 720, 2000, 1440);
    ASSERT_DOUBLE_EQ(narrow.scale, 1.5625);
    ASSERT_DOUBLE_EQ(narrow.offset_y, 157);
    Point bottom_right = narrow.to_stage(1000, 641, 2, 2);
    EXPECT_DOUBLE_EQ(bottom_right.x, 1280);
    EXPECT_DOUBLE_EQ(bottom_right.y, 720);
}

TEST(StageFit, AnEmptyWindowShowsNoStage) {
    StageFit none = StageFit::of(1280, 720, 0, 720);
    EXPECT_EQ(none.scale, 0);
    Point p = none.to_stage(10, 10, 1, 1);
    EXPECT_LT(p.x, 0);
    EXPECT_LT(p.y, 0);
}

}  // namespace
}  // namespace abc
