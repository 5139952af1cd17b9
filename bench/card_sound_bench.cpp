// The time from a click on a sound card's object to the first samples of its sound being mixed,
// in the real course: the lesson "Unit_10_4_6" through the shell, a real card armed on its
// slide, the click through the stage's hit test, the card's handler, and SDL_mixer on SDL's dummy
// driver (44.1 kHz, 512-sample buffer). Clicks one after another, and a first click after rest.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/course.h"
#include "platform/movie_loader.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/stage.h"

namespace {

using Clock = std::chrono::steady_clock;
std::atomic<Clock::rep> first_mix{0};

// After each mix: the first one in which a sound resource's channel plays has mixed the
// sound's first samples. A post-mix hook stays through the device closing and opening again.
void SDLCALL note_first_mix(void*, Uint8*, int) {
    if (first_mix.load() != 0) return;
    const int channels = Mix_AllocateChannels(-1);
    for (int c = abc::SdlSound::reserved_channels; c < channels; ++c) {
        if (Mix_Playing(c)) {
            first_mix.store(Clock::now().time_since_epoch().count());
            return;
        }
    }
}

abc::Point centre_of(const abc::Instance& i) {
    abc::Box b = i.stage_bounds();
    return {b.x + b.width / 2, b.y + b.height / 2};
}

void click(abc::Stage& stage, abc::Point p) {
    stage.pointer_move(p);
    stage.pointer_press(p);
    stage.pointer_release(p);
}

bool click_named(abc::Stage& stage, const char* name) {
    abc::Instance* i = stage.root()->find(name);
    if (!i) return false;
    click(stage, centre_of(*i));
    return true;
}

// The course opened on the slide of "Unit_10_4_6" whose cards have armed, and its first armed
// card object, clicked once so that its sound is decoded and kept.
struct CardSlide {
    abc::SdlSound sound{ABC_APP_FOLDER};
    abc::BehaviourRegistry registry;
    std::unique_ptr<abc::Stage> stage;
    abc::Instance* object = nullptr;
    abc::Point at;
    std::string error;

    CardSlide() {
        abc::register_course(registry);
        stage = std::make_unique<abc::Stage>(abc::StageServices{ABC_APP_FOLDER, &sound, &registry, nullptr});
        if (!sound.available() || !stage->open_main("main")) {
            error = "no audio device or no course";
            return;
        }
        click_named(*stage, "skip");
        ticks(8);
        click_named(*stage, "uBtn_10");
        ticks(2);
        click_named(*stage, "lessBtn_10_2");
        ticks(30);
        click_named(*stage, "nxt_btn");
        ticks(120);  // the slide's cards play their intros and arm
        // The first armed card object on the slide: an instance with a click handler that is
        // neither a navigator control nor a slide replay button.
        for (abc::Instance* i : stage->instances()) {
            const std::string& n = i->name();
            if (i->handler_count(abc::PointerEvent::Click) == 0 || n == "nxt_btn" || n == "pre_btn" ||
                n == "reloadBtn" || n.rfind("button_", 0) == 0 || !i->shown())
                continue;
            if (stage->hit_control(centre_of(*i)) == i) {
                object = i;
                break;
            }
        }
        if (!object) {
            error = "no armed card object on the slide";
            return;
        }
        at = centre_of(*object);
        click(*stage, at);
        sound.stop_all();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            stage->loader().wait_idle();
            stage->tick();
        }
    }
    // Clicks the card and gives the seconds from the release to its first mixed samples; a
    // negative value when nothing was mixed within a second.
    double click_to_first_samples() {
        Mix_SetPostMix(note_first_mix, nullptr);
        first_mix.store(0);
        stage->pointer_move(at);
        stage->pointer_press(at);
        const Clock::time_point clicked = Clock::now();
        stage->pointer_release(at);
        for (int waited = 0; first_mix.load() == 0 && waited < 1000; ++waited) SDL_Delay(1);
        if (first_mix.load() == 0) return -1;
        return std::chrono::duration<double>(Clock::time_point(Clock::duration(first_mix.load())) - clicked).count();
    }
};

void report(benchmark::State& state, std::vector<double> latencies, const std::string& label) {
    std::sort(latencies.begin(), latencies.end());
    state.counters["p50_ms"] = latencies[latencies.size() / 2];
    state.counters["p95_ms"] = latencies[latencies.size() * 95 / 100];
    state.counters["max_ms"] = latencies.back();
    state.SetLabel(label);
}

// Clicks one after another, at any phase of the device's buffer.
void BM_CardClickToFirstMixedSamples(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CardSlide slide;
    if (!slide.error.empty()) return state.SkipWithError(slide.error.c_str());
    std::vector<double> latencies;
    for (auto _ : state) {
        const double seconds = slide.click_to_first_samples();
        if (seconds < 0) return state.SkipWithError("the click was not heard");
        state.SetIterationTime(seconds);
        latencies.push_back(seconds * 1000);
        slide.sound.stop_all();
        SDL_Delay(static_cast<Uint32>(latencies.size() * 7 % 13));  // clicks land at any phase of the buffer
    }
    report(state, latencies, slide.object->name());
}
BENCHMARK(BM_CardClickToFirstMixedSamples)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// The first click after 10 s in which nothing sounded and the device rested, as the window lets
// it when the course is at rest.
void BM_FirstCardClickAfterRest(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CardSlide slide;
    if (!slide.error.empty()) return state.SkipWithError(slide.error.c_str());
    std::vector<double> latencies;
    for (auto _ : state) {
        slide.sound.stop_all();
        slide.sound.rest();
        if (!slide.sound.resting()) return state.SkipWithError("the device did not rest");
        SDL_Delay(10000);
        const double seconds = slide.click_to_first_samples();
        if (seconds < 0) return state.SkipWithError("the click was not heard");
        state.SetIterationTime(seconds);
        latencies.push_back(seconds * 1000);
    }
    report(state, latencies, slide.object->name());
}
BENCHMARK(BM_FirstCardClickAfterRest)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
