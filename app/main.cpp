// abc-meadow: the course in one window. The application folder course/ lies beside the program;
// the program takes no arguments.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>  // malloc_trim, mallopt
#endif

#include "app/course.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/video_soundtrack.h"
#include "platform/sdl/window.h"
#include "platform/stage.h"
#include "platform/video_decoder.h"
#include "platform/video_player.h"

namespace {

namespace fs = std::filesystem;

// The folder course/ beside the running program, wherever it was started from.
fs::path application_folder() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        char* base = SDL_GetBasePath();  // ends in a separator
        program = fs::path(base ? base : "./") / "abc-meadow";
        SDL_free(base);
    }
    return program.parent_path() / "course";
}

// Returns the heap's free pages to the system (glibc keeps them otherwise).
void give_back_free_heap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// The one line a failed start prints.
int cannot_open(const fs::path& folder, const std::string& reason) {
    std::fprintf(stderr, "abc-meadow: cannot open the course in %s: %s\n", folder.c_str(), reason.c_str());
    return 1;
}

int run_course() {
    const fs::path folder = application_folder();
    // Checked before the audio device opens, so that a missing folder costs nothing else.
    std::error_code folder_error;
    if (!fs::is_directory(folder, folder_error))
        return cannot_open(folder, folder_error ? folder_error.message() : "no such folder");

    abc::BehaviourRegistry registry;
    abc::register_course(registry);
    // Declared first so that it closes last. The rest goes in reverse order of making: the
    // stage first (its instances may still stop sounds, its video players hold soundtracks),
    // then the video, the soundtracks, the sound that opened the mixer, and the window.
    std::unique_ptr<abc::StageWindow> window;
    abc::SdlSound sound(folder);
    abc::SdlSoundtracks soundtracks(sound);
    abc::VideoPlayerBackend video(folder.string(), {.soundtracks = &soundtracks});
    abc::Stage stage(
        {.application_folder = folder.string(), .sound = &sound, .registry = &registry, .video = &video});
    // The main movie is read, and its first frame entered, on a thread of its own while the
    // window opens here: neither needs the other. The stage is touched by that thread alone until
    // it is joined, and by this one after. Without a display no window can open, and trying
    // prints a system library's complaint: the course is then read first, so that a course that
    // cannot be read is the one thing reported.
    std::string error, window_error;
    bool opened = false;
    auto open_course = [&] { opened = stage.open_main("main", &error); };
    std::thread opening;
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) {
        try {
            opening = std::thread(open_course);
        } catch (const std::system_error&) {  // no thread: one after the other
        }
    }
    if (!opening.joinable()) {
        open_course();
        if (!opened) return cannot_open(folder, error);
    }
    window = abc::StageWindow::open(stage, &window_error);
    if (opening.joinable()) opening.join();
    if (!opened) return cannot_open(folder, error);
    if (!window) {
        std::fprintf(stderr, "abc-meadow: cannot open the window: %s\n", window_error.c_str());
        return 1;
    }
    // A course at rest lets the audio device go; the next sound opens it again.
    window->on_rest([&sound] { sound.rest(); });
    // Once per rest (not on each wake while it rests): the video decoding libraries go when no
    // movie on the display holds a video player; when one does, they are loaded now, on a
    // thread of their own while nothing else runs, for its players to come (a player that
    // opens at once loads them itself). Then what the heap holds free goes back to the system
    // (a trim walks the whole heap).
    window->on_rest_began([&stage, &video] {
        if (stage.shows_movie_with_videos())
            video.prepare();
        else
            abc::VideoDecoder::unload_module_if_unused();
        give_back_free_heap();
    });
    window->run();
    return 0;
}

}  // namespace

int main() {
#ifdef __GLIBC__
    // Every thread allocates from the one heap. A thread's own arena gives back only the free
    // chunks within it when trimmed, never the free space at its end: what a video's decoding
    // thread held (its queue of pictures) stayed resident after the thread had ended.
    mallopt(M_ARENA_MAX, 1);
#endif
    const int status = run_course();
    SDL_Quit();
    return status;
}
