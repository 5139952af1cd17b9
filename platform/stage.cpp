/*
 * Runs a tree of instances under one root: ticks move it on, finished loads are attached to it,
 * and pointer events are hit-tested against it and passed to handlers, video players and stage
 * listeners. Code run this way may take instances out of the tree, so the work is done under a
 * Busy guard and buried instances are freed by collect_garbage() once the guard's block has ended.
 * hovered_, pressed_ and dragged_ are plain pointers to instances, which forget() clears.
 */
#include "stage.h"

#include <algorithm>

#include "movie_loader.h"

namespace abc {

Stage::Stage(StageServices services) : services_(std::move(services)), loader_(std::make_unique<MovieLoader>()) {}

// Destroys the instances before any member of the stage goes, whatever order the members are
// declared in.
Stage::~Stage() {
    graveyard_.clear();
    root_.reset();
}

// The file is read before anything is changed, so a failure leaves the movie already open in place
// and running.
bool Stage::open_main(const std::string& movie_name, std::string* error) {
    MovieReadResult result = read_movie_file(services_.application_folder, movie_file_name(movie_name), movie_name);
    if (!result.movie) {
        if (error) *error = result.message();
        return false;
    }
    if (root_) {
        root_->left_display();
        bury(std::move(root_));
    }
    main_movie_ = result.movie;
    {
        // The inner block ends the guard before collect_garbage(), which frees nothing while busy_
        // is not 0.
        Busy busy(*this);
        root_ = Instance::make_root(*this, main_movie_);
        root_->run_entry();
    }
    collect_garbage();
    update_hover();
    dirty_ = true;
    return true;
}

// [SECTION] Tick

void Stage::tick() {
    {
        Busy busy(*this);
        ++tick_count_;
        in_tick_ = true;
        // Loads are attached before the list of instances is taken, so what they bring into the
        // tree advances in this same tick.
        attach_arrived_loads();
        for (Instance* instance : instances()) {
            // Instances left by an earlier step of this tick lie in the graveyard, still valid.
            instance->tick_advance();
        }
        // Videos advance by one frame's time, not by the clock: at 25 frames a second that is 0.04
        // seconds, however late the tick comes.
        double seconds = 1.0 / frame_rate();
        // The tree is listed afresh, because the advance above may have added or removed
        // instances.
        for (Instance* instance : instances()) {
            VideoPlayback* video = instance->video();
            if (!video) continue;
            video->advance(seconds);
            if (video->changed()) dirty_ = true;
        }
        in_tick_ = false;
        update_hover();
    }
    collect_garbage();
}

bool Stage::at_rest() const {
    if (!waiting_loads_.empty()) return false;
    for (const Instance* i : instances()) {
        // A playing clip of a single frame has nowhere to go, so it does not keep the stage awake.
        if (i->kind() == InstanceKind::Clip && i->playing() && i->total_frames() > 1) return false;
        if (i->video() && i->video()->playing()) return false;
    }
    return true;
}

bool Stage::shows_movie_with_videos() const {
    const Movie* seen = nullptr;  // the instances of one movie mostly come together
    for (const Instance* i : instances()) {
        if (&i->movie() == seen) continue;
        seen = &i->movie();
        if (seen->holds_video_players()) return true;
    }
    return false;
}

// Lists the tree with each parent before its children and siblings in their stored order. The
// stack gives back the last one pushed, so children are pushed in reverse: a root holding A (with
// child A1) and B gives root, A, A1, B. The result is a snapshot that stays whole while the tree
// changes.
std::vector<Instance*> Stage::instances() const {
    std::vector<Instance*> all;
    if (!root_) return all;
    std::vector<Instance*> pending{root_.get()};
    while (!pending.empty()) {
        Instance* at = pending.back();
        pending.pop_back();
        all.push_back(at);
        const auto& children = at->children();
        for (auto c = children.rbegin(); c != children.rend(); ++c) pending.push_back(c->get());
    }
    return all;
}

// [SECTION] Loading

std::uint64_t Stage::start_load(Instance* loader, const std::string& file_name, const std::string& movie_name) {
    std::uint64_t ticket = loader_->request(services_.application_folder, file_name, movie_name);
    waiting_loads_[ticket] = loader;
    return ticket;
}

void Stage::forget_load(std::uint64_t ticket) {
    // The loader is told to cancel only if the ticket was still waiting; one already attached or
    // forgotten is left alone.
    if (waiting_loads_.erase(ticket)) loader_->cancel(ticket);
}

void Stage::attach_arrived_loads() {
    // Attaching runs the movie's first frame, which may start loads or end others of this batch.
    for (auto& arrived : loader_->take_finished()) {
        // Looked up anew for each arrival, since attaching an earlier one may have forgotten this
        // ticket; its movie is then dropped.
        auto waiting = waiting_loads_.find(arrived.ticket);
        if (waiting == waiting_loads_.end()) continue;
        Instance* loader = waiting->second;
        // Erased before attaching, as code run by attach_loaded() may change the map and leave the
        // iterator invalid.
        waiting_loads_.erase(waiting);
        loader->attach_loaded(std::move(arrived.movie));
    }
}

void Stage::wait_for_loads() {
    loader_->wait_idle();
    attach_loads_now();
}

void Stage::attach_loads_now() {
    {
        Busy busy(*this);
        attach_arrived_loads();
    }
    collect_garbage();
    update_hover();
}

// [SECTION] Lifetime: instances that leave the display are kept until no code runs, so that an
// instance removed by its own handler or action, or by a jump of its parent, stays valid.

void Stage::forget(const Instance& instance) {
    // Every plain pointer to the instance that is kept here must go before the instance is freed.
    std::erase(hovered_, &instance);
    if (pressed_ == &instance) pressed_ = nullptr;
    if (dragged_ == &instance) dragged_ = nullptr;
    // A dispatch under way runs copies of the listeners, so an owner that leaves during it may
    // still hear that one event.
    std::erase_if(stage_listeners_, [&instance](const StageListener& l) { return l.owner == &instance; });
}

void Stage::bury(std::unique_ptr<Instance> instance) { graveyard_.push_back(std::move(instance)); }

void Stage::collect_garbage() {
    // Guards nest, so a call made from inside a handler does nothing and the outermost caller
    // frees the graveyard later.
    if (busy_ == 0) graveyard_.clear();
}

// [SECTION] Pointer

namespace {

bool art_contains(const Art& art, Point p) {
    if (art.kind == ArtKind::Ellipse) {
        Box b = art.bounds();
        // Turned away before the half-width and half-height become divisors.
        if (b.empty()) return false;
        double rx = b.width / 2, ry = b.height / 2;
        // Distances from the centre in units of the radii. In a 100 by 50 box at the origin, (75,
        // 25) gives 0.5 and 0, a sum of squares of 0.25 and a hit; the corner (0, 0) gives 1 + 1 =
        // 2 and a miss.
        double dx = (p.x - (b.x + rx)) / rx, dy = (p.y - (b.y + ry)) / ry;
        return dx * dx + dy * dy <= 1;
    }
    return art.bounds().contains(p);
}

bool any_contains(const ArtList& art, int frame, Point p) {
    return std::any_of(art.begin(), art.end(), [&](const Art& a) { return a.shown_on(frame) && art_contains(a, p); });
}

// The frontmost instance at p, looking at children front to back before the instance's own art.
Instance* hit_in(Instance* at, Point stage_point) {
    // An invisible instance hides its whole subtree from the pointer.
    if (!at->visible()) return nullptr;
    const auto& children = at->children();
    for (auto c = children.rbegin(); c != children.rend(); ++c)
        if (Instance* hit = hit_in(c->get(), stage_point)) return hit;
    Point local = at->stage_to_local(stage_point);
    switch (at->kind()) {
        case InstanceKind::Button: {
            const ButtonLooks& looks = at->symbol().looks;
            // A button without hit art is hit on its up look; either is tested as on frame 1.
            return any_contains(looks.hit.empty() ? looks.up : looks.hit, 1, local) ? at : nullptr;
        }
        case InstanceKind::Video: return video_player_box(at->symbol().video).contains(local) ? at : nullptr;
        // A loader has no area of its own: only its children, tried above, can be hit.
        case InstanceKind::Loader: return nullptr;
        case InstanceKind::Clip: return any_contains(at->symbol().art, at->current_frame(), local) ? at : nullptr;
    }
    return nullptr;
}

}  // namespace

Instance* Stage::hit_leaf(Point p) const {
    // The right and bottom edges are outside: on a stage 800 wide, x = 799.5 can hit and 800
    // cannot. A pointer put at (-1, -1) hits nothing.
    if (!root_ || p.x < 0 || p.y < 0 || p.x >= width() || p.y >= height()) return nullptr;
    return hit_in(root_.get(), p);
}

Instance* Stage::hit_control(Point p) const {
    for (Instance* at = hit_leaf(p); at; at = at->parent())
        if (at->is_control()) return at;
    return nullptr;
}

void Stage::update_hover() {
    std::vector<Instance*> now;
    for (Instance* at = hit_leaf(pointer_); at; at = at->parent())
        if (at->is_control()) now.insert(now.begin(), at);
    if (now == hovered_) return;
    // Both loops walk local copies, because a handler that removes an instance makes forget()
    // change hovered_.
    std::vector<Instance*> before = hovered_;
    hovered_ = now;
    dirty_ = true;
    Busy busy(*this);
    // Out runs from the innermost control outwards, Over from the outermost inwards. Going from A,
    // B to A, C sends Out to B and Over to C, and nothing to A. A control that an earlier handler
    // took off the display is passed over.
    for (auto i = before.rbegin(); i != before.rend(); ++i)
        if (std::find(now.begin(), now.end(), *i) == now.end() && (*i)->on_display()) run_handlers(*i, PointerEvent::Out);
    for (Instance* i : now)
        if (std::find(before.begin(), before.end(), i) == before.end() && i->on_display())
            run_handlers(i, PointerEvent::Over);
}

void Stage::run_handlers(Instance* control, PointerEvent event) {
    // The handlers are collected before the first one runs, so the loop does not depend on what
    // they change.
    std::vector<std::function<void()>> run = control->handlers_for(event);
    Busy busy(*this);
    for (auto& handler : run) handler();
}

void Stage::run_stage_listeners(StageEvent event, Point p) {
    std::vector<std::function<void(Point)>> run;
    for (const auto& l : stage_listeners_)
        if (l.event == event) run.push_back(l.run);
    Busy busy(*this);
    for (auto& listener : run) listener(p);
}

void Stage::add_stage_listener(const Instance& owner, StageEvent event, HandlerKey key,
                               std::function<void(Point)> listener) {
    if (!owner.on_display()) return;  // it could never be dropped
    // A second listener with the same owner, event and key is ignored and the first one stays.
    for (const auto& l : stage_listeners_)
        if (l.owner == &owner && l.event == event && l.key == key) return;
    stage_listeners_.push_back({&owner, event, std::move(key), std::move(listener)});
}

void Stage::pointer_move(Point p) {
    {
        Busy busy(*this);
        pointer_ = p;
        if (dragged_) {
            Instance* parent = dragged_->parent();
            // An instance's position is in its parent's coordinates, so the pointer is converted
            // to those before the offset is taken off.
            Point in_parent = parent ? parent->stage_to_local(p) : p;
            dragged_->set_position(in_parent.x - drag_offset_.x, in_parent.y - drag_offset_.y);
        }
        // A player whose controls hold the press follows the pointer wherever it goes (a seek bar
        // being dragged); the others see the pointer while it is over them.
        Instance* holding = press_taken_by_skin_ ? pressed_ : nullptr;
        if (holding && holding->video()) holding->video()->move(holding->stage_to_local(p));
        for (Instance* i : hovered_)
            if (i->video() && i != holding) i->video()->move(i->stage_to_local(p));
        run_stage_listeners(StageEvent::Move, p);
        update_hover();
    }
    collect_garbage();
}

void Stage::pointer_press(Point p) {
    {
        Busy busy(*this);
        pointer_ = p;
        // Hover is settled first, so Out and Over handlers run before Press; the control is then
        // looked up in the display they leave behind.
        update_hover();
        Instance* control = hit_control(p);
        // Set before any press handler runs, so that forget() can clear it if the control leaves.
        pressed_ = control;
        press_taken_by_skin_ = false;
        dirty_ = true;
        if (control && control->video() && control->video()->press(control->stage_to_local(p)))
            press_taken_by_skin_ = true;
        if (control && !press_taken_by_skin_) run_handlers(control, PointerEvent::Press);
        run_stage_listeners(StageEvent::Press, p);
    }
    collect_garbage();
}

void Stage::pointer_release(Point p) {
    {
        Busy busy(*this);
        pointer_ = p;
        Instance* control = hit_control(p);
        // The press is copied and cleared before handlers run, so a press they cause is not wiped
        // afterwards.
        Instance* pressed = pressed_;
        bool skin = press_taken_by_skin_;
        pressed_ = nullptr;
        press_taken_by_skin_ = false;
        dirty_ = true;
        if (skin) {
            // The player that took the press gets the release even when the pointer is no longer
            // over it.
            if (pressed && pressed->video()) pressed->video()->release(pressed->stage_to_local(p));
        } else if (control) {
            run_handlers(control, PointerEvent::Release);
            // A click needs press and release on the same control: pressing A and releasing over B
            // gives B a Release and no Click.
            if (control == pressed && control->on_display()) run_handlers(control, PointerEvent::Click);
        }
        run_stage_listeners(StageEvent::Release, p);
        update_hover();
    }
    collect_garbage();
}

bool Stage::hovered(const Instance& control) const {
    return std::find(hovered_.begin(), hovered_.end(), &control) != hovered_.end();
}

void Stage::start_drag(Instance& instance) {
    dragged_ = &instance;
    Instance* parent = instance.parent();
    Point in_parent = parent ? parent->stage_to_local(pointer_) : pointer_;
    // Keeps the grabbed spot under the pointer: grabbing at (110, 60) an instance at (100, 50)
    // stores (10, 10), and moving to (150, 80) puts it at (140, 70).
    drag_offset_ = {in_parent.x - instance.x(), in_parent.y - instance.y()};
}

void Stage::stop_drag(const Instance& instance) {
    // Another instance's drag goes on undisturbed.
    if (dragged_ == &instance) dragged_ = nullptr;
}

Cursor Stage::cursor() const {
    if (hovered_.empty()) return Cursor::Arrow;
    // The innermost hovered control alone decides.
    return hovered_.back()->shows_hand() ? Cursor::Hand : Cursor::Arrow;
}

bool Stage::take_redraw_request() {
    bool requested = redraw_requested_;
    // Reading the request clears it, so each one is reported once.
    redraw_requested_ = false;
    return requested;
}

}  // namespace abc
