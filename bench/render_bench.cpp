// The cost of one frame of a busy 1280x720 stage: a tick and a full render, with 200 instances
// and with many more (the cost should grow with them in proportion). And the idle case: when
// every timeline stands still a tick leaves the stage clean and nothing is rendered.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "platform/renderer.h"
#include "platform/stage.h"

namespace abc {
namespace {

// How many of each kind a stage of `instances` instances holds: a tenth are playing clips (each
// with a tweened child), a tenth words, a twentieth pictures, the rest still shapes and the root.
struct StageMix {
    int playing_clips, text_items, emoji_items, still_shapes;
    explicit StageMix(int instances)
        : playing_clips(instances / 10),
          text_items(instances / 10),
          emoji_items(instances / 20),
          still_shapes(instances - 1 - 2 * playing_clips - text_items - emoji_items) {}
};

Art shape(ArtKind kind, Box box, Color fill, Color stroke = {}, double line_width = 0) {
    Art art;
    art.kind = kind;
    art.box = box;
    art.fill = fill;
    art.stroke = stroke;
    art.line_width = line_width;
    return art;
}

Symbol clip(const std::string& id, ArtList art, int frames = 1) {
    Symbol symbol;
    symbol.id = id;
    symbol.frame_count = frames;
    symbol.art = std::move(art);
    return symbol;
}

Placement place(const std::string& symbol, double x, double y, int depth, int last_frame = 1) {
    Placement p;
    p.name = symbol;
    p.symbol = symbol;
    p.first_frame = 1;
    p.last_frame = last_frame;
    p.depth = depth;
    p.transform.x = x;
    p.transform.y = y;
    return p;
}

// A lesson screen's worth of art: a sky and a meadow, still shapes, words and pictures, and
// clips whose children move, turn and grow on tweens.
Movie busy_movie(int instances, const std::string& name = "main", unsigned seed = 7) {
    const StageMix mix(instances);
    Movie movie;
    movie.name = name;
    movie.width = 1280;
    movie.height = 720;
    std::mt19937 random(seed);
    auto at = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto add = [&](Symbol symbol, double x, double y) {
        std::string id = symbol.id;
        movie.symbols[id] = std::move(symbol);
        movie.root.placements.push_back(place(id, x, y, int(movie.root.placements.size())));
        return &movie.root.placements.back();
    };

    add(clip("meadow", {shape(ArtKind::Rect, {0, 0, 1280, 460}, {200, 230, 250, 255}),
                        shape(ArtKind::Ellipse, {-200, 380, 1680, 700}, {120, 200, 100, 255}, {60, 140, 60, 255}, 6)}),
        0, 0);
    for (int i = 0; i < mix.still_shapes - 1; ++i) {
        Color colour{std::uint8_t(at(40, 250)), std::uint8_t(at(40, 250)), std::uint8_t(at(40, 250)), 255};
        Art art;
        switch (i % 4) {
            case 0: art = shape(ArtKind::Rect, {0, 0, at(20, 90), at(20, 90)}, colour); break;
            case 1:
                art = shape(ArtKind::Rect, {0, 0, at(40, 120), at(30, 80)}, colour, {40, 40, 60, 255}, 3);
                art.corner_radius = 12;
                break;
            case 2: art = shape(ArtKind::Ellipse, {0, 0, at(20, 80), at(20, 80)}, colour); break;
            case 3:
                art = shape(ArtKind::Path, {}, colour, {90, 60, 30, 255}, 2);
                art.points = {{0, 30}, {15, 0}, {30, 30}, {45, 10}, {60, 30}};
                art.closed = true;
                break;
        }
        add(clip("shape_" + std::to_string(i), {art}), at(0, 1200), at(0, 660));
    }
    const char* words[] = {"Aa apple", "Bb ball", "Cc cat", "Dd dog", "Ee egg"};
    // The first rows of words and pictures stand in a grid; beyond it they are strewn over the
    // stage.
    auto grid_or_anywhere = [&](bool in_grid, Point grid) { return in_grid ? grid : Point{at(0, 1100), at(0, 650)}; };
    for (int i = 0; i < mix.text_items; ++i) {
        Art art;
        art.kind = ArtKind::Text;
        art.box = {0, 0, 220, 70};
        art.text = words[i % 5];
        art.size = 36;
        art.bold = i % 3 == 0;
        art.fill = {30, 30, 50, 255};
        Point p = grid_or_anywhere(i < 20, {40.0 + (i % 5) * 240, 60.0 + (i / 5) * 90});
        add(clip("word_" + std::to_string(i), {art}), p.x, p.y);
    }
    const char* emoji[] = {"\xF0\x9F\x8D\x8E", "\xE2\x9A\xBD", "\xF0\x9F\x90\xB1", "\xF0\x9F\x90\xB6", "\xF0\x9F\xA5\x9A"};
    for (int i = 0; i < mix.emoji_items; ++i) {
        Art art;
        art.kind = ArtKind::Glyph;
        art.box = {0, 0, 90, 90};
        art.text = emoji[i % 5];
        art.size = 64;
        Point p = grid_or_anywhere(i < 10, {60.0 + i * 120, 420});
        add(clip("picture_" + std::to_string(i), {art}), p.x, p.y);
    }
    for (int i = 0; i < mix.playing_clips; ++i) {
        std::string id = "bee_" + std::to_string(i);
        Art body = shape(ArtKind::Ellipse, {-20, -14, 40, 28}, {250, 200, 40, 255}, {60, 40, 20, 255}, 3);
        movie.symbols[id] = clip(id, {body});
        Symbol flight = clip("flight_" + std::to_string(i), {}, 48);
        Placement bee = place(id, 0, 0, 0, 48);
        bee.transform.x = at(0, 1200);
        bee.transform.y = at(0, 660);
        Transform mid = bee.transform, last = bee.transform;
        mid.x += 60, mid.y -= 40, mid.rotation = 30, mid.scale_x = mid.scale_y = 1.4;
        last.x += 120;
        bee.keyframes = {{24, mid}, {48, last}};
        flight.placements = {bee};
        add(flight, 0, 0);
    }
    return movie;
}

// A movie holds at most movie_max_instances (the reader refuses more): a busier stage shows its
// instances in several movies of equal parts, each in a loader on the main movie's root, as the
// shell shows a lesson's movie.
constexpr int most_in_one_movie = static_cast<int>(movie_max_instances);

class BusyStage {
public:
    explicit BusyStage(int instances = 200)
        : folder_(std::filesystem::temp_directory_path() / ("abc-render-bench-" + std::to_string(std::random_device()()))),
          sound_(folder_.string()),
          stage_({folder_.string(), &sound_, &registry_, nullptr}),
          target_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720)) {
        std::filesystem::create_directories(folder_);
        const int parts = instances <= most_in_one_movie ? 1 : (instances + most_in_one_movie - 1) / most_in_one_movie;
        if (parts == 1) {
            std::ofstream(folder_ / movie_file_name("main")) << serialize_movie(busy_movie(instances));
        } else {
            Movie main;
            main.name = "main";
            std::ofstream(folder_ / movie_file_name("main")) << serialize_movie(main);
            for (int part = 0; part < parts; ++part) {
                const std::string name = "part_" + std::to_string(part);
                std::ofstream(folder_ / movie_file_name(name))
                    << serialize_movie(busy_movie(instances / parts, name, 7 + unsigned(part)));
            }
        }
        std::string error;
        opened_ = stage_.open_main("main", &error);
        error_ = error;
        if (opened_ && parts > 1) {
            for (int part = 0; part < parts; ++part) stage_.root()->add_loader(movie_file_name("part_" + std::to_string(part)));
            stage_.wait_for_loads();
            for (int part = 0; part < parts; ++part) {
                if (!stage_.root()->children()[std::size_t(part)]->loaded_root()) {
                    opened_ = false;
                    error_ = "a part did not load";
                }
            }
        }
    }
    ~BusyStage() {
        cairo_surface_destroy(target_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    bool opened() const { return opened_; }
    const std::string& error() const { return error_; }
    Stage& stage() { return stage_; }

    // What the window does each tick: advance, and draw only when something changed.
    bool frame() {
        stage_.tick();
        if (!stage_.dirty()) return false;
        renderer_.render(stage_, target_, 1, 0, 0);
        stage_.clear_dirty();
        return true;
    }

private:
    std::filesystem::path folder_;
    RecordingSound sound_;
    BehaviourRegistry registry_;
    Stage stage_;
    Renderer renderer_;
    cairo_surface_t* target_;
    bool opened_ = false;
    std::string error_;
};

void run_frames(benchmark::State& state, BusyStage& busy) {
    std::int64_t rendered = 0;
    for (auto _ : state) rendered += busy.frame();
    state.counters["rendered_per_tick"] = double(rendered) / double(state.iterations());
    state.counters["instances"] = double(busy.stage().instances().size());
}

// A tenth of the clips play their tweens: every tick changes the stage and renders all of it.
// The argument is the number of instances on the stage.
void BM_BusyStageTickAndRender(benchmark::State& state) {
    BusyStage busy(static_cast<int>(state.range(0)));
    if (!busy.opened()) return state.SkipWithError(busy.error().c_str());
    for (int i = 0; i < 3; ++i) busy.frame();  // the raster cache fills on the second sight
    run_frames(state, busy);
}
// The cost at 5,000 instances should stay within four times that at 1,250.
BENCHMARK(BM_BusyStageTickAndRender)->Arg(200)->Arg(1250)->Arg(5000)->Unit(benchmark::kMillisecond);

// Every timeline stopped: a tick changes nothing and the frame draws nothing.
void BM_StoppedStageTick(benchmark::State& state) {
    BusyStage busy;
    if (!busy.opened()) return state.SkipWithError(busy.error().c_str());
    for (Instance* instance : busy.stage().instances()) instance->stop();
    busy.frame();
    if (busy.frame()) return state.SkipWithError("a stopped stage still asks to be drawn");
    run_frames(state, busy);
}
BENCHMARK(BM_StoppedStageTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace abc
