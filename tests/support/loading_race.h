// For tests of loading races: a hold on the movie loader's worker thread, so that a test decides
// the moment at which a read finishes, and a small course that loads one movie.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/movie_loader.h"
#include "tests/support/test_movies.h"

namespace abc::test {

class WorkerHold {
public:
    // From now on the worker stops at `step` of every request until let through.
    WorkerHold(MovieLoader& loader, LoadStep step) : loader_(loader), gate_(std::make_shared<Gate>()) {
        // The worker may still run a copy of the hook after this object is gone; the gate
        // outlives it through that copy.
        loader_.set_step_hook([gate = gate_, step](LoadStep at) {
            if (at != step) return;
            std::unique_lock lock(gate->mutex);
            ++gate->arrivals;
            gate->changed.notify_all();
            gate->changed.wait(lock, [&] { return gate->passes > 0 || gate->open; });
            if (gate->passes > 0) --gate->passes;
        });
    }
    // Lets the worker go on for good and takes the hook away.
    ~WorkerHold() {
        open();
        loader_.set_step_hook(nullptr);
    }
    WorkerHold(const WorkerHold&) = delete;
    WorkerHold& operator=(const WorkerHold&) = delete;

    // Blocks until the worker has reached the step `count` times in all.
    void wait_for_arrivals(int count = 1) {
        std::unique_lock lock(gate_->mutex);
        gate_->changed.wait(lock, [&] { return gate_->arrivals >= count; });
    }
    // One request goes on past the step.
    void let_one_through() {
        std::lock_guard lock(gate_->mutex);
        ++gate_->passes;
        gate_->changed.notify_all();
    }
    // Every request goes on past the step, now and later.
    void open() {
        std::lock_guard lock(gate_->mutex);
        gate_->open = true;
        gate_->changed.notify_all();
    }

private:
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        int arrivals = 0;
        int passes = 0;
        bool open = false;
    };
    MovieLoader& loader_;
    std::shared_ptr<Gate> gate_;
};

constexpr LoadStep every_load_step[] = {LoadStep::Reading, LoadStep::Read, LoadStep::HandedOver};
const char* name_of(LoadStep step);

// The main movie's root stands on frames 1 to 3 with "holder", whose frame 1 adds a loader for
// "child"; frame 4 lies outside the holder. The root's frame 2 and the child's frame 1 run what
// the test sets.
class LoadingCourse {
public:
    LoadingCourse();
    // A new stage, not yet open, so that a hold may be put on its loader first.
    Driver& new_stage();
    // Opens the main movie (its holder asks for the child at once) and stops its root.
    void open();
    // Runs `body` once for each step, each time on a new open stage whose worker is held at that
    // step of the child's read.
    void for_each_held_step(const std::function<void(LoadStep, WorkerHold&)>& body);
    // The child movie, told apart by its number of frames.
    void write_child(int frames);
    Stage& stage() { return app->stage(); }
    Instance* loader_object();
    Instance* loaded();

    TestApp app;
    std::function<void()> on_root_frame_2;
    std::function<void()> on_child_frame_1;
    int child_roots_made = 0;
};

}  // namespace abc::test
