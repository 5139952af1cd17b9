// Tracing pads on a small stage: the real pad symbols bound to the real pad behaviour, driven by
// the headless driver's pointer through every row of the pad table.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "activities/exercises/tracing_pads/pad_behaviour.h"
#include "activities/exercises/tracing_pads/pad_layout.h"
#include "activities/exercises/tracing_pads/tracing_pads.h"
#include "catalogue/catalogue.h"
#include "platform/stage.h"
#include "tests/support/test_movies.h"

namespace abc::test {
namespace {

using exercises::TracingPad;
using exercises::TracingPadRow;

const TracingPadRow& row_of(const std::string& movie, const std::string& class_name) {
    const TracingPadRow* row = exercises::find_tracing_pad(movie, class_name);
    if (!row) throw std::runtime_error("no pad " + movie + " " + class_name);
    return *row;
}

struct PlacedPad {
    const TracingPadRow* row;
    Transform at;        // in its holder, or on the root when there is no holder
    int last_frame = 1;  // of the root timeline; every pad is placed from frame 1
    Transform holder{};  // the clip "holder" that holds the pad, when `in_holder`
    bool in_holder = false;
};

// A root of `root_frames` frames that stops on each, placing the pads and a button "btn" at the
// right edge of the stage, away from every pad.
class PadStage {
public:
    Driver& open(const std::vector<PlacedPad>& pads, int root_frames = 1) {
        // Named like the pads' lesson movie, so that they bind through the pads' own registration.
        Movie main;
        main.name = pads.front().row->movie;
        main.root = clip("pad stage root", root_frames, "pad stage root");
        app_.registry.add(main.name, "pad stage root", [](Instance& root) {
            Instance* r = &root;
            for (int f = 1; f <= root.total_frames(); ++f) root.set_frame_action(f, [r] { r->stop(); });
            return std::make_unique<Script>();
        });
        exercises::register_tracing_pads(app_.registry);
        add_symbol(main, button("btn", 100, 100));
        main.root.placements.push_back(place("btn", "btn", 1, root_frames, 1160, 300, 100));
        int depth = 0;
        for (const PlacedPad& placed : pads) {
            const TracingPadRow* row = placed.row;
            EXPECT_EQ(row->movie, main.name) << "pads of two lesson movies on one stage";
            add_symbol(main, exercises::tracing_pad_symbol(*row));
            Placement p = place(row->class_name, row->class_name, 1, placed.last_frame, 0, 0, ++depth);
            p.transform = placed.at;
            if (placed.in_holder) {
                Symbol holder = clip("holder");
                p.first_frame = p.last_frame = 1;
                holder.placements.push_back(p);
                add_symbol(main, holder);
                Placement h = place("holder", "holder", 1, placed.last_frame, 0, 0, ++depth);
                h.transform = placed.holder;
                main.root.placements.push_back(h);
            } else {
                main.root.placements.push_back(p);
            }
        }
        return app_.start_as_itself(main);
    }
    Driver& driver() { return *app_; }
    Instance* pad(const TracingPadRow& row) const { return app_.driver->find(row.class_name); }
    const DrawingLayer::Line& only_line(const TracingPadRow& row) const {
        const auto& lines = pad(row)->drawing().lines();
        if (lines.size() != 1) throw std::runtime_error("expected one line, got " + std::to_string(lines.size()));
        return lines.front();
    }
    // Press at `from`, move through `through`, release at the last point.
    void stroke(Point from, const std::vector<Point>& through) {
        driver().press_at(from);
        for (Point p : through) driver().move_to(p);
        driver().release_at(through.empty() ? from : through.back());
    }
    // Ticks until every pad has run its arming frame (at most two ticks).
    void arm_all() { driver().tick(1); }

private:
    TestApp app_;
};

void expect_points(const std::vector<Point>& got, const std::vector<Point>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << what << " point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << what << " point " << i;
    }
}

class EveryPad : public ::testing::TestWithParam<TracingPadRow> {};

// Each pad is dead before its arming frame, stops there or plays on as its row says, and then
// draws red lines of its row's width; a pad that loops back to its arming frame adds nothing.
TEST_P(EveryPad, ArmsOnItsFrameAndDrawsItsWidthInRed) {
    const TracingPadRow& row = row_of(GetParam().movie, GetParam().class_name);
    PadStage stage;
    stage.open({{&row, {}}});
    Instance* pad = stage.pad(row);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->total_frames(), exercises::tracing_pad_frame_count(row));

    // Before any tick the pad shows frame 1.
    stage.stroke({100, 100}, {{200, 150}});
    if (row.arming_frame > 1) {
        EXPECT_TRUE(pad->drawing().empty()) << "drew before its arming frame";
        stage.arm_all();
    }
    EXPECT_EQ(pad->current_frame(), row.arming_frame);
    EXPECT_EQ(pad->playing(), !row.stops_at_arming);
    if (row.arming_frame > 1) stage.stroke({100, 100}, {{200, 150}});
    const DrawingLayer::Line& line = stage.only_line(row);
    EXPECT_DOUBLE_EQ(line.width, row.line_width);
    EXPECT_EQ(line.color, exercises::trace_red);
    expect_points(line.points, {{100, 100}, {200, 150}}, row.class_name);

    // Several passes over its frames: the stop holds, or the loop comes back to the arming frame
    // without attaching a second set of listeners.
    stage.driver().tick(5);
    EXPECT_EQ(pad->playing(), !row.stops_at_arming);
    if (row.stops_at_arming) {
        EXPECT_EQ(pad->current_frame(), row.arming_frame);
    }
    stage.stroke({300, 300}, {{310, 320}});
    ASSERT_EQ(pad->drawing().lines().size(), 2u) << "one move drew more than one segment";
    expect_points(pad->drawing().lines()[1].points, {{300, 300}, {310, 320}}, row.class_name);
}

INSTANTIATE_TEST_SUITE_P(TracingPads, EveryPad, ::testing::ValuesIn(exercises::tracing_pad_rows()),
                         [](const auto& info) { return info.param.movie + "_" + info.param.class_name; });

// What the pointer does and the segments it leaves, pad at the stage origin.
struct PointerStep {
    enum Kind { Press, Move, Release } kind;
    Point at;
};
struct StrokeCase {
    std::string name;
    std::vector<PointerStep> steps;
    std::vector<std::vector<Point>> segments;
};

TEST(TracingPads, DrawOnlyWhilePressedOneSegmentPerMove) {
    using K = PointerStep;
    const std::vector<StrokeCase> cases = {
        {"press and release without a move", {{K::Press, {50, 50}}, {K::Release, {50, 50}}}, {}},
        {"moves without a press", {{K::Move, {10, 10}}, {K::Move, {90, 90}}}, {}},
        {"moves after the release",
         {{K::Press, {10, 10}}, {K::Move, {20, 20}}, {K::Release, {20, 20}}, {K::Move, {80, 80}}},
         {{{10, 10}, {20, 20}}}},
        {"a stroke is a chain of segments",
         {{K::Press, {10, 10}}, {K::Move, {20, 15}}, {K::Move, {40, 30}}, {K::Move, {45, 60}}},
         {{{10, 10}, {20, 15}}, {{20, 15}, {40, 30}}, {{40, 30}, {45, 60}}}},
        {"the next stroke starts at its own press",
         {{K::Press, {10, 10}}, {K::Move, {20, 20}}, {K::Release, {20, 20}}, {K::Press, {200, 100}},
          {K::Move, {210, 120}}},
         {{{10, 10}, {20, 20}}, {{200, 100}, {210, 120}}}},
    };
    const TracingPadRow& row = row_of("Unit_29_4_6", "trac_79");
    for (const StrokeCase& c : cases) {
        PadStage stage;
        Driver& driver = stage.open({{&row, {}}});
        Stage& s = driver.stage();
        for (const PointerStep& step : c.steps) {
            s.take_redraw_request();
            if (step.kind == K::Press) driver.press_at(step.at);
            if (step.kind == K::Release) driver.release_at(step.at);
            if (step.kind == K::Move) {
                driver.move_to(step.at);
                EXPECT_TRUE(s.take_redraw_request()) << c.name << ": every move asks for a redraw";
            }
        }
        const auto& lines = stage.pad(row)->drawing().lines();
        ASSERT_EQ(lines.size(), c.segments.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) expect_points(lines[i].points, c.segments[i], c.name);
    }
}

// The lines lie under the pointer however the pad is placed: the press and every move are taken
// into the pad's own coordinates, through its holder too; the width stays in the pad's units.
TEST(TracingPads, LinesLieUnderThePointerWhereverThePadIsPlaced) {
    Transform offset;
    offset.x = 40;
    offset.y = 130;
    Transform scaled = offset;
    scaled.scale_x = scaled.scale_y = 0.5;
    Transform holder;
    holder.x = 100;
    holder.y = 20;
    holder.scale_x = 2;
    holder.scale_y = 1.5;
    struct Case {
        std::string name;
        PlacedPad placed;
    };
    const TracingPadRow& row = row_of("Unit_10_4_6", "trac2_57");
    const std::vector<Case> cases = {
        {"offset", {&row, offset}},
        {"offset and scaled", {&row, scaled}},
        {"scaled pad in a moved and scaled holder", {&row, scaled, 1, holder, true}},
    };
    const std::vector<Point> path = {{300, 300}, {340, 310}, {400, 380}};
    for (const Case& c : cases) {
        PadStage stage;
        stage.open({c.placed});
        Instance* pad = stage.driver().find("holder/" + row.class_name);
        if (!c.placed.in_holder) pad = stage.pad(row);
        ASSERT_NE(pad, nullptr) << c.name;
        stage.stroke(path.front(), {path[1], path[2]});
        const auto& lines = pad->drawing().lines();
        ASSERT_EQ(lines.size(), 2u) << c.name;
        std::vector<Point> on_stage;
        for (const auto& line : lines) {
            EXPECT_DOUBLE_EQ(line.width, row.line_width) << c.name;
            ASSERT_EQ(line.points.size(), 2u) << c.name;
            on_stage.push_back(pad->local_to_stage(line.points[0]));
            on_stage.push_back(pad->local_to_stage(line.points[1]));
        }
        expect_points(on_stage, {path[0], path[1], path[1], path[2]}, c.name);
    }
}

// A press anywhere starts a stroke, also on a button outside the pad, which still gets its click;
// the stroke follows the pointer outside the pad. Two pads shown at once each draw every stroke
// in their own layer with their own width.
TEST(TracingPads, StageWidePressesAndTwoPadsAtOnce) {
    const TracingPadRow& first = row_of("Unit_10_4_6", "trac2_57");
    const TracingPadRow& second = row_of("Unit_10_4_6", "trac_1_9");
    Transform right;
    right.x = 600;
    PadStage stage;
    Driver& driver = stage.open({{&first, {}}, {&second, right}});
    int clicks = 0;
    driver.find("btn")->attach(PointerEvent::Click, {&clicks, "count"}, [&clicks] { ++clicks; });
    stage.arm_all();  // the second arms on frame 2

    auto btn = driver.reachable_point("btn");
    ASSERT_TRUE(btn.has_value());
    ASSERT_FALSE(stage.pad(first)->stage_bounds().contains(*btn));
    ASSERT_FALSE(stage.pad(second)->stage_bounds().contains(*btn));
    ASSERT_TRUE(driver.press("btn"));
    driver.move_to({1270, 710});
    ASSERT_TRUE(driver.release("btn"));
    EXPECT_EQ(clicks, 1);

    // Out to the corner, and back to the button for the release.
    for (const TracingPadRow* row : {&first, &second}) {
        Instance* pad = stage.pad(*row);
        const auto& lines = pad->drawing().lines();
        ASSERT_EQ(lines.size(), 2u) << row->class_name;
        std::vector<Point> on_stage;
        for (const auto& line : lines) {
            EXPECT_DOUBLE_EQ(line.width, row->line_width) << row->class_name;
            for (Point p : line.points) on_stage.push_back(pad->local_to_stage(p));
        }
        expect_points(on_stage, {*btn, {1270, 710}, {1270, 710}, *btn}, row->class_name);
    }
}

// A pad that leaves the display takes its stage listeners with it: no stroke, no redraw, no touch
// of the freed pad (the sanitizer build watches). Placed anew, the pad starts clean, draws again,
// only into its own layer, with one set of listeners however often it came back.
TEST(TracingPads, APadThatLeftIsHarmlessAndAPadPlacedAnewStartsClean) {
    for (const TracingPadRow& row : exercises::tracing_pad_rows()) {
        PadStage stage;
        Driver& driver = stage.open({{&row, {}, 1}}, 2);
        Instance* root = driver.stage().root();
        stage.arm_all();
        driver.press_at({10, 10});
        driver.move_to({30, 40});  // a stroke under way when the pad leaves
        ASSERT_EQ(stage.pad(row)->drawing().lines().size(), 1u) << row.class_name;

        root->goto_and_stop(2);
        driver.tick(2);
        ASSERT_EQ(stage.pad(row), nullptr) << row.class_name;
        EXPECT_EQ(driver.stage().stage_listener_count(), 0u) << row.class_name;
        driver.stage().take_redraw_request();
        driver.move_to({50, 60});
        driver.release_at({50, 60});
        driver.press_at({70, 70});  // held on while the pad comes back
        driver.move_to({80, 90});
        EXPECT_FALSE(driver.stage().take_redraw_request()) << row.class_name << ": a pad that left still answers";

        root->goto_and_stop(1);
        Instance* fresh = stage.pad(row);
        ASSERT_NE(fresh, nullptr) << row.class_name;
        EXPECT_TRUE(fresh->drawing().empty()) << row.class_name;
        ASSERT_NE(fresh->behaviour_as<TracingPad>(), nullptr);
        EXPECT_FALSE(fresh->behaviour_as<TracingPad>()->isDrawingReady) << row.class_name;
        driver.move_to({100, 100});
        EXPECT_TRUE(fresh->drawing().empty()) << row.class_name << ": the stroke of the old pad went on";
        driver.release_at({100, 100});
        stage.arm_all();
        stage.stroke({100, 100}, {{120, 130}});
        expect_points(stage.only_line(row).points, {{100, 100}, {120, 130}}, row.class_name);
        for (int visit = 0; visit < 20; ++visit) {
            root->goto_and_stop(2);
            root->goto_and_stop(1);
            stage.arm_all();
        }
        EXPECT_EQ(driver.stage().stage_listener_count(), 3u) << row.class_name;
    }
}

// Every pad reaches its lesson as a clip: its own symbol, bound by its class, showing the first
// letter of its lesson as capital and small, or a shape where the lesson teaches no letter.
TEST(TracingPads, ClipsOfTheLessons) {
    auto clips = exercises::tracing_pads();
    const auto& rows = exercises::tracing_pad_rows();
    ASSERT_EQ(clips.size(), rows.size());
    BehaviourRegistry registry;
    exercises::register_tracing_pads(registry);
    EXPECT_EQ(registry.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& clip = clips[i];
        EXPECT_EQ(clip.movie, rows[i].movie);
        EXPECT_NE(registry.find(clip.movie, clip.class_name), nullptr) << clip.class_name;
        ASSERT_EQ(clip.symbols.size(), 1u);
        EXPECT_EQ(clip.symbols[0].id, rows[i].class_name);
        EXPECT_EQ(clip.symbols[0].class_name, rows[i].class_name);
        Box art = bounds_of(clip.symbols[0].art, 1);
        EXPECT_GE(art.x, clip.box.x);
        EXPECT_LE(art.x + art.width, clip.box.x + clip.box.width + 1e-9) << clip.class_name;
        EXPECT_LE(art.y + art.height, clip.box.y + clip.box.height + 1e-9) << clip.class_name;

        const std::string& letters = catalogue::find_lesson(rows[i].movie)->letters;
        std::string shown;
        for (const Art& a : clip.symbols[0].art)
            if (a.kind == ArtKind::Text) shown += a.text;
        std::string want;
        if (!letters.empty()) want = {static_cast<char>(std::toupper(letters[0])), letters[0]};
        EXPECT_EQ(shown, want) << clip.class_name;
    }
    // Every pad's lesson has slides for it.
    EXPECT_EQ(exercises::place_exercises(clips, {}).placements.size(), rows.size());
}

}  // namespace
}  // namespace abc::test
