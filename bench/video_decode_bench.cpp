// The main thread's share of video playback: six players on the stage, each asking its decoder
// for the picture of the tick on the 24 fps clock. The decoding itself runs on the decoders'
// worker threads; what is measured here is the cost of frame_at (and of the seek that loops a
// video at its end) on the thread that draws. The counters tell whether the decoders kept up:
// stale_share, the pictures older than the tick before; empty_share, the ticks without a picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/video_decoder.h"

namespace {

constexpr int players = 6;
constexpr double tick = 1.0 / 24;

// The benchmarks are built without the tests' data macro; the video lies beside the sources.
std::string test_video() {
    return (std::filesystem::path(__FILE__).parent_path() / ".." / "tests" / "data" /
            "test_video.webm")
        .string();
}

struct Stage {
    std::vector<std::unique_ptr<abc::VideoDecoder>> decoders;
    double clock = 0;
    long stale = 0;  // pictures older than the tick before: the decoder fell behind
    long empty = 0;  // no picture yet

    // False when the video does not open.
    bool open() {
        for (int i = 0; i < players; ++i) {
            decoders.push_back(abc::VideoDecoder::open(test_video()));
            if (!decoders.back()) return false;
        }
        return true;
    }

    // One tick of the main thread: every player takes its picture; at the end the videos loop.
    void tick_once() {
        for (auto& decoder : decoders) {
            const abc::VideoFrame* frame = decoder->frame_at(clock);
            if (!frame)
                ++empty;
            else if (frame->time < clock - tick - 0.001)
                ++stale;
            benchmark::DoNotOptimize(frame);
        }
        clock += tick;
        if (decoders.front()->at_end(clock)) {
            for (auto& decoder : decoders) decoder->seek(0);
            clock = 0;
        }
    }

    void report(benchmark::State& state) const {
        const double pictures = static_cast<double>(state.iterations()) * players;
        state.counters["stale_share"] = pictures > 0 ? stale / pictures : 0;
        state.counters["empty_share"] = pictures > 0 ? empty / pictures : 0;
    }
};

// Ticks at the real pace of the clock; only the main thread's work in each tick is timed. With
// the argument 1 a mixer thread pulls every player's sound meanwhile, as the sound output does.
void BM_SixPlayersAt24Fps(benchmark::State& state) {
    Stage stage;
    if (!stage.open()) {
        state.SkipWithError("test_video.webm does not open");
        return;
    }
    std::atomic<bool> mixing{state.range(0) == 1};
    std::thread mixer([&] {
        std::vector<std::int16_t> buffer(1024 * abc::VideoDecoder::audio_channels);
        while (mixing) {
            for (auto& decoder : stage.decoders) decoder->read_audio(buffer.data(), 1024);
            std::this_thread::sleep_for(std::chrono::microseconds(1024 * 1000000 / 44100));
        }
    });
    using Clock = std::chrono::steady_clock;
    double worst = 0;
    auto next_tick = Clock::now();
    for (auto _ : state) {
        const auto start = Clock::now();
        stage.tick_once();
        const double spent = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(spent);
        worst = std::max(worst, spent);
        next_tick +=
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(tick));
        std::this_thread::sleep_until(next_tick);
    }
    mixing = false;
    mixer.join();
    stage.report(state);
    state.counters["worst_tick_us"] = worst * 1e6;
}
BENCHMARK(BM_SixPlayersAt24Fps)
    ->ArgName("mixer")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(240)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
