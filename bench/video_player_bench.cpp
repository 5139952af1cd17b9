// Six video players playing at once on a 1280x720 stage: the main thread's tick and full render
// per frame, paced at the 24 fps clock so that the decoders work as they do in the program.
// Two of each skin, each 400x225 with the 4:3 test video letterboxed inside.
//
// OnItsCores lets the decoders' threads run where the system puts them; OnOneCore pins the whole
// program, decoders included, to one core. behind_share counts the ticks on which a player's
// picture was more than one tick older than its clock (its decoder had fallen behind);
// slowest_ms is the longest tick and render.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/renderer.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/video_player.h"

namespace abc {
namespace {

namespace fs = std::filesystem;

constexpr int players = 6;
constexpr double frame_rate = 24;

// The benchmarks are built without the tests' data macro; the video lies beside the sources.
fs::path test_video() { return fs::path(__FILE__).parent_path() / ".." / "tests" / "data" / "test_video.webm"; }

std::string write_folder() {
    const fs::path folder = fs::temp_directory_path() / ("abc-video-player-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder / "video");
    fs::copy_file(test_video(), folder / "video" / "clip.webm", fs::copy_options::overwrite_existing);

    Movie movie;
    movie.name = "main";
    movie.root.id = "root";
    const VideoSkin skins[] = {VideoSkin::PlayOverPicture, VideoSkin::PlayBar, VideoSkin::FullBar};
    for (int i = 0; i < players; ++i) {
        Symbol tv;
        tv.id = "tv" + std::to_string(i);
        tv.kind = SymbolKind::Video;
        tv.video = {"video/clip.webm", skins[i % 3], true, true, 400, 225};
        movie.symbols[tv.id] = tv;
        Placement p;
        p.name = p.symbol = tv.id;
        p.depth = i;
        p.transform.x = 20 + (i % 3) * 420;
        p.transform.y = 40 + (i / 3) * 330;
        movie.root.placements.push_back(p);
    }
    std::ofstream(folder / movie_file_name("main")) << serialize_movie(movie);
    return folder.string();
}

void run_players(benchmark::State& state, bool one_core) {
    cpu_set_t before;
    sched_getaffinity(0, sizeof before, &before);
    if (one_core) {
        cpu_set_t single;
        CPU_ZERO(&single);
        CPU_SET(sched_getcpu(), &single);
        sched_setaffinity(0, sizeof single, &single);  // the decoders' threads, made later, inherit it
    }
    const std::string folder = write_folder();
    {
        RecordingSound sound(folder);
        BehaviourRegistry registry;
        VideoPlayerBackend backend(folder);
        Stage stage({folder, &sound, &registry, &backend});
        if (!stage.open_main("main")) {
            state.SkipWithError("the stage did not open");
            return;
        }
        Renderer renderer;
        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720);
        std::vector<const VideoPlayer*> shown;
        for (Instance* instance : stage.instances())
            if (instance->video()) shown.push_back(dynamic_cast<const VideoPlayer*>(instance->video()));

        using Clock = std::chrono::steady_clock;
        const auto tick = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / frame_rate));
        auto deadline = Clock::now();
        long behind = 0, looked = 0;
        double slowest = 0;
        for (auto _ : state) {
            const auto start = Clock::now();
            stage.tick();
            renderer.render(stage, target, 1, 0, 0);
            cairo_surface_flush(target);
            const double took = std::chrono::duration<double>(Clock::now() - start).count();
            state.SetIterationTime(took);
            slowest = std::max(slowest, took);
            for (const VideoPlayer* player : shown) {
                ++looked;
                if (player->picture_time() < player->position() - 1 / frame_rate - 0.002) ++behind;
            }
            deadline += tick;
            std::this_thread::sleep_until(deadline);
        }
        state.counters["slowest_ms"] = slowest * 1000;
        state.counters["behind_share"] = looked ? static_cast<double>(behind) / looked : 0;
        cairo_surface_destroy(target);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    sched_setaffinity(0, sizeof before, &before);
}

void BM_SixPlayersOnItsCores(benchmark::State& state) { run_players(state, false); }
void BM_SixPlayersOnOneCore(benchmark::State& state) { run_players(state, true); }

// Ten seconds of playing each: the 2 s video loops five times.
BENCHMARK(BM_SixPlayersOnItsCores)->UseManualTime()->Iterations(240)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixPlayersOnOneCore)->UseManualTime()->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace abc
