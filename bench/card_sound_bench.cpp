// The time from a click on a sound card's object to the first samples of its sound being mixed,
// in the real course: the lesson "Unit_10_4_6" through the shell, a real card armed on its
// slide, the click through the stage's hit test, the card's handler, and SDL_mixer on SDL's dummy
// driver (44.1 kHz, 512-sample buffer).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>

#include "app/course.h"
#include "platform/movie_loader.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/stage.h"

namespace {

using Clock = std::chrono::steady_clock;
std::atomic<Clock::rep> first_mix{0};

void SDLCALL note_first_mix(int, void*, int, void*) {
    Clock::rep expected = 0;
    first_mix.compare_exchange_strong(expected, Clock::now().time_since_epoch().count());
}

void watch_sound_channels() {
    const int channels = Mix_AllocateChannels(-1);
    for (int c = abc::SdlSound::reserved_channels; c < channels; ++c) {
        Mix_UnregisterAllEffects(c);
        Mix_RegisterEffect(c, note_first_mix, nullptr, nullptr);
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

void BM_CardClickToFirstMixedSamples(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    abc::SdlSound sound(ABC_APP_FOLDER);
    abc::BehaviourRegistry registry;
    abc::register_course(registry);
    abc::Stage stage({ABC_APP_FOLDER, &sound, &registry, nullptr});
    if (!sound.available() || !stage.open_main("main")) {
        state.SkipWithError("no audio device or no course");
        return;
    }
    auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i) {
            stage.loader().wait_idle();
            stage.tick();
        }
    };
    click_named(stage, "skip");
    ticks(8);
    click_named(stage, "uBtn_10");
    ticks(2);
    click_named(stage, "lessBtn_10_2");
    ticks(30);
    click_named(stage, "nxt_btn");
    ticks(120);  // the slide's cards play their intros and arm
    // The first armed card object on the slide: an instance with a click handler that is
    // neither a navigator control nor a slide replay button.
    abc::Instance* object = nullptr;
    for (abc::Instance* i : stage.instances()) {
        const std::string& n = i->name();
        if (i->handler_count(abc::PointerEvent::Click) == 0 || n == "nxt_btn" || n == "pre_btn" ||
            n == "reloadBtn" || n.rfind("button_", 0) == 0 || !i->shown())
            continue;
        if (stage.hit_control(centre_of(*i)) == i) {
            object = i;
            break;
        }
    }
    if (!object) {
        state.SkipWithError("no armed card object on the slide");
        return;
    }
    const abc::Point at = centre_of(*object);
    click(stage, at);  // its sound is decoded and kept from here on
    sound.stop_all();

    std::vector<double> latencies;
    for (auto _ : state) {
        watch_sound_channels();
        first_mix.store(0);
        stage.pointer_move(at);
        stage.pointer_press(at);
        const Clock::time_point clicked = Clock::now();
        stage.pointer_release(at);
        for (int waited = 0; first_mix.load() == 0 && waited < 1000; ++waited) SDL_Delay(1);
        if (first_mix.load() == 0) {
            state.SkipWithError("the click was not heard");
            return;
        }
        double seconds =
            std::chrono::duration<double>(Clock::time_point(Clock::duration(first_mix.load())) - clicked).count();
        state.SetIterationTime(seconds);
        latencies.push_back(seconds * 1000);
        sound.stop_all();
        SDL_Delay(static_cast<Uint32>(latencies.size() * 7 % 13));  // clicks land at any phase of the buffer
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["p50_ms"] = latencies[latencies.size() / 2];
    state.counters["p95_ms"] = latencies[latencies.size() * 95 / 100];
    state.counters["max_ms"] = latencies.back();
    state.SetLabel(object->name());
}
BENCHMARK(BM_CardClickToFirstMixedSamples)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
