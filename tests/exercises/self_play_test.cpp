// Self-play clips on a small lesson stage, clicked through the real hit test: waiting clips wait
// on frame 1 and play their run on each click; replay clips play to their stop frame, arm their
// button there and replay from their frame; none of them makes a sound.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "activities/exercises/self_play/self_play.h"
#include "activities/exercises/self_play/self_play_behaviour.h"
#include "activities/exercises/self_play/self_play_layout.h"
#include "lessons/slide_activities.h"
#include "platform/stage.h"
#include "tests/support/exercise_stage.h"
#include "tests/support/test_movies.h"
#include "tests/support/exercise_symbols.h"

namespace abc::test {
namespace {

using exercises::SelfPlayRow;
using exercises::SelfPlayShape;

std::vector<const SelfPlayRow*> rows_of(SelfPlayShape shape) {
    std::vector<const SelfPlayRow*> rows;
    for (const SelfPlayRow& row : exercises::self_play_rows())
        if (row.shape == shape) rows.push_back(&row);
    return rows;
}

// A lesson movie named like the row's, whose two-frame root shows the clip on frame 1 only and
// stops on each frame; the clip binds through the real registration.
class SelfPlayStage : public ExerciseStage {
public:
    explicit SelfPlayStage(const SelfPlayRow& row, std::vector<Symbol> symbols = {})
        : ExerciseStage(row.movie, row.class_name, symbols.empty() ? exercises::self_play_symbols(row) : std::move(symbols),
                        exercises::register_self_play),
          row_(row) {}

    Instance* button() { return clip() ? clip()->child(row_.button) : nullptr; }
    std::size_t handlers() { return button() ? button()->handler_count(PointerEvent::Click) : 0; }
    int frame() { return clip()->current_frame(); }
    bool playing() { return clip()->playing(); }

    bool click() { return driver_->click(row_.class_name + "/" + row_.button); }

    // Ticks until the clip stops, giving every frame it showed on the way.
    std::vector<int> run_to_stop() {
        std::vector<int> frames;
        for (int guard = 0; guard < 500 && clip() && playing(); ++guard) {
            driver_->tick();
            frames.push_back(frame());
        }
        return frames;
    }

    // The frame a click jumps to, as the clip's own timeline knows it.
    int start_frame() {
        if (row_.start_label.empty()) return row_.start_frame;
        return clip()->symbol().frame_of(row_.start_label).value_or(-1);
    }

private:
    const SelfPlayRow& row_;
};

TEST(SelfPlayRows, EveryClipHasItsShapeButtonAndSymbols) {
    EXPECT_EQ(rows_of(SelfPlayShape::Waiting).size(), 15u);
    EXPECT_EQ(rows_of(SelfPlayShape::Replay).size(), 3u);

    ExerciseSymbols symbols;
    for (const exercises::ExerciseClip& c : exercises::self_play_clips()) {
        SCOPED_TRACE(c.movie + " " + c.class_name);
        const SelfPlayRow* row = exercises::find_self_play(c.movie, c.class_name);
        ASSERT_NE(row, nullptr);
        const Symbol* checked = symbols.check(c);
        ASSERT_NE(checked, nullptr);
        const Symbol& own = *checked;
        EXPECT_EQ(own.frame_count, row->stop_frame);
        EXPECT_TRUE(c.name.empty());
        // The button proper is on every frame, large enough for small hands.
        int buttons = 0;
        for (const Placement& p : own.placements) {
            if (p.name != row->button) continue;
            ++buttons;
            EXPECT_EQ(p.first_frame, 1);
            EXPECT_EQ(p.last_frame, own.frame_count);
            auto symbol = std::find_if(c.symbols.begin(), c.symbols.end(), [&](const Symbol& s) { return s.id == p.symbol; });
            ASSERT_NE(symbol, c.symbols.end());
            expect_large_button(*symbol);
        }
        EXPECT_EQ(buttons, 1);
        if (!row->start_label.empty()) {
            auto label = own.frame_of(row->start_label);
            ASSERT_TRUE(label.has_value());
            EXPECT_GE(*label, 1);
            EXPECT_LE(*label, 5);
        }
    }
    // Every clip finds a slide in its lesson movie.
    auto clips = exercises::self_play_clips();
    auto placed = exercises::place_exercises(clips, {});
    EXPECT_EQ(placed.placements.size(), clips.size());

    // A class of one movie names nothing in another, and unknown classes find nothing.
    EXPECT_EQ(exercises::find_self_play("Unit_3_4_6", "a_58"), nullptr);
    EXPECT_EQ(exercises::find_self_play("Unit_2_4_6", "no_such_clip"), nullptr);
}

TEST(SelfPlayClips, WaitingClipsWaitOnFrameOneAndPlayTheirRunOnEveryClick) {
    for (const SelfPlayRow* row : rows_of(SelfPlayShape::Waiting)) {
        SCOPED_TRACE(row->movie + " " + row->class_name);
        SelfPlayStage stage(*row);
        ASSERT_NE(stage.clip(), nullptr);
        ASSERT_NE(stage.button(), nullptr);
        int start = stage.start_frame();
        ASSERT_GE(start, 2);
        stage.driver().tick(5);
        EXPECT_EQ(stage.frame(), 1);
        EXPECT_FALSE(stage.playing());
        EXPECT_EQ(stage.handlers(), 1u);
        EXPECT_TRUE(stage.button()->shows_hand());

        // The first click plays the run; frames before the start frame never show.
        ASSERT_TRUE(stage.click());
        EXPECT_EQ(stage.frame(), start);
        EXPECT_TRUE(stage.playing());
        expect_run(stage.run_to_stop(), start, row->stop_frame);
        EXPECT_FALSE(stage.playing());
        stage.driver().tick(3);
        EXPECT_EQ(stage.frame(), row->stop_frame);

        // After the stop, a click plays the run again.
        ASSERT_TRUE(stage.click());
        EXPECT_EQ(stage.frame(), start);
        EXPECT_TRUE(stage.playing());

        // A click while it plays starts it over from its start frame.
        stage.driver().tick(2);
        EXPECT_EQ(stage.frame(), start + 2);
        ASSERT_TRUE(stage.click());
        EXPECT_EQ(stage.frame(), start);
        EXPECT_TRUE(stage.playing());
        expect_run(stage.run_to_stop(), start, row->stop_frame);

        EXPECT_EQ(stage.handlers(), 1u);
        EXPECT_TRUE(stage.driver().sound().events().empty());
    }
}

TEST(SelfPlayClips, ReplayClipsArmAtTheirStopFrameAndReplayFromTheirFrame) {
    for (const SelfPlayRow* row : rows_of(SelfPlayShape::Replay)) {
        SCOPED_TRACE(row->movie + " " + row->class_name);
        SelfPlayStage stage(*row);
        ASSERT_NE(stage.button(), nullptr);
        EXPECT_EQ(stage.frame(), 1);
        EXPECT_TRUE(stage.playing());

        // Before the stop frame the button has no handler: a click moves nothing.
        EXPECT_EQ(stage.handlers(), 0u);
        stage.click();
        EXPECT_EQ(stage.frame(), 1);

        expect_run(stage.run_to_stop(), 1, row->stop_frame);
        EXPECT_EQ(stage.handlers(), 1u);
        EXPECT_TRUE(stage.button()->shows_hand());

        // Every click jumps once to the replay frame; passing the stop frame again and again
        // leaves one handler.
        for (int replay = 0; replay < 4; ++replay) {
            ASSERT_TRUE(stage.click());
            EXPECT_EQ(stage.frame(), row->start_frame);
            EXPECT_TRUE(stage.playing());
            expect_run(stage.run_to_stop(), row->start_frame, row->stop_frame);
            EXPECT_EQ(stage.handlers(), 1u);
        }
        EXPECT_TRUE(stage.driver().sound().events().empty());
    }
}

TEST(SelfPlayClips, AClipPlacedAnewStartsAfresh) {
    for (const SelfPlayRow& row : exercises::self_play_rows()) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        SelfPlayStage stage(row);
        stage.run_to_stop();
        ASSERT_TRUE(stage.click());
        stage.driver().tick(1);
        Instance* before = stage.clip();

        stage.root()->goto_and_stop(2);
        EXPECT_EQ(stage.clip(), nullptr);
        stage.root()->goto_and_stop(1);
        ASSERT_NE(stage.clip(), nullptr);
        EXPECT_NE(stage.clip(), before);
        EXPECT_EQ(stage.frame(), 1);
        if (row.shape == SelfPlayShape::Waiting) {
            EXPECT_FALSE(stage.playing());
            EXPECT_EQ(stage.handlers(), 1u);
        } else {
            EXPECT_TRUE(stage.playing());
            EXPECT_EQ(stage.handlers(), 0u);
        }
    }
}

// Where the label "start" of the tracing clip stands decides what its clicks do.
TEST(SelfPlayClips, TracingClipFollowsItsStartLabel) {
    const SelfPlayRow* row = exercises::find_self_play("Unit_30_4_6", "trac_1_1");
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->start_label.empty());

    // On frame 1: the first click resumes the waiting clip to frame 6; a click there goes back
    // to frame 1, which stops it to wait for the next click.
    {
        std::vector<Symbol> symbols = exercises::self_play_symbols(*row);
        symbols.front().labels[row->start_label] = 1;
        SelfPlayStage stage(*row, symbols);
        ASSERT_TRUE(stage.click());
        EXPECT_EQ(stage.frame(), 1);
        EXPECT_TRUE(stage.playing());
        expect_run(stage.run_to_stop(), 1, row->stop_frame);
        ASSERT_TRUE(stage.click());
        EXPECT_EQ(stage.frame(), 1);
        EXPECT_FALSE(stage.playing());
        ASSERT_TRUE(stage.click());
        EXPECT_TRUE(stage.playing());
    }
    // Without the label a click moves nothing.
    {
        std::vector<Symbol> symbols = exercises::self_play_symbols(*row);
        symbols.front().labels.clear();
        SelfPlayStage stage(*row, symbols);
        ASSERT_TRUE(stage.click());
        stage.driver().tick(2);
        EXPECT_EQ(stage.frame(), 1);
        EXPECT_FALSE(stage.playing());
    }
}

}  // namespace
}  // namespace abc::test
