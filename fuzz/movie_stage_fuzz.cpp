// Opens the input as a movie on a stage with the course's behaviours, then ticks it, moves,
// presses, drags and clicks over it and draws it. The input's first line names the movie, which
// binds the behaviours of that movie of the course ("Unit_10_4_6"); the rest is the movie file.
#include <cairo.h>

#include <functional>
#include <random>
#include <set>
#include <string>

#include "app/course.h"
#include "fuzz_input.h"
#include "platform/driver.h"
#include "platform/renderer.h"
#include "platform/video_player.h"

namespace {

constexpr int steps = 24;
constexpr double draw_scale = 0.25;

const abc::BehaviourRegistry& course_registry() {
    static const abc::BehaviourRegistry registry = [] {
        abc::BehaviourRegistry r;
        abc::register_course(r);
        return r;
    }();
    return registry;
}

// Only names of the course's movies are written as files, so no input names a file of its own.
const std::set<std::string>& course_movie_names() {
    static const std::set<std::string> names = [] {
        std::set<std::string> n;
        for (const abc::Movie& movie : abc::course_movies()) n.insert(movie.name);
        return n;
    }();
    return names;
}

}  // namespace

// The course's tables are made before the first input, so that no input is charged for them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    course_registry();
    course_movie_names();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t line_end = input.find('\n');
    if (line_end == std::string::npos) return 0;
    std::string name = input.substr(0, line_end);
    if (!course_movie_names().count(name)) name = "fuzz";
    if (!abc::fuzz::write_scratch(abc::movie_file_name(name), std::string_view(input).substr(line_end + 1))) return 0;

    abc::VideoPlayerBackend videos(abc::fuzz::scratch_folder(), {.wait_for_pictures = true});
    abc::Driver driver(abc::fuzz::scratch_folder(), course_registry(), &videos);
    if (!driver.open(name)) return 0;

    abc::Renderer renderer;
    const int width = static_cast<int>(driver.stage().width() * draw_scale) + 1;
    const int height = static_cast<int>(driver.stage().height() * draw_scale) + 1;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    std::minstd_rand random(static_cast<std::uint32_t>(std::hash<std::string>()(input)));
    auto anywhere = [&] {
        return abc::Point{static_cast<double>(random() % 1280), static_cast<double>(random() % 720)};
    };
    for (int step = 0; step < steps; ++step) {
        driver.tick();
        switch (random() % 4) {
            case 0: driver.move_to(anywhere()); break;
            case 1: driver.click_at(anywhere()); break;
            case 2:  // a drag
                driver.press_at(anywhere());
                driver.move_to(anywhere());
                driver.release_at(anywhere());
                break;
            case 3:  // a press released elsewhere, after a tick
                driver.press_at(anywhere());
                driver.tick();
                driver.release_at(anywhere());
                break;
        }
        // Drawn as it opens and as it ends: the second drawing takes the rasters of the first.
        if (step == 0 || step == steps - 1) renderer.render(driver.stage(), target, draw_scale, 0, 0);
    }
    cairo_surface_destroy(target);
    return 0;
}
