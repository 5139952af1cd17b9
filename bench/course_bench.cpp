// The course's own figures: reading a large movie file, the time from a click on a lesson
// button to the lesson's first drawn frame (in a fresh process, and warm), and memory after
// visiting every lesson page.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "app/course.h"
#include "platform/driver.h"
#include "platform/movie_loader.h"
#include "shell/shell.h"
#include "shell/unit_table.h"

namespace {

using namespace abc;

// The main movie's file, about 200 KB.
void BM_ParseMainMovie(benchmark::State& state) {
    std::string text = serialize_movie(shell::main_movie());
    for (auto _ : state) {
        MovieReadResult result = parse_movie(text, "main");
        benchmark::DoNotOptimize(result.movie);
        if (!result.movie) state.SkipWithError(result.message().c_str());
    }
    state.counters["file_kb"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_ParseMainMovie)->Unit(benchmark::kMillisecond);

long resident_kb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

struct Course {
    BehaviourRegistry registry;
    std::unique_ptr<Driver> driver;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1280, 720);
    Renderer renderer;

    Course() {
        register_course(registry);
        driver = std::make_unique<Driver>(ABC_APP_FOLDER, registry);
        driver->open("main");
        driver->click("skip");
        driver->tick(8);
    }
    ~Course() { cairo_surface_destroy(surface); }
    void draw() { renderer.render(driver->stage(), surface, 1.0, 0, 0); }
    // From the unit menu into a lesson page and back to the menu, timing only the way from the
    // click on the lesson button to the lesson's first frame drawn.
    double visit(int unit, int half, benchmark::State* state) {
        const shell::UnitRecord& r = shell::unit_record(unit);
        driver->click(shell::unit_button(unit));
        driver->tick(2);
        draw();
        if (state) state->ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        driver->click(half == 1 ? r.lesson_button_1 : r.lesson_button_2);
        driver->wait_for_loads();
        draw();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (state) state->PauseTiming();
        driver->tick(12);
        draw();
        driver->click(half == 1 ? r.lessons_1_3.home_button : r.lessons_4_6.home_button);
        driver->tick(2);
        driver->click(r.unit_page.home_button);
        driver->tick(8);
        return seconds;
    }
};

// The same for the first lesson a process opens: each time in a process of its own, forked from
// this one before it has drawn anything (this benchmark is registered before those that draw).
// The child opens the course and waits two seconds, as no child reaches a lesson button sooner
// through the intro, the menu and the unit page; then it times unit 3's first lesson.
void BM_LessonButtonToFirstFrameFreshProcess(benchmark::State& state) {
    std::vector<double> times;
    for (auto _ : state) {
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0) return state.SkipWithError("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            close(pipe_ends[0]);
            Course course;
            std::this_thread::sleep_for(std::chrono::seconds(2));
            const double seconds = course.visit(3, 1, nullptr);
            const bool written = write(pipe_ends[1], &seconds, sizeof seconds) == sizeof seconds;
            _exit(written ? 0 : 1);
        }
        close(pipe_ends[1]);
        double seconds = -1;
        const bool read_one = child > 0 && read(pipe_ends[0], &seconds, sizeof seconds) == sizeof seconds;
        close(pipe_ends[0]);
        if (child > 0) waitpid(child, nullptr, 0);
        if (!read_one) return state.SkipWithError("the child process gave no time");
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) state.counters["median_ms"] = times[times.size() / 2] * 1000;
}
BENCHMARK(BM_LessonButtonToFirstFrameFreshProcess)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_LessonButtonToFirstFrame(benchmark::State& state) {
    Course course;
    int lesson = 0;
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        int unit = lesson / 2 + 1, half = lesson % 2 + 1;
        times.push_back(course.visit(unit, half, &state));
        lesson = (lesson + 1) % 60;
        state.ResumeTiming();
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) state.counters["median_ms"] = times[times.size() / 2] * 1000;
}
BENCHMARK(BM_LessonButtonToFirstFrame)->Iterations(120)->Unit(benchmark::kMillisecond);

void BM_MemoryAfterVisitingEveryLesson(benchmark::State& state) {
    for (auto _ : state) {
        Course course;
        long after_first = 0;
        for (int round = 1; round <= 5; ++round) {
            for (int lesson = 0; lesson < 60; ++lesson) course.visit(lesson / 2 + 1, lesson % 2 + 1, nullptr);
            if (round == 1) after_first = resident_kb();
        }
        long after_fifth = resident_kb();
        state.counters["rss_round_1_mb"] = after_first / 1024.0;
        state.counters["rss_round_5_mb"] = after_fifth / 1024.0;
        state.counters["growth_percent"] = 100.0 * (after_fifth - after_first) / std::max(after_first, 1L);
    }
}
BENCHMARK(BM_MemoryAfterVisitingEveryLesson)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
