// An X client that looks at the desktop program from outside, for the smoke test and the
// desktop measurements. The display comes from DISPLAY.
//
//   abc-x11-probe close WINDOW_ID
//       Asks the window to close as a window manager's close button does (a WM_DELETE_WINDOW
//       message); xdotool's windowclose destroys the window from outside instead.
//   abc-x11-probe launch PROGRAM
//       Starts PROGRAM, waits (10 s at most) until its window titled "ABC Meadow" is mapped and
//       then until the window shows its first frame, and prints
//           pid=<pid> window=<id> mapped_ms=<ms> first_frame_ms=<ms>
//       counting from just before the program was started. Then it waits for PROGRAM to end
//       and exits with its exit status (128 + the signal if a signal ended it).
//       A window's pixels read black until the program draws them; the first frame is the first
//       moment the window's middle row holds anything but black (every frame of the course
//       paints the whole window, stage or letterbox, and the letterbox is not black).
//   abc-x11-probe changes WINDOW_ID X Y WIDTH HEIGHT LIMIT_MS
//       Takes the pixels of that box of the window, then waits (LIMIT_MS at most) until they
//       differ and prints changed_ms=<ms>, counting from the first look; exits 1 if they never
//       did.
//   abc-x11-probe click WINDOW_ID X Y
//       Clicks at (X, Y) in the window with the pointer (XTest, as a real pointer would), then
//       watches the window until its picture has not changed for a second (5 s at most) and
//       prints
//           changed_ms=<ms> drawn_ms=<ms>
//       counting from the release: when the picture first differed from the one before the
//       click, and when it first came within 2 % of the pixels of its settled picture.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto give_up_after = std::chrono::seconds(10);
constexpr const char* title = "ABC Meadow";

int close_window(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    if (!XSendEvent(display, window, False, NoEventMask, &event)) return 1;
    XSync(display, False);
    return 0;
}

bool titled(Display* display, Window window) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name) return false;
    bool match = std::strcmp(name, title) == 0;
    XFree(name);
    return match;
}

// Whether the window's middle row holds a pixel that is not black.
bool painted(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    XImage* row = XGetImage(display, window, 0, attributes.height / 2, static_cast<unsigned>(attributes.width), 1,
                            AllPlanes, ZPixmap);
    if (!row) return false;
    bool any = false;
    for (int x = 0; x < attributes.width && !any; ++x) any = (XGetPixel(row, x, 0) & 0xffffff) != 0;
    XDestroyImage(row);
    return any;
}

// The pixels of a box of the window, row after row; empty when the window cannot be read there.
std::string pixels_of(Display* display, Window window, int x, int y, int width, int height) {
    XImage* image =
        XGetImage(display, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return {};
    std::string pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row) & 0xffffff;
            pixels.append(reinterpret_cast<const char*>(&pixel), 3);
        }
    XDestroyImage(image);
    return pixels;
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Ends a program that failed to show itself.
int stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 1;
}

int launch(Display* display, char** program) {
    // Watching starts before the program does, so its map cannot be missed.
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        execv(program[0], program);
        std::perror(program[0]);
        _exit(127);
    }

    Window window = 0;
    double mapped_ms = 0;
    while (!window) {
        if (Clock::now() - start > give_up_after) {
            std::fprintf(stderr, "abc-x11-probe: no window titled \"%s\" was mapped\n", title);
            return stop(pid);
        }
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && titled(display, event.xmap.window)) {
                window = event.xmap.window;
                mapped_ms = ms_since(start);
            }
        }
        if (!window) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    while (!painted(display, window)) {
        if (Clock::now() - start > give_up_after) {
            std::fprintf(stderr, "abc-x11-probe: the window was never drawn\n");
            return stop(pid);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const double frame_ms = ms_since(start);
    std::printf("pid=%d window=%lu mapped_ms=%.1f first_frame_ms=%.1f\n", static_cast<int>(pid), window, mapped_ms,
                frame_ms);
    std::fflush(stdout);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int watch_for_change(Display* display, Window window, char** box) {
    const int x = std::atoi(box[0]), y = std::atoi(box[1]), width = std::atoi(box[2]), height = std::atoi(box[3]);
    const auto limit = std::chrono::milliseconds(std::atoi(box[4]));
    if (width <= 0 || height <= 0) return 2;
    const Clock::time_point start = Clock::now();
    const std::string first = pixels_of(display, window, x, y, width, height);
    if (first.empty()) {
        std::fprintf(stderr, "abc-x11-probe: cannot read the window's pixels there\n");
        return 1;
    }
    while (Clock::now() - start < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const std::string now = pixels_of(display, window, x, y, width, height);
        if (!now.empty() && now != first) {
            std::printf("changed_ms=%.1f\n", ms_since(start));
            return 0;
        }
    }
    return 1;
}

// The window's picture, every 8th pixel of every 8th row: enough to tell one screen from another.
using Picture = std::vector<std::uint32_t>;
constexpr int sample_step = 8;

bool grab(Display* display, Window window, Picture* picture) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    const std::string pixels = pixels_of(display, window, 0, 0, attributes.width, attributes.height);
    if (pixels.empty()) return false;
    picture->clear();
    for (int y = sample_step / 2; y < attributes.height; y += sample_step) {
        for (int x = sample_step / 2; x < attributes.width; x += sample_step) {
            const std::size_t at = (static_cast<std::size_t>(y) * attributes.width + x) * 3;
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, pixels.data() + at, 3);
            picture->push_back(pixel);
        }
    }
    return true;
}

// The share of sampled pixels in which two pictures differ visibly (by more than 24 in a channel).
double difference(const Picture& a, const Picture& b) {
    if (a.size() != b.size() || a.empty()) return 1;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            const int p = static_cast<int>((a[i] >> shift) & 0xff), q = static_cast<int>((b[i] >> shift) & 0xff);
            if (std::abs(p - q) > 24) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(a.size());
}

int click(Display* display, Window window, int x, int y) {
    int screen_x = 0, screen_y = 0;
    Window child;
    if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &screen_x, &screen_y, &child))
        return 1;
    Picture before;
    if (!grab(display, window, &before)) return 1;
    XTestFakeMotionEvent(display, -1, screen_x, screen_y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    const Clock::time_point released = Clock::now();

    // Every distinct picture seen, with when it was first seen.
    struct Seen {
        double ms;
        Picture picture;
    };
    std::vector<Seen> seen;
    Picture now;
    Clock::time_point last_change = released;
    while (Clock::now() - released < std::chrono::seconds(5) &&
           Clock::now() - last_change < std::chrono::seconds(1)) {
        const double ms = ms_since(released);
        if (!grab(display, window, &now)) return 1;
        const Picture& previous = seen.empty() ? before : seen.back().picture;
        if (now != previous) {
            seen.push_back({ms, now});
            last_change = Clock::now();
        }
    }
    if (seen.empty()) {
        std::printf("changed_ms=none drawn_ms=none\n");
        return 0;
    }
    double drawn_ms = seen.back().ms;
    for (const Seen& s : seen) {
        if (difference(s.picture, seen.back().picture) <= 0.02) {
            drawn_ms = s.ms;
            break;
        }
    }
    std::printf("changed_ms=%.1f drawn_ms=%.1f\n", seen.front().ms, drawn_ms);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    const bool changes = command == "changes" && argc == 8;
    const bool clicking = command == "click" && argc == 5;
    if (!changes && !clicking && (argc != 3 || (command != "close" && command != "launch"))) {
        std::fprintf(stderr,
                     "usage: abc-x11-probe close WINDOW_ID | launch PROGRAM | changes WINDOW_ID X Y WIDTH HEIGHT "
                     "LIMIT_MS | click WINDOW_ID X Y\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "abc-x11-probe: cannot open the display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    const int status = command == "close" ? close_window(display, window)
                       : changes          ? watch_for_change(display, window, argv + 3)
                       : clicking         ? click(display, window, std::atoi(argv[3]), std::atoi(argv[4]))
                                          : launch(display, argv + 2);
    XCloseDisplay(display);
    return status;
}
