// The window's loop on SDL's offscreen video driver tells when the stage rests: the work for
// each sleep at rest runs at every wake while it rests, the work for a rest that begins only
// when the stage comes to rest after it was busy or was clicked.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/sdl/window.h"
#include "tests/support/loading_race.h"

namespace abc::test {
namespace {

class WindowRestTest : public ::testing::Test, public LoadingCourse {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

void push(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) event.motion.x = event.motion.y = 5;
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = event.button.y = 5;
    }
    SDL_PushEvent(&event);
}

TEST_F(WindowRestTest, ARestBeginsOnceHoweverOftenTheLoopWakesInIt) {
    write_child(1);  // one frame: the loaded child rests
    new_stage();
    open();
    stage().loader().wait_idle();
    std::string error;
    auto window = StageWindow::open(stage(), &error);
    ASSERT_TRUE(window) << error;
    on_root_frame_2 = [this] { stage().root()->stop(); };
    int sleeps = 0, rests_begun = 0, busy_at_rest_begun = 0;
    window->on_rest([&] {
        ++sleeps;
        if (sleeps == 1) {
            push(SDL_MOUSEMOTION);  // wakes the loop; the stage still rests
        } else if (sleeps == 2) {
            stage().root()->play();  // busy for a tick, until its frame 2 stops it
            push(SDL_MOUSEMOTION);
        } else if (sleeps == 3) {
            // A click that starts nothing to tick, as one that changes the screen at once.
            push(SDL_MOUSEBUTTONDOWN);
            push(SDL_MOUSEBUTTONUP);
        } else {
            push(SDL_QUIT);
        }
    });
    window->on_rest_began([&] {
        ++rests_begun;
        if (!stage().at_rest()) ++busy_at_rest_begun;
    });
    std::atomic<bool> ended{false};
    std::thread give_up([&ended] {
        for (int waited = 0; waited < 10000 && !ended; waited += 10) SDL_Delay(10);
        if (!ended) push(SDL_QUIT);
    });
    window->run();
    ended = true;
    give_up.join();
    EXPECT_EQ(sleeps, 4);
    // At the first sleep, not at the wake for the motion, again after the root played, and
    // after the click.
    EXPECT_EQ(rests_begun, 3);
    EXPECT_EQ(busy_at_rest_begun, 0);
    EXPECT_EQ(child_roots_made, 1);
}

}  // namespace
}  // namespace abc::test
