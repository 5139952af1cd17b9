// The desktop window of the stage and its loop: an SDL window showing the stage scaled to fit,
// with letterbox bars, drawn by the cairo renderer at the window's pixel size; pointer input in
// stage coordinates; ticks at the stage's frame rate.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/renderer.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace abc {

class Stage;

// Where the stage lies in a target of some pixel size: scaled to fit whole, centred, with its
// corner on a whole pixel so that straight edges stay crisp.
struct StageFit {
    double scale = 1;
    double offset_x = 0;
    double offset_y = 0;

    static StageFit of(double stage_width, double stage_height, int target_width, int target_height);
    // A pointer position in window coordinates (points) to stage coordinates, where the target
    // has `pixels_per_point` pixels per window point (above 1 on high-density screens).
    Point to_stage(double window_x, double window_y, double pixels_per_point_x, double pixels_per_point_y) const;
};

class StageWindow {
public:
    static constexpr int default_width = 1280;
    static constexpr int default_height = 720;

    // Starts SDL's video and makes the window, hidden until run(); nullptr with the reason when
    // it cannot. The stage must have its main movie open and outlive the window's run().
    static std::unique_ptr<StageWindow> open(Stage& stage, std::string* error);
    // Frees the stage renderer, the window and SDL's video; touches no stage.
    ~StageWindow();
    StageWindow(const StageWindow&) = delete;
    StageWindow& operator=(const StageWindow&) = delete;

    // Shows the window, then ticks the stage, delivers the pointer and draws until the window
    // is closed; returns at once when it is.
    void run();
    // Runs `work` whenever the loop is about to sleep with the stage at rest (until an event).
    void on_rest(std::function<void()> work) { on_rest_ = std::move(work); }
    // Runs `work` once each time the stage comes to rest: at the first sleep at rest after a
    // tick that was not, or after a press or release of the pointer, or a movie's arrival,
    // after the on_rest work; not again for the pointer's moves while it rests.
    void on_rest_began(std::function<void()> work) { on_rest_began_ = std::move(work); }

private:
    explicit StageWindow(Stage& stage);
    // False when the window was closed.
    bool handle(const SDL_Event& event);
    void deliver_move(Point p);
    void update_cursor();
    void draw();

    Stage& stage_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    // Only for a framebuffer whose pixels are not cairo's: the picture drawn, to be converted.
    struct SurfaceRelease {
        void operator()(cairo_surface_t* surface) const;
    };
    std::unique_ptr<cairo_surface_t, SurfaceRelease> converting_;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool hand_shown_ = false;
    bool window_damaged_ = true;  // resized or exposed: draw even if the stage is unchanged
    bool video_started_ = false;
    bool resting_ = false;  // slept at rest, and on_rest_began ran, since the stage was last busy
    std::function<void()> on_rest_;
    std::function<void()> on_rest_began_;
};

}  // namespace abc
