// Step-through clips on a small lesson stage, clicked through the real hit test: every click on
// the current step button moves the clip on by one step, counting clips show one number button
// at a time, nothing answers before its arming frame, and none of them makes a sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "activities/exercises/step_through/step_behaviour.h"
#include "activities/exercises/step_through/step_layout.h"
#include "activities/exercises/step_through/step_through.h"
#include "lessons/slide_activities.h"
#include "platform/stage.h"
#include "tests/support/exercise_stage.h"
#include "tests/support/test_movies.h"
#include "tests/support/exercise_symbols.h"

namespace abc::test {
namespace {

using exercises::StepButton;
using exercises::StepKind;
using exercises::StepThroughRow;

const StepThroughRow& row_of(const std::string& movie, const std::string& class_name) {
    const StepThroughRow* row = exercises::find_step_through(movie, class_name);
    EXPECT_NE(row, nullptr) << movie << " " << class_name;
    static const StepThroughRow none{};
    return row ? *row : none;
}

std::vector<const StepThroughRow*> rows_of(StepKind kind) {
    std::vector<const StepThroughRow*> rows;
    for (const StepThroughRow& row : exercises::step_through_rows())
        if (row.kind == kind) rows.push_back(&row);
    return rows;
}

// A lesson movie named like the row's, whose two-frame root shows the clip on frame 1 only and
// stops on each frame; the clip binds through the real registration.
class StepStage : public ExerciseStage {
public:
    explicit StepStage(const StepThroughRow& row)
        : ExerciseStage(row.movie, row.class_name, exercises::step_through_symbols(row), exercises::register_step_through),
          row_(row) {}

    Instance* part(const std::string& name) { return clip() ? clip()->child(name) : nullptr; }
    int frame() { return clip()->current_frame(); }
    bool playing() { return clip()->playing(); }
    bool click(const std::string& name) { return driver_->click(row_.class_name + "/" + name); }
    std::size_t handlers(const std::string& name) {
        Instance* b = part(name);
        return b ? b->handler_count(PointerEvent::Click) : 0;
    }
    int label(const std::string& name) { return clip()->symbol().frame_of(name).value_or(-1); }

    // The number buttons on show, in order.
    std::vector<std::string> shown_numbers() {
        std::vector<std::string> shown;
        for (const std::string& n : row_.numbers)
            if (Instance* b = part(n); b && b->shown()) shown.push_back(n);
        return shown;
    }

    // What the clip's own art shows on its current frame, as the texts and glyphs drawn.
    std::vector<std::string> face() {
        std::vector<std::string> shown;
        for (const Art& art : clip()->symbol().art)
            if (art.shown_on(frame()) && !art.text.empty()) shown.push_back(art.text);
        return shown;
    }

    void run_to_stop() {
        for (int guard = 0; guard < 500 && clip() && playing(); ++guard) driver_->tick();
    }

    // Leaves the clip's slide and comes back: a new clip.
    void place_anew() {
        root()->goto_and_stop(2);
        EXPECT_EQ(clip(), nullptr);
        root()->goto_and_stop(1);
    }

private:
    const StepThroughRow& row_;
};

const Symbol* symbol_of(const exercises::ExerciseClip& c, const std::string& id) {
    auto s = std::find_if(c.symbols.begin(), c.symbols.end(), [&](const Symbol& x) { return x.id == id; });
    return s == c.symbols.end() ? nullptr : &*s;
}

TEST(StepThroughRows, EveryClipHasItsButtonsLabelsAndSymbols) {
    EXPECT_EQ(exercises::step_through_rows().size(), 11u);
    EXPECT_EQ(rows_of(StepKind::Counting).size(), 3u);
    EXPECT_EQ(rows_of(StepKind::FrameArmed).size(), 2u);
    EXPECT_EQ(rows_of(StepKind::NextFrame).size(), 6u);

    ExerciseSymbols symbols;
    for (const exercises::ExerciseClip& c : exercises::step_through_clips()) {
        SCOPED_TRACE(c.movie + " " + c.class_name);
        const StepThroughRow* row = exercises::find_step_through(c.movie, c.class_name);
        ASSERT_NE(row, nullptr);
        const Symbol* checked = symbols.check(c);
        ASSERT_NE(checked, nullptr);
        const Symbol& own = *checked;
        EXPECT_EQ(own.frame_count, row->frame_count);
        // Every step button is a button proper large enough for small hands, placed on its
        // arming frame, and every label it jumps to is on the clip's timeline.
        for (const StepButton& b : row->buttons) {
            SCOPED_TRACE(b.name);
            auto p = std::find_if(own.placements.begin(), own.placements.end(),
                                  [&](const Placement& x) { return x.name == b.name; });
            ASSERT_NE(p, own.placements.end());
            EXPECT_TRUE(p->covers(b.armed_on));
            const Symbol* s = symbol_of(c, p->symbol);
            ASSERT_NE(s, nullptr);
            expect_large_button(*s);
            for (const std::string& label : {b.label, b.then_label}) {
                if (label.empty()) continue;
                EXPECT_TRUE(own.frame_of(label).has_value()) << label;
            }
        }
    }
    EXPECT_EQ(exercises::find_step_through("Unit_1_1_3", "loader_1_1"), nullptr);
    EXPECT_EQ(exercises::find_step_through("Unit_7_4_6", "no_such_clip"), nullptr);
}

// Each number button, the only one shown, moves the clip to its step label and hands on to the
// next; the next one cannot be clicked before its turn.
TEST(StepThroughCounting, OneNumberButtonAtATimeOneStepPerClick) {
    for (const StepThroughRow* row : rows_of(StepKind::Counting)) {
        SCOPED_TRACE(row->movie + " " + row->class_name);
        StepStage stage(*row);
        ASSERT_NE(stage.clip(), nullptr);
        stage.driver().tick(3);
        EXPECT_EQ(stage.frame(), 1);
        EXPECT_FALSE(stage.playing());
        const int steps = row->armed_numbers;
        ASSERT_GE(steps, 5);
        for (int k = 0; k < steps; ++k) {
            const std::string& number = row->numbers[static_cast<std::size_t>(k)];
            SCOPED_TRACE(number);
            EXPECT_EQ(stage.shown_numbers(), std::vector<std::string>{number});
            EXPECT_TRUE(stage.part(number)->shows_hand());
            EXPECT_EQ(stage.handlers(number), 1u);
            if (k + 1 < steps) {
                EXPECT_FALSE(stage.click(row->numbers[static_cast<std::size_t>(k + 1)]));
            }
            const int before = stage.frame();
            const std::size_t things = stage.face().size();
            ASSERT_TRUE(stage.click(number));
            EXPECT_GT(stage.face().size(), things) << "the step shows nothing more";
            if (k + 1 == steps) break;  // the last step ends in each clip's own way
            const int step = stage.label(row->buttons[static_cast<std::size_t>(k)].label);
            EXPECT_GT(step, before);
            EXPECT_EQ(stage.frame(), step);
            stage.driver().tick(2);
            EXPECT_EQ(stage.frame(), step);
            EXPECT_FALSE(stage.playing());
        }
        EXPECT_TRUE(stage.shown_numbers().empty());
        EXPECT_TRUE(stage.driver().sound().events().empty());
    }
}

TEST(StepThroughCounting, TheLastStepEndsEachClipInItsOwnWay) {
    auto count_to_end = [](StepStage& stage, const StepThroughRow& row) {
        for (int k = 0; k < row.armed_numbers; ++k) ASSERT_TRUE(stage.click(row.numbers[static_cast<std::size_t>(k)]));
    };
    {
        // Five apples counted: the clip rests on "s5".
        const StepThroughRow& row = row_of("Unit_14_1_3", "loader_1_1");
        StepStage stage(row);
        count_to_end(stage, row);
        stage.driver().tick(5);
        EXPECT_EQ(stage.frame(), stage.label("s5"));
        EXPECT_FALSE(stage.playing());
        EXPECT_TRUE(stage.shown_numbers().empty());
    }
    {
        // The net waits on its frame 1 through every step but the last, which plays it from 2.
        const StepThroughRow& row = row_of("Unit_28_1_3", "mmmm_11");
        StepStage stage(row);
        for (int k = 0; k + 1 < row.armed_numbers; ++k) {
            ASSERT_TRUE(stage.click(row.numbers[static_cast<std::size_t>(k)]));
            stage.driver().tick(2);
            ASSERT_NE(stage.part("mov_net"), nullptr);
            EXPECT_EQ(stage.part("mov_net")->current_frame(), 1);
            EXPECT_FALSE(stage.part("mov_net")->playing());
        }
        ASSERT_TRUE(stage.click("ten"));
        EXPECT_EQ(stage.frame(), stage.label("s10"));
        Instance* net = stage.part("mov_net");
        EXPECT_EQ(net->current_frame(), 2);
        EXPECT_TRUE(net->playing());
        stage.driver().tick(3);
        EXPECT_EQ(net->current_frame(), 5);
        for (int guard = 0; guard < 200 && net->playing(); ++guard) stage.driver().tick();
        EXPECT_EQ(net->current_frame(), net->total_frames());
        EXPECT_EQ(stage.frame(), stage.label("s10"));
    }
    {
        // "o" and at once "ox_1": the ox plays on until the clip wraps to frame 1, which starts
        // the counting over with `one`; `fifteen` never shows.
        const StepThroughRow& row = row_of("Unit_19_4_6", "Symbol1copy10_3");
        StepStage stage(row);
        EXPECT_FALSE(stage.part("fifteen")->shown());
        count_to_end(stage, row);
        EXPECT_EQ(stage.frame(), stage.label("ox_1"));
        EXPECT_TRUE(stage.playing());
        EXPECT_TRUE(stage.shown_numbers().empty());
        EXPECT_NE(stage.part("ox_1"), nullptr);
        stage.run_to_stop();
        EXPECT_EQ(stage.frame(), 1);
        EXPECT_EQ(stage.shown_numbers(), std::vector<std::string>{"one"});
        EXPECT_FALSE(stage.click("fifteen"));
        EXPECT_EQ(stage.handlers("fifteen"), 0u);
        // Counting again on the wrapped clip works, with one handler per button.
        ASSERT_TRUE(stage.click("one"));
        EXPECT_EQ(stage.frame(), stage.label("b"));
        EXPECT_EQ(stage.handlers("one"), 1u);
        EXPECT_EQ(stage.handlers("two"), 1u);
    }
}

// The reset button after any number of steps brings back frame 1 with only `one` shown; on
// frame 1 itself it lets the clip play on to frame 2, `one` still shown and still counting.
TEST(StepThroughCounting, ResetAfterAnyNumberOfSteps) {
    const StepThroughRow& row = row_of("Unit_14_1_3", "loader_1_1");
    for (int steps = 0; steps <= row.armed_numbers; ++steps) {
        SCOPED_TRACE(steps);
        StepStage stage(row);
        for (int k = 0; k < steps; ++k) ASSERT_TRUE(stage.click(row.numbers[static_cast<std::size_t>(k)]));
        ASSERT_TRUE(stage.click("button_13"));
        stage.run_to_stop();
        EXPECT_EQ(stage.frame(), steps == 0 ? 2 : 1);
        EXPECT_EQ(stage.shown_numbers(), std::vector<std::string>{"one"});
        ASSERT_TRUE(stage.click("one"));
        EXPECT_EQ(stage.frame(), stage.label("s1"));
        EXPECT_EQ(stage.shown_numbers(), std::vector<std::string>{"two"});
        for (const std::string& n : row.numbers) EXPECT_EQ(stage.handlers(n), 1u) << n;
        EXPECT_EQ(stage.handlers("button_13"), 1u);
    }
}

// Each step frame arms its own button and stops; its button moves the clip to the next step.
TEST(StepThroughFrameArmed, EachStepFrameArmsItsButton) {
    struct Case {
        std::string movie, class_name;
        std::vector<int> rests;  // where the clip stops after each click
    };
    const Case cases[] = {
        {"Unit_2_4_6", "act_1_62", {2, 3, 4}},
        {"Unit_8_1_3", "scin_3_30", {2, 3, 4, 5, 6, 7, 116}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.class_name);
        const StepThroughRow& row = row_of(c.movie, c.class_name);
        ASSERT_EQ(row.buttons.size(), c.rests.size());
        StepStage stage(row);
        for (std::size_t k = 0; k < row.buttons.size(); ++k) {
            const StepButton& b = row.buttons[k];
            SCOPED_TRACE(b.name);
            stage.driver().tick(2);
            EXPECT_EQ(stage.frame(), static_cast<int>(k) + 1);
            EXPECT_FALSE(stage.playing());
            // Later buttons are neither armed nor to be clicked yet.
            for (std::size_t later = k + 1; later < row.buttons.size(); ++later) {
                EXPECT_EQ(stage.handlers(row.buttons[later].name), 0u);
                EXPECT_FALSE(stage.click(row.buttons[later].name));
            }
            EXPECT_EQ(stage.handlers(b.name), 1u);
            EXPECT_TRUE(stage.part(b.name)->shows_hand());
            const std::vector<std::string> face = stage.face();
            ASSERT_TRUE(stage.click(b.name));
            stage.run_to_stop();
            EXPECT_EQ(stage.frame(), c.rests[k]);
            EXPECT_NE(stage.face(), face) << "the step looks like the one before";
        }
        stage.driver().tick(3);
        EXPECT_EQ(stage.frame(), c.rests.back());
        EXPECT_FALSE(stage.playing());
        EXPECT_TRUE(stage.driver().sound().events().empty());
    }
}

// One frame further per click, stopped each time; a click on the last frame leaves it there.
TEST(StepThroughNextFrame, OneFramePerClickAndNothingPastTheLast) {
    for (const StepThroughRow* row : rows_of(StepKind::NextFrame)) {
        SCOPED_TRACE(row->movie + " " + row->class_name);
        const std::string& button = row->buttons.front().name;
        const int armed = row->buttons.front().armed_on;
        StepStage stage(*row);
        EXPECT_EQ(stage.frame(), 1);
        if (armed > 1) {
            // Frame 1 shows for one tick with the button dead.
            EXPECT_TRUE(stage.playing());
            EXPECT_EQ(stage.handlers(button), 0u);
            stage.click(button);
            EXPECT_EQ(stage.frame(), 1);
            stage.driver().tick();
        }
        EXPECT_EQ(stage.frame(), armed);
        EXPECT_FALSE(stage.playing());
        EXPECT_EQ(stage.handlers(button), 1u);
        EXPECT_TRUE(stage.part(button)->shows_hand());
        for (int f = armed + 1; f <= row->frame_count; ++f) {
            const std::vector<std::string> face = stage.face();
            ASSERT_TRUE(stage.click(button));
            EXPECT_EQ(stage.frame(), f);
            EXPECT_NE(stage.face(), face) << "the step looks like the one before";
            stage.driver().tick(2);
            EXPECT_EQ(stage.frame(), f);
            EXPECT_FALSE(stage.playing());
        }
        ASSERT_TRUE(stage.click(button));
        stage.driver().tick(2);
        EXPECT_EQ(stage.frame(), row->frame_count);
        EXPECT_FALSE(stage.playing());
        EXPECT_EQ(stage.handlers(button), 1u);
        EXPECT_TRUE(stage.driver().sound().events().empty());
    }
}

// A clip that leaves its slide and comes back is a new clip at its first step.
TEST(StepThroughClips, AClipPlacedAnewStartsAtItsFirstStep) {
    for (const StepThroughRow& row : exercises::step_through_rows()) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        StepStage stage(row);
        stage.driver().tick(2);
        const StepButton& first = row.buttons.front();
        ASSERT_TRUE(stage.click(first.name));
        stage.driver().tick(1);
        ASSERT_NE(stage.frame(), 1);
        Instance* before = stage.clip();

        stage.place_anew();
        ASSERT_NE(stage.clip(), nullptr);
        EXPECT_NE(stage.clip(), before);
        EXPECT_EQ(stage.frame(), 1);
        stage.driver().tick(2);
        EXPECT_EQ(stage.frame(), first.armed_on);
        EXPECT_FALSE(stage.playing());
        if (row.kind == StepKind::Counting) {
            EXPECT_EQ(stage.shown_numbers(), std::vector<std::string>{row.numbers.front()});
        }
        ASSERT_TRUE(stage.click(first.name));
        EXPECT_GT(stage.frame(), first.armed_on);
    }
}

}  // namespace
}  // namespace abc::test
