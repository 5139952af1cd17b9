// How soon a requested sound is heard: the time from SdlSound::play() (its sound already
// decoded) until the mixer takes the playback's first samples into the output buffer. The
// mixer hands every channel's samples to that channel's effects just before mixing them, so an
// effect on the channel notes the moment.
//
// Runs on SDL's dummy audio driver with the device SdlSound opens (44.1 kHz, 512-sample
// buffer). The dummy driver waits one buffer's time (512 / 44100 s, rounded down to 11 ms)
// after mixing each buffer, as a device consuming it in real time would; the pacing benchmark
// checks that a sound lasts as long on it as it should.
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

const fs::path test_data = ABC_TEST_DATA;

std::atomic<Clock::rep> first_mix{0};  // steady-clock ticks; 0 until the first samples are mixed

void SDLCALL note_first_mix(int, void*, int, void*) {
    Clock::rep expected = 0;
    first_mix.compare_exchange_strong(expected, Clock::now().time_since_epoch().count());
}

// Effects go away when a channel's playback ends; put a fresh one on every sound channel.
void watch_sound_channels() {
    const int channels = Mix_AllocateChannels(-1);
    for (int c = abc::SdlSound::reserved_channels; c < channels; ++c) {
        Mix_UnregisterAllEffects(c);
        Mix_RegisterEffect(c, note_first_mix, nullptr, nullptr);
    }
}

std::unique_ptr<abc::SdlSound> open_sound() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return std::make_unique<abc::SdlSound>(test_data);
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

void BM_PlayToFirstMixedSamples(benchmark::State& state) {
    auto sound = open_sound();
    if (!sound->available()) {
        state.SkipWithError("no audio device");
        return;
    }
    const std::string path = "sounds/tone_short.mp3";
    sound->stop(sound->play(path));  // decoded and cached before measuring

    std::vector<double> latencies_ms;
    for (auto _ : state) {
        watch_sound_channels();
        first_mix.store(0);
        // Requests land at any point of the device's buffer period, as pointer presses do.
        const Clock::time_point requested = Clock::now();
        const abc::SoundHandle handle = sound->play(path);
        if (handle == abc::no_sound) {
            state.SkipWithError("the sound did not play");
            return;
        }
        for (int waited = 0; first_mix.load() == 0 && waited < 1000; ++waited) SDL_Delay(1);
        const Clock::rep mixed = first_mix.load();
        if (mixed == 0) {
            state.SkipWithError("the mixer never took the sound");
            return;
        }
        const auto latency = Clock::time_point(Clock::duration(mixed)) - requested;
        const double seconds = std::chrono::duration<double>(latency).count();
        state.SetIterationTime(seconds);
        latencies_ms.push_back(seconds * 1000);
        sound->stop(handle);
        SDL_Delay(static_cast<Uint32>(latencies_ms.size() * 7 % 13));  // spread the phase
    }
    state.counters["mean_ms"] = [&] {
        double sum = 0;
        for (double v : latencies_ms) sum += v;
        return sum / static_cast<double>(latencies_ms.size());
    }();
    state.counters["p50_ms"] = percentile(latencies_ms, 0.50);
    state.counters["p95_ms"] = percentile(latencies_ms, 0.95);
    state.counters["max_ms"] = percentile(latencies_ms, 1.0);
    state.counters["buffer_ms"] = 1000.0 * abc::SdlSound::device_buffer_samples / abc::SdlSound::device_frequency;
}
BENCHMARK(BM_PlayToFirstMixedSamples)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// The dummy driver's pacing: the wall time a sound takes to play out, against its length.
void BM_DummyDriverPacing(benchmark::State& state) {
    auto sound = open_sound();
    if (!sound->available()) {
        state.SkipWithError("no audio device");
        return;
    }
    const std::string path = "sounds/tone_short.mp3";
    Mix_Chunk* chunk = Mix_LoadWAV((test_data / path).c_str());
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const double bytes_per_second = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
    const double length_s = chunk ? chunk->alen / bytes_per_second : 0;
    Mix_FreeChunk(chunk);
    sound->stop(sound->play(path));

    double ratio_sum = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const abc::SoundHandle handle = sound->play(path);
        for (int waited = 0; sound->playing(handle) && waited < 10000; ++waited) SDL_Delay(1);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(took);
        ratio_sum += took / length_s;
    }
    state.counters["sound_ms"] = length_s * 1000;
    state.counters["wall_per_sound_time"] = ratio_sum / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DummyDriverPacing)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
