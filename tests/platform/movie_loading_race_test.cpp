// Loading through the real worker thread, with the worker held at each step of its round: a
// movie that finishes at any moment reaches the loader that asked for it exactly once while
// that loader is on the display, or nowhere, and the stage never rests while one waits.
#include <gtest/gtest.h>

#include "tests/support/loading_race.h"

namespace abc::test {
namespace {

class LoadingRaceTest : public ::testing::Test, public LoadingCourse {
protected:
    // Leaves the holder's frames; the tick frees what left.
    void leave() {
        stage().root()->goto_and_stop(4);
        stage().tick();
        ASSERT_EQ(loader_object(), nullptr);
    }
    // Lets every read finish and attaches what arrived.
    void finish(WorkerHold& hold) {
        hold.open();
        stage().loader().wait_idle();
        stage().tick();
        stage().tick();
    }
};

TEST_F(LoadingRaceTest, AReadHeldAtAnyStepKeepsTheStageAwakeAndArrivesOnce) {
    for_each_held_step([&](LoadStep step, WorkerHold& hold) {
        // Nothing plays, but the loader on the display waits for its movie.
        EXPECT_FALSE(stage().at_rest());
        EXPECT_TRUE(stage().loading());
        stage().tick();
        // Handed over before the tick: the tick attaches it; otherwise it is still awaited.
        EXPECT_EQ(child_roots_made, step == LoadStep::HandedOver ? 1 : 0);
        finish(hold);
        EXPECT_EQ(child_roots_made, 1);
        ASSERT_NE(loaded(), nullptr);
        EXPECT_EQ(loaded()->total_frames(), 5);
        EXPECT_FALSE(stage().loading());
    });
}

TEST_F(LoadingRaceTest, AReadFinishingAfterItsLoaderLeftShowsNowhere) {
    for_each_held_step([&](LoadStep, WorkerHold& hold) {
        leave();
        finish(hold);
        EXPECT_EQ(child_roots_made, 0);
        for (Instance* i : stage().instances()) EXPECT_NE(i->kind(), InstanceKind::Loader);
        EXPECT_TRUE(stage().at_rest());
        EXPECT_FALSE(stage().loading());
    });
}

TEST_F(LoadingRaceTest, AReadOfALoaderThatLeftNeverReachesTheOneThatCameBack) {
    for_each_held_step([&](LoadStep, WorkerHold& hold) {
        leave();
        // The new loader's read finds the file changed; the first read, whatever it found, is
        // the departed loader's.
        write_child(7);
        stage().root()->goto_and_stop(1);
        ASSERT_NE(loader_object(), nullptr);
        finish(hold);
        EXPECT_EQ(child_roots_made, 1);
        ASSERT_NE(loaded(), nullptr);
        EXPECT_EQ(loaded()->total_frames(), 7);
        EXPECT_EQ(loader_object()->children().size(), 1u);
        write_child(5);
    });
}

TEST_F(LoadingRaceTest, AReadFinishingDuringATickIsAttachedByTheNext) {
    WorkerHold hold(new_stage().stage().loader(), LoadStep::Read);
    open();
    hold.wait_for_arrivals();
    // The read is handed over while the tick that enters frame 2 runs, after that tick has
    // attached what had arrived before it.
    on_root_frame_2 = [&] {
        hold.let_one_through();
        stage().loader().wait_idle();
    };
    stage().root()->play();
    stage().tick();
    EXPECT_EQ(stage().root()->current_frame(), 2);
    EXPECT_EQ(child_roots_made, 0);
    stage().root()->stop();
    EXPECT_FALSE(stage().at_rest());
    stage().tick();
    EXPECT_EQ(child_roots_made, 1);
    ASSERT_NE(loaded(), nullptr);
    stage().tick();
    EXPECT_EQ(child_roots_made, 1);
}

}  // namespace
}  // namespace abc::test
