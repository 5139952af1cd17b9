// A headless driver: runs an application folder without a window, for tests and tools. It
// clicks instances by name through the real hit test, so a control covered by another, or
// hidden, cannot be clicked.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "behaviour.h"
#include "renderer.h"
#include "sound.h"
#include "stage.h"

namespace abc {

class Driver {
public:
    Driver(std::string application_folder, const BehaviourRegistry& registry, VideoBackend* video = nullptr);
    ~Driver();

    bool open(const std::string& main_movie = "main", std::string* error = nullptr);
    Stage& stage() { return *stage_; }
    RecordingSound& sound() { return sound_; }

    // Ticks n times; the sound record notes each request's tick. Movies being read are waited
    // for before each tick, so they arrive on the first tick after their request.
    void tick(int n = 1);
    // Waits until every movie being read has arrived and is attached.
    void wait_for_loads() { stage_->wait_for_loads(); }

    Instance* find(std::string_view path) const;
    // A stage point where the real hit test finds this instance as the control; none when the
    // instance is missing, hidden, or covered everywhere by something else.
    std::optional<Point> reachable_point(std::string_view path) const;
    std::optional<Point> reachable_point(const Instance& target) const;
    // Press and release on the instance (a click). False when it could not be reached.
    bool click(std::string_view path);
    bool press(std::string_view path);
    bool release(std::string_view path);
    bool hover(std::string_view path);
    void move_to(Point p) { stage_->pointer_move(p); }
    void press_at(Point p) { stage_->pointer_press(p); }
    void release_at(Point p) { stage_->pointer_release(p); }
    void click_at(Point p);

    bool screenshot(const std::string& png_path, double scale = 1.0);

private:
    RecordingSound sound_;
    std::unique_ptr<Stage> stage_;
    Renderer renderer_;
};

}  // namespace abc
