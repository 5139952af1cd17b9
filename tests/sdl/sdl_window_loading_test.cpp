// The window's loop with the real loading thread, on SDL's offscreen video driver: a movie that
// finishes reading at any moment, even before the loop has started, shows without any event
// from outside.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/sdl/window.h"
#include "tests/support/loading_race.h"

namespace abc::test {
namespace {

class WindowLoadingTest : public ::testing::Test, public LoadingCourse {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    WindowLoadingTest() {
        // The child's first frame closes the window: the loop has attached it.
        on_child_frame_1 = [] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        };
    }

    // Runs the window until the child's first frame closes it, or for 10 s at most; whether
    // the child arrived.
    bool child_shown_by_the_loop() {
        std::string error;
        auto window = StageWindow::open(stage(), &error);
        if (!window) {
            ADD_FAILURE() << error;
            return false;
        }
        std::atomic<bool> ended{false};
        std::thread give_up([&ended] {
            for (int waited = 0; waited < 10000 && !ended; waited += 10) SDL_Delay(10);
            if (ended) return;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        window->run();
        ended = true;
        give_up.join();
        return child_roots_made == 1;
    }
};

TEST_F(WindowLoadingTest, AMovieReadBeforeTheLoopStartsShows) {
    new_stage();
    open();
    // Read and handed over before the loop has asked to be woken.
    stage().loader().wait_idle();
    EXPECT_TRUE(child_shown_by_the_loop());
}

TEST_F(WindowLoadingTest, AMovieReadWhileTheLoopRunsShows) {
    for_each_held_step([&](LoadStep, WorkerHold& hold) {
        // Let go from inside the loop's first tick; the read then finishes while the loop
        // draws, sleeps or ticks.
        stage().root()->play();
        on_root_frame_2 = [&] {
            stage().root()->stop();
            hold.let_one_through();
        };
        EXPECT_TRUE(child_shown_by_the_loop());
    });
}

}  // namespace
}  // namespace abc::test
