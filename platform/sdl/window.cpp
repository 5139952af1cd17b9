#include "platform/sdl/window.h"

#include "platform/movie_loader.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "platform/stage.h"

namespace abc {

// [SECTION] Fitting the stage into the window

StageFit StageFit::of(double stage_width, double stage_height, int target_width, int target_height) {
    StageFit fit;
    if (stage_width <= 0 || stage_height <= 0 || target_width <= 0 || target_height <= 0) {
        fit.scale = 0;
        return fit;
    }
    fit.scale = std::min(target_width / stage_width, target_height / stage_height);
    fit.offset_x = std::floor((target_width - stage_width * fit.scale) / 2);
    fit.offset_y = std::floor((target_height - stage_height * fit.scale) / 2);
    return fit;
}

Point StageFit::to_stage(double window_x, double window_y, double pixels_per_point_x,
                         double pixels_per_point_y) const {
    if (scale <= 0) return {-1, -1};
    return {(window_x * pixels_per_point_x - offset_x) / scale, (window_y * pixels_per_point_y - offset_y) / scale};
}

// [SECTION] The window

namespace {

// Where the pointer is once it has left the window: outside the stage, over nothing.
constexpr Point outside_stage{-1, -1};

// A tick later than this is not caught up: the schedule moves on to the next tick to come.
constexpr std::chrono::milliseconds catch_up_limit{250};

}  // namespace

StageWindow::StageWindow(Stage& stage) : stage_(stage) {}

std::unique_ptr<StageWindow> StageWindow::open(Stage& stage, std::string* error) {
    auto fail = [error](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    std::unique_ptr<StageWindow> made(new StageWindow(stage));
    // A child who walks away should see the screen go dark as usual.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
    made->video_started_ = true;
    made->window_ = SDL_CreateWindow("ABC Meadow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, default_width,
                                     default_height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!made->window_) return fail("cannot make the window");
    // The stage is drawn at the window's own pixel size straight into the window system's own
    // framebuffer (on X11 the shared-memory image the server shows), one copy of the picture in
    // all: no GL driver is loaded (SDL would otherwise open one even to decide against it),
    // which costs start-up time, memory and threads for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(made->window_)) return fail("cannot draw in the window");
    made->arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    made->hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    made->renderer_ = std::make_unique<Renderer>();
    // The course is driven by the pointer alone: keys and text never reach it, nor wake the loop.
    SDL_StopTextInput();
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP, SDL_TEXTINPUT, SDL_TEXTEDITING, SDL_MOUSEWHEEL})
        SDL_EventState(type, SDL_IGNORE);
    return made;
}

StageWindow::~StageWindow() {
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);  // and its framebuffer
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
    if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void StageWindow::run() {
    using Clock = std::chrono::steady_clock;
    const double rate = stage_.frame_rate();
    Clock::time_point start = Clock::now();
    // Tick n is due at start + n / rate, so lateness never adds up. Frame 1 was entered when
    // the main movie opened; the first tick moves on from it.
    std::int64_t next_tick = 1;
    auto due = [&](std::int64_t n) {
        return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(n / rate));
    };
    // A movie that finishes loading wakes the loop, so that it shows at once rather than at the
    // next tick.
    const Uint32 movie_arrived = SDL_RegisterEvents(1);
    if (movie_arrived != static_cast<Uint32>(-1)) {
        stage_.loader().set_finished_callback([movie_arrived] {
            SDL_Event event{};
            event.type = movie_arrived;
            SDL_PushEvent(&event);
        });
    }
    auto handle_all = [&](SDL_Event& event) {
        do {
            if (event.type == movie_arrived) {
                resting_ = false;
                stage_.attach_loads_now();
                update_cursor();
                if (stage_.dirty()) draw();
            } else if (!handle(event)) {
                return false;
            }
        } while (SDL_PollEvent(&event));
        return true;
    };
    // Until SDL tells where the pointer is (it does when the pointer enters the window), the
    // stage must not take it for lying at its corner.
    deliver_move(outside_stage);
    SDL_ShowWindow(window_);
    draw();
    bool running = true;
    while (running) {
        Clock::time_point now = Clock::now();
        if (now >= due(next_tick)) {
            stage_.tick();
            update_cursor();
            if (now - due(next_tick) > catch_up_limit) {
                // Far behind (the machine slept, or drawing stalled): skip the missed ticks.
                next_tick = static_cast<std::int64_t>(std::chrono::duration<double>(now - start).count() * rate);
            }
            ++next_tick;
            const bool requested = stage_.take_redraw_request();
            if (stage_.dirty() || requested) draw();
        }
        SDL_Event event;
        if (stage_.at_rest()) {
            // Nothing would change by ticking: sleep until the pointer or the window wakes us,
            // then tick one frame's time after that.
            if (on_rest_) on_rest_();
            if (!resting_ && on_rest_began_) on_rest_began_();
            resting_ = true;
            if (SDL_WaitEvent(&event)) running = handle_all(event);
            start = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>((1 - static_cast<double>(next_tick)) / rate));
        } else {
            resting_ = false;
            // Sleep until the next tick unless an event comes first; then take every event waiting.
            now = Clock::now();
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due(next_tick) - now).count();
            if (wait > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(wait)) : SDL_PollEvent(&event))
                running = handle_all(event);
        }
        if (running && (window_damaged_ || stage_.dirty())) draw();
    }
    stage_.loader().set_finished_callback(nullptr);
}

bool StageWindow::handle(const SDL_Event& event) {
    // Window points to stage coordinates: the letterbox offset and the pixels per point.
    auto to_stage = [this](int x, int y) {
        int points_w = 0, points_h = 0;
        SDL_GetWindowSize(window_, &points_w, &points_h);
        int pixels_w = 0, pixels_h = 0;
        SDL_GetWindowSizeInPixels(window_, &pixels_w, &pixels_h);
        if (points_w <= 0 || points_h <= 0) return outside_stage;
        StageFit fit = StageFit::of(stage_.width(), stage_.height(), pixels_w, pixels_h);
        return fit.to_stage(x, y, double(pixels_w) / points_w, double(pixels_h) / points_h);
    };
    switch (event.type) {
        case SDL_QUIT:
            // Gone from the screen at once, while the program winds down.
            SDL_HideWindow(window_);
            return false;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_EXPOSED: window_damaged_ = true; break;
                case SDL_WINDOWEVENT_LEAVE: deliver_move(outside_stage); break;
                default: break;
            }
            break;
        case SDL_MOUSEMOTION: deliver_move(to_stage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // A click may change the whole screen without a tick: the rest after it is a new one.
            resting_ = false;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                stage_.pointer_press(to_stage(event.button.x, event.button.y));
            else
                stage_.pointer_release(to_stage(event.button.x, event.button.y));
            update_cursor();
            break;
        default: break;
    }
    return true;
}

void StageWindow::deliver_move(Point p) {
    stage_.pointer_move(p);
    update_cursor();
    // Drawing by code (tracing) must follow the pointer, not wait for the next tick.
    if (stage_.take_redraw_request()) draw();
}

void StageWindow::update_cursor() {
    bool hand = stage_.cursor() == Cursor::Hand;
    if (hand == hand_shown_) return;
    hand_shown_ = hand;
    SDL_SetCursor(hand ? hand_ : arrow_);
}

// [SECTION] Drawing: the renderer draws straight into the window's framebuffer through a cairo
// image surface made on its pixels, one pixel for one; a framebuffer of other pixels than cairo's
// gets the picture converted from a surface of the renderer's own.

void StageWindow::SurfaceRelease::operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }

void StageWindow::draw() {
    // Made again by SDL after the window's size changed; the one before is then gone.
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen || screen->w <= 0 || screen->h <= 0) return;
    // RGB888 and cairo's RGB24 are the same pixels: 32 bits, native order, the top byte unused.
    const bool same_pixels = screen->format->format == SDL_PIXELFORMAT_RGB888;
    if (same_pixels) {
        converting_.reset();
    } else if (!converting_ || cairo_image_surface_get_width(converting_.get()) != screen->w ||
               cairo_image_surface_get_height(converting_.get()) != screen->h) {
        converting_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, screen->w, screen->h));
    }
    if (same_pixels && SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return;
    cairo_surface_t* surface =
        same_pixels ? cairo_image_surface_create_for_data(static_cast<unsigned char*>(screen->pixels),
                                                          CAIRO_FORMAT_RGB24, screen->w, screen->h, screen->pitch)
                    : cairo_surface_reference(converting_.get());
    bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    if (drawn) {
        // The renderer paints every pixel, letterbox bars too.
        StageFit fit = StageFit::of(stage_.width(), stage_.height(), screen->w, screen->h);
        renderer_->render(stage_, surface, fit.scale, fit.offset_x, fit.offset_y);
        cairo_surface_flush(surface);
    }
    if (drawn && !same_pixels) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(surface), screen->w, screen->h, 32, cairo_image_surface_get_stride(surface),
            SDL_PIXELFORMAT_RGB888);
        drawn = picture && SDL_BlitSurface(picture, nullptr, screen, nullptr) == 0;
        SDL_FreeSurface(picture);
    }
    cairo_surface_destroy(surface);
    if (same_pixels && SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    if (!drawn) return;
    SDL_UpdateWindowSurface(window_);
    stage_.clear_dirty();
    window_damaged_ = false;
}

}  // namespace abc
