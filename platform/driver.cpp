/*
 * Builds a stage wired to a recording sound backend and steps it by hand, with no clock of its
 * own. Pointer actions given a path resolve it to an instance, search for a stage point where the
 * hit test returns that instance, and send pointer events there. They return false, sending
 * nothing, when no such point is found.
 */
#include "driver.h"

#include "movie_loader.h"

namespace abc {

Driver::Driver(std::string application_folder, const BehaviourRegistry& registry, VideoBackend* video)
    : sound_(application_folder) {
    StageServices services;
    services.application_folder = std::move(application_folder);
    // The stage gets a raw pointer to sound_, which is declared before stage_ and so is built
    // earlier and destroyed later.
    services.sound = &sound_;
    services.registry = &registry;
    services.video = video;
    stage_ = std::make_unique<Stage>(services);
}

Driver::~Driver() = default;

bool Driver::open(const std::string& main_movie, std::string* error) { return stage_->open_main(main_movie, error); }

void Driver::tick(int n) {
    for (int i = 0; i < n; ++i) {
        // Reading is made instant: a movie requested before a tick always arrives on that tick,
        // so that runs repeat exactly.
        stage_->loader().wait_idle();
        // Requests made during a tick carry that tick's number: with 4 ticks counted, the fifth
        // records as 5.
        sound_.set_tick(stage_->tick_count() + 1);
        stage_->tick();
    }
    // Requests made between ticks, such as from a click, carry the current count; with n at 0 or
    // below only this line runs.
    sound_.set_tick(stage_->tick_count());
}

Instance* Driver::find(std::string_view path) const {
    Instance* root = stage_->root();
    if (!root) return nullptr;
    if (path == "root") return root;
    return root->find(path);
}

std::optional<Point> Driver::reachable_point(std::string_view path) const {
    Instance* target = find(path);
    if (!target) return std::nullopt;
    return reachable_point(*target);
}

std::optional<Point> Driver::reachable_point(const Instance& target) const {
    if (!target.on_display() || !target.shown()) return std::nullopt;
    Box box = target.stage_bounds();
    if (box.empty()) return std::nullopt;
    // The centre first, then a grid over the instance's box.
    Point centre{box.x + box.width / 2, box.y + box.height / 2};
    if (stage_->hit_control(centre) == &target) return centre;
    constexpr int steps = 12;
    for (int row = 0; row < steps; ++row)
        for (int column = 0; column < steps; ++column) {
            // The half step samples cell centres, off the box's edges: a width of 120 gives
            // offsets 5, 15, up to 115.
            Point p{box.x + box.width * (column + 0.5) / steps, box.y + box.height * (row + 0.5) / steps};
            if (stage_->hit_control(p) == &target) return p;
        }
    return std::nullopt;
}

bool Driver::click(std::string_view path) {
    auto p = reachable_point(path);
    if (!p) return false;
    click_at(*p);
    return true;
}

bool Driver::press(std::string_view path) {
    auto p = reachable_point(path);
    if (!p) return false;
    stage_->pointer_move(*p);
    stage_->pointer_press(*p);
    return true;
}

// Searches for the point afresh, so it returns false and sends no release if the instance became
// unreachable after the press.
bool Driver::release(std::string_view path) {
    auto p = reachable_point(path);
    if (!p) return false;
    stage_->pointer_move(*p);
    stage_->pointer_release(*p);
    return true;
}

bool Driver::hover(std::string_view path) {
    auto p = reachable_point(path);
    if (!p) return false;
    stage_->pointer_move(*p);
    return true;
}

// One point serves all three events, so the release is sent even if the press hides or moves the
// instance.
void Driver::click_at(Point p) {
    stage_->pointer_move(p);
    stage_->pointer_press(p);
    stage_->pointer_release(p);
}

bool Driver::screenshot(const std::string& png_path, double scale) {
    return renderer_.write_png(*stage_, png_path, scale);
}

}  // namespace abc
