// A small lesson stage for reveal clips, and the checks that every set of reveal rows passes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "activities/exercises/reveal_clips/reveal_behaviour.h"
#include "activities/exercises/reveal_clips/reveal_clips.h"
#include "activities/exercises/reveal_clips/reveal_layout.h"
#include "activities/exercises/video_holders/holder_layout.h"
#include "activities/exercises/video_holders/video_holders.h"
#include "activities/exercises/reveal_clips/word_reveal_table.h"
#include "lessons/slide_activities.h"
#include "lessons/slide_table.h"
#include "tests/support/exercise_stage.h"
#include "tests/support/test_movies.h"
#include "tests/support/exercise_symbols.h"

namespace abc::test {

using exercises::RevealPair;
using exercises::RevealRow;
using exercises::RevealVariant;

// The clip's scale on the stage: its own size where it fits the activity area, else fitted.
inline double reveal_scale(const RevealRow& row) {
    Box box = exercises::reveal_box(row);
    return std::min({1.0, lessons::activity_area.width / box.width, lessons::activity_area.height / box.height});
}

// A lesson movie named like the row's, whose two-frame root shows the clip on frame 1 only and
// stops on each frame; the clip, its children and any video holder bind through the real
// registrations.
class RevealStage : public ExerciseStage {
public:
    explicit RevealStage(const RevealRow& row)
        : ExerciseStage(row.movie, row.class_name, exercises::reveal_symbols(row),
                        [](BehaviourRegistry& r) {
                            exercises::register_reveal_clips(r);
                            exercises::register_video_holders(r);
                        },
                        reveal_scale(row)),
          row_(row) {}

    Instance* part(const std::string& name) { return clip() ? clip()->child(name) : nullptr; }
    int child_frame(const RevealPair& pair) { return part(pair.child)->current_frame(); }
    bool click(const std::string& button) { return driver_->click(row_.class_name + "/" + button); }

    void arm() {
        for (int guard = 0; guard < 200 && clip()->current_frame() != row_.arming_frame; ++guard) driver_->tick();
        ASSERT_EQ(clip()->current_frame(), row_.arming_frame);
    }
    // Every child but `except` waits on frame 1.
    void expect_waiting(const RevealPair* except = nullptr) {
        for (const RevealPair& pair : row_.pairs) {
            if (&pair == except) continue;
            ASSERT_NE(part(pair.child), nullptr) << pair.child;
            EXPECT_EQ(child_frame(pair), 1) << pair.child;
            EXPECT_FALSE(part(pair.child)->playing()) << pair.child;
        }
    }
    // Leaves the slide and enters it again: a new clip.
    void reenter() {
        root()->goto_and_stop(2);
        driver_->tick();
        ASSERT_EQ(clip(), nullptr);
        root()->goto_and_stop(1);
        driver_->tick();
        ASSERT_NE(clip(), nullptr);
    }

private:
    const RevealRow& row_;
};

// The clips of a set of rows: one per row, their own symbol first, ids unique within each movie,
// every child with a timeline of its own, every button a button proper on every frame.
inline void expect_clip_symbols(const std::vector<RevealRow>& rows, const std::vector<exercises::ExerciseClip>& clips) {
    EXPECT_EQ(clips.size(), rows.size());
    ExerciseSymbols symbols;
    for (const exercises::ExerciseClip& c : clips) {
        SCOPED_TRACE(c.movie + " " + c.class_name);
        const RevealRow* row = find_row(rows, c.movie, c.class_name);
        ASSERT_NE(row, nullptr);
        const Symbol* checked = symbols.check(c);
        ASSERT_NE(checked, nullptr);
        const Symbol& own = *checked;
        EXPECT_GE(own.frame_count, row->arming_frame);
        EXPECT_NE(lessons::slide_row(c.movie), nullptr) << "no lesson movie to hold it";
        // Alone on a slide, the clip fits the activity area beside the video column unshrunk.
        EXPECT_LE(c.box.width, lessons::video_column.x - 20 - lessons::activity_area.x);
        EXPECT_LE(c.box.height, lessons::activity_area.height);
        EXPECT_EQ(c.name, row->name);

        std::map<std::string, const Placement*> placed;
        for (const Placement& p : own.placements) EXPECT_TRUE(placed.emplace(p.name, &p).second) << p.name;
        auto symbol_of = [&](const std::string& name) -> const Symbol* {
            auto it = placed.find(name);
            if (it == placed.end()) return nullptr;
            for (const Symbol& s : c.symbols)
                if (s.id == it->second->symbol) return &s;
            return nullptr;
        };
        std::vector<std::string> buttons = row->unarmed;
        if (row->variant == RevealVariant::Restart) buttons.push_back(row->extra);
        for (const RevealPair& pair : row->pairs) {
            buttons.push_back(pair.button);
            const Symbol* child = symbol_of(pair.child);
            ASSERT_NE(child, nullptr) << pair.child;
            EXPECT_GE(child->frame_count, pair.start) << pair.child;
            EXPECT_FALSE(child->class_name.empty()) << pair.child << " has no timeline of its own";
            if (!pair.holder.empty()) {
                const exercises::VideoHolderRow* holder = exercises::find_video_holder(c.movie, pair.holder);
                ASSERT_NE(holder, nullptr) << pair.holder;
                EXPECT_EQ(holder->shape, exercises::HolderShape::Waiting);
            }
        }
        // Buttons proper on every frame of the clip, large enough for small hands.
        for (const std::string& name : buttons) {
            const Symbol* button = symbol_of(name);
            ASSERT_NE(button, nullptr) << name;
            expect_large_button(*button);
            EXPECT_EQ(placed[name]->first_frame, 1);
            EXPECT_EQ(placed[name]->last_frame, own.frame_count);
        }
    }
}

// Before the arming frame no button has a handler and clicks move nothing; from it on each
// button plays its own child from its start frame and leaves every other child alone.
inline void expect_each_button_plays_its_own_child(const std::vector<RevealRow>& rows) {
    for (const RevealRow& row : rows) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        RevealStage stage(row);
        ASSERT_NE(stage.clip(), nullptr);
        if (row.arming_frame > 1) {
            for (const RevealPair& pair : row.pairs) {
                EXPECT_EQ(stage.part(pair.button)->handler_count(PointerEvent::Click), 0u);
                EXPECT_TRUE(stage.click(pair.button)) << pair.button;
            }
            stage.driver().tick(row.arming_frame - 2);
            for (const RevealPair& pair : row.pairs) EXPECT_TRUE(stage.click(pair.button));
            stage.expect_waiting();
        }
        stage.arm();
        stage.driver().sound().clear();
        for (const RevealPair& pair : row.pairs) {
            SCOPED_TRACE(pair.button);
            stage.expect_waiting(&pair);
            EXPECT_EQ(stage.part(pair.button)->handler_count(PointerEvent::Click), 1u);
            ASSERT_TRUE(stage.click(pair.button));
            EXPECT_EQ(stage.child_frame(pair), pair.start);
            EXPECT_TRUE(stage.part(pair.child)->playing());
            EXPECT_EQ(stage.part(pair.button)->visible(), row.variant != RevealVariant::SelfHiding);
            if (row.variant == RevealVariant::Hint) {
                EXPECT_FALSE(stage.part(row.extra)->visible());
            }
            EXPECT_TRUE(stage.driver().sound().events().empty()) << "a reveal touched the sound";
            // Sent back to waiting so that the next button is seen to start only its own child.
            stage.part(pair.child)->goto_and_stop(1);
        }
        if (row.stops) {
            EXPECT_EQ(stage.clip()->current_frame(), row.arming_frame);
        }
    }
}

// Every click starts the child again from its start frame, whatever it is doing; two clicks in
// one tick act as one; two children play side by side.
inline void expect_repeated_clicks_start_again(const std::vector<RevealRow>& rows) {
    for (const RevealRow& row : rows) {
        if (row.variant == RevealVariant::SelfHiding) continue;  // its buttons take one click
        SCOPED_TRACE(row.movie + " " + row.class_name);
        RevealStage stage(row);
        stage.arm();
        const RevealPair& pair = row.pairs.front();
        ASSERT_TRUE(stage.click(pair.button));
        stage.driver().tick(3);
        EXPECT_EQ(stage.child_frame(pair), pair.start + 3);
        ASSERT_TRUE(stage.click(pair.button));  // while it plays
        EXPECT_EQ(stage.child_frame(pair), pair.start);
        for (int guard = 0; guard < 300 && stage.part(pair.child)->playing(); ++guard) stage.driver().tick();
        ASSERT_FALSE(stage.part(pair.child)->playing());
        EXPECT_GT(stage.child_frame(pair), pair.start);
        ASSERT_TRUE(stage.click(pair.button));  // after it stopped at its end
        EXPECT_EQ(stage.child_frame(pair), pair.start);
        EXPECT_TRUE(stage.part(pair.child)->playing());

        ASSERT_TRUE(stage.click(pair.button));  // twice in one tick
        ASSERT_TRUE(stage.click(pair.button));
        stage.driver().tick();
        EXPECT_EQ(stage.child_frame(pair), pair.start + 1);
        if (row.pairs.size() > 1) {
            const RevealPair& other = row.pairs.back();
            ASSERT_TRUE(stage.click(other.button));
            stage.driver().tick();
            EXPECT_TRUE(stage.part(pair.child)->playing());
            EXPECT_TRUE(stage.part(other.child)->playing());
            EXPECT_EQ(stage.child_frame(pair), pair.start + 2);
            EXPECT_EQ(stage.child_frame(other), other.start + 1);
        }
        // Passing the arming frame again attaches nothing new.
        stage.driver().tick(5);
        for (const RevealPair& p : row.pairs) EXPECT_EQ(stage.part(p.button)->handler_count(PointerEvent::Click), 1u);
    }
}

// A click on a named button plays the named child from the given frame.
struct RevealCase {
    std::string movie, class_name, button, child;
    int start;
};

inline void expect_cases(const std::vector<RevealRow>& rows, const std::vector<RevealCase>& cases) {
    for (const RevealCase& c : cases) {
        SCOPED_TRACE(c.class_name + " " + c.button);
        const RevealRow* row = find_row(rows, c.movie, c.class_name);
        ASSERT_NE(row, nullptr);
        RevealStage stage(*row);
        stage.arm();
        ASSERT_TRUE(stage.click(c.button));
        EXPECT_EQ(stage.part(c.child)->current_frame(), c.start);
        EXPECT_TRUE(stage.part(c.child)->playing());
    }
}

}  // namespace abc::test
