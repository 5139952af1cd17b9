/*
 * Builds and runs a tree of placed instances, in which parents own their children in a list sorted
 * by stacking. Making an instance places the children of frame 1 before its behaviour exists,
 * while frame actions wait for run_entry(). Ticks and jumps that change the frame go through
 * enter_frame(), which updates placements and tweens before the action, so an action finds the
 * children of its own frame. Removed instances are handed to the stage through bury(), and changes
 * to placement, transform, order or lines mark the stage dirty. Loader instances start empty and
 * receive a movie's root later through attach_loaded().
 */
#include "instance.h"

#include <algorithm>
#include <utility>

#include "stage.h"
#include "video.h"

namespace abc {

namespace {
const Symbol& loader_symbol() {
    // Static because instances keep a plain pointer to their symbol, and a loader's symbol belongs
    // to no movie that would keep it alive.
    static const Symbol symbol = [] {
        Symbol s;
        s.id = "loader object";
        return s;
    }();
    return symbol;
}

InstanceKind kind_of(const Symbol& symbol) {
    switch (symbol.kind) {
        case SymbolKind::Button: return InstanceKind::Button;
        case SymbolKind::Video: return InstanceKind::Video;
        case SymbolKind::Clip: break;
    }
    return InstanceKind::Clip;
}

// "Unit_10_4_6.movie.json" names the movie "Unit_10_4_6".
std::string movie_name_of(const std::string& relative_path) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    std::string name = relative_path.substr(relative_path.find_last_of('/') + 1);
    const std::string extension = movie_file_name("");
    if (name.size() > extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
        return name.substr(0, name.size() - extension.size());
    // A name without the movie extension is cut at its first dot; one with no dot stays whole.
    return name.substr(0, name.find('.'));
}
}  // namespace

// [SECTION] Drawing layer

void DrawingLayer::line_style(double width, Color color) {
    width_ = width;
    color_ = color;
    // The next line_to must open a new Line, since width and colour are stored per Line; lines
    // already drawn keep their style.
    pen_moved_ = true;
}

void DrawingLayer::move_to(double x, double y) {
    pen_ = {x, y};
    pen_moved_ = true;
}

void DrawingLayer::line_to(double x, double y) {
    // A new Line begins with the pen's position, so move_to(0, 0), line_to(5, 0), line_to(5, 5)
    // gives one Line of three points, and another move_to makes the next line_to open a second.
    if (pen_moved_ || lines_.empty()) {
        lines_.push_back({width_, color_, {pen_}});
        pen_moved_ = false;
    }
    pen_ = {x, y};
    lines_.back().points.push_back(pen_);
    if (owner_) owner_->stage().mark_dirty();
}

void DrawingLayer::clear() {
    lines_.clear();
    pen_moved_ = true;
    if (owner_) owner_->stage().mark_dirty();
}

// [SECTION] Making and placing

Instance::Instance(Stage& stage, MoviePtr movie, const Symbol* symbol, InstanceKind kind, std::string name,
                   Instance* parent, int placement_index)
    : stage_(&stage),
      movie_(std::move(movie)),
      symbol_(symbol),
      kind_(kind),
      name_(std::move(name)),
      parent_(parent),
      placement_index_(placement_index) {
    born_tick_ = stage.tick_count();
    symbol_art_ = symbol->art;
    frame_count_ = symbol->frame_count;
    drawing_.owner_ = this;
}

Instance::~Instance() {
    // Covers an instance destroyed while its load is pending; left_display() zeroes the ticket, so
    // a load is not forgotten twice.
    if (load_ticket_) stage_->forget_load(load_ticket_);
}

std::unique_ptr<Instance> Instance::make(Stage& stage, MoviePtr movie, const Symbol& symbol, std::string name,
                                         Instance* parent, int placement_index) {
    std::unique_ptr<Instance> instance(
        new Instance(stage, std::move(movie), &symbol, kind_of(symbol), std::move(name), parent, placement_index));
    instance->build();
    return instance;
}

std::unique_ptr<Instance> Instance::make_root(Stage& stage, MoviePtr movie) {
    // Bound before the call because movie is moved from in the same argument list; the symbol
    // itself lives in the movie, which the new instance holds on to.
    const Symbol& root = movie->root;
    return make(stage, std::move(movie), root, "root", nullptr, -1);
}

void Instance::build() {
    // Children come first so that the behaviour's factory can already look up those of frame 1.
    update_placements(1);
    if (kind_ == InstanceKind::Video && stage_->video()) video_ = stage_->video()->open(symbol_->video);
    if (!symbol_->class_name.empty()) {
        if (const BehaviourFactory* factory = stage_->registry().find(movie_->name, symbol_->class_name))
            behaviour_ = (*factory)(*this);
    }
}

void Instance::run_entry() {
    if (entered_) return;
    // Set before anything runs, so an action that leads back here does not start the entry again.
    entered_ = true;
    Stage::Busy busy(*stage_);
    // A behaviour may have jumped elsewhere while it was being made; that jump ran its own frame's
    // action, and frame 1's is then left out.
    if (frame_ == 1) run_frame_action(1);
    std::vector<Instance*> fresh;
    // Actions may add, remove or reorder children, so the loop walks a copy of the pointers. It
    // reads on_display_ after such actions, which relies on removed instances staying alive while
    // busy is held.
    for (auto& c : children_) fresh.push_back(c.get());
    for (Instance* c : fresh)
        if (c->on_display_ && c->parent_ == this) c->run_entry();
}

std::vector<Instance*> Instance::update_placements(int to) {
    // Runs backwards because remove_child() erases by index, which leaves the positions still to
    // be visited unchanged. Children added by code have placement index -1 and stay on every
    // frame.
    for (std::size_t i = children_.size(); i-- > 0;) {
        const Instance& c = *children_[i];
        if (c.placement_index_ >= 0 && !symbol_->placements[static_cast<std::size_t>(c.placement_index_)].covers(to))
            remove_child(i);
    }
    std::vector<Instance*> fresh;
    const auto& placements = symbol_->placements;
    // Which placements have their instance already, in one pass: a timeline of many placements
    // costs no more per frame than it has children.
    std::vector<bool> placed(placements.size());
    // Matching goes by placement index and not by name or stacking, so a child that was raised to
    // the top is still recognised and not placed twice.
    for (const auto& c : children_)
        if (c->placement_index_ >= 0) placed[static_cast<std::size_t>(c->placement_index_)] = true;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        if (!p.covers(to) || placed[i]) continue;
        const Symbol* symbol = movie_->symbol(p.symbol);
        if (!symbol) continue;  // a parsed movie has none such; kept safe for movies built in code
        // The child's behaviour is made inside this call, before the child has its layout
        // transform and stacking and before it is in children_.
        auto child = make(*stage_, movie_, *symbol, p.name, this, static_cast<int>(i));
        child->transform_ = p.transform_on(to);
        child->stacking_ = p.depth;
        fresh.push_back(child.get());
        insert_child(std::move(child));
    }
    stage_->mark_dirty();
    return fresh;
}

void Instance::apply_tweens() {
    for (auto& c : children_) {
        // Children added by code have no placement to follow, and those moved by code no longer
        // follow theirs.
        if (c->placement_index_ < 0 || c->transform_taken_over_) continue;
        const Placement& p = symbol_->placements[static_cast<std::size_t>(c->placement_index_)];
        if (p.keyframes.empty()) continue;
        Transform t = p.transform_on(frame_);
        if (!(t == c->transform_)) {
            c->transform_ = t;
            stage_->mark_dirty();
        }
    }
}

void Instance::insert_child(std::unique_ptr<Instance> child) {
    // The list must already be sorted. An equal stacking goes after its peers: inserting 2 into 1,
    // 2, 2, 5 lands before the 5, in front of the older ones.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->stacking_,
                               [](std::int64_t s, const auto& c) { return s < c->stacking_; });
    children_.insert(at, std::move(child));
    stage_->mark_dirty();
}

void Instance::remove_child(std::size_t index) {
    std::unique_ptr<Instance> gone = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    // The instance is out of the parent's list but still owned here, so it can detach itself and
    // its children before the stage takes it over.
    gone->left_display();
    stage_->bury(std::move(gone));
    stage_->mark_dirty();
}

void Instance::left_display() {
    on_display_ = false;
    stage_->forget(*this);
    // The stage holds this instance's pointer for the load, so the ticket is given up now, and
    // zeroed so that the destructor does not repeat it.
    if (load_ticket_) stage_->forget_load(std::exchange(load_ticket_, 0));
    video_.reset();
    for (auto& c : children_) c->left_display();
}

// [SECTION] Timeline

void Instance::enter_frame(int target) {
    // The frame is set first because apply_tweens() reads it. The action comes after placing and
    // tweening, and the new children's first actions come after their parent's.
    frame_ = target;
    std::vector<Instance*> fresh = update_placements(target);
    apply_tweens();
    Stage::Busy busy(*stage_);
    run_frame_action(target);
    for (Instance* c : fresh)
        if (c->on_display_ && c->parent_ == this) c->run_entry();
}

void Instance::jump(int target, bool then_play) {
    // A target outside the timeline changes nothing, not even whether it plays.
    if (target < 1 || target > frame_count_) return;
    playing_ = then_play;
    if (target == frame_) return;  // the resume jump: nothing runs again
    // Marks the tick so that tick_advance() does not step again: a jump to frame 10 during a tick
    // shows 10 and not 11 when that tick reaches this clip.
    if (stage_->in_tick()) moved_tick_ = stage_->tick_count();
    enter_frame(target);
}

void Instance::advance() {
    if (frame_count_ <= 1) return;  // a one-frame timeline rests
    // After the last frame comes frame 1, so three frames run 1, 2, 3, 1. Children whose placement
    // covers both the last and the first frame live on across the wrap.
    enter_frame(frame_ >= frame_count_ ? 1 : frame_ + 1);
}

void Instance::tick_advance() {
    if (!on_display_ || !playing_ || kind_ != InstanceKind::Clip) return;
    // A clip made or moved in this tick keeps its frame until the next one, so that frame gets its
    // full time on display.
    if (born_tick_ == stage_->tick_count() || moved_tick_ == stage_->tick_count()) return;
    advance();
}

void Instance::play() { playing_ = true; }
void Instance::stop() { playing_ = false; }
void Instance::goto_and_play(int frame) { jump(frame, true); }
void Instance::goto_and_stop(int frame) { jump(frame, false); }

void Instance::goto_and_play(const std::string& label) {
    if (auto frame = symbol_->frame_of(label)) jump(*frame, true);
}

void Instance::goto_and_stop(const std::string& label) {
    if (auto frame = symbol_->frame_of(label)) jump(*frame, false);
}

void Instance::set_frame_action(int frame, std::function<void()> action) {
    if (frame < 1 || frame > frame_count_) return;
    // An empty function removes the frame's action, so run_frame_action() does not find one it
    // cannot call.
    if (action)
        frame_actions_[frame] = std::move(action);
    else
        frame_actions_.erase(frame);
}

void Instance::run_frame_action(int frame) {
    auto found = frame_actions_.find(frame);
    if (found == frame_actions_.end()) return;
    auto run = found->second;  // the action may replace itself
    run();
}

// [SECTION] Display

void Instance::set_transform(const Transform& transform) {
    // Set before the comparison, so even setting the same values ends tweening. set_position() and
    // set_alpha() pass through here too, so changing only alpha also stops tweened movement.
    transform_taken_over_ = true;
    if (transform == transform_) return;
    transform_ = transform;
    stage_->mark_dirty();
}

void Instance::set_position(double x, double y) {
    Transform t = transform_;
    t.x = x;
    t.y = y;
    set_transform(t);
}

void Instance::set_alpha(double alpha) {
    Transform t = transform_;
    t.alpha = std::clamp(alpha, 0.0, 1.0);
    set_transform(t);
}

void Instance::set_visible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    stage_->mark_dirty();
}

void Instance::raise_to_top() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (self == siblings.end()) return;
    std::int64_t top = siblings.back()->stacking_;
    if (siblings.back().get() == this) return;
    std::unique_ptr<Instance> me = std::move(*self);
    siblings.erase(self);
    // One above the old top keeps the list sorted for insert_child(): raising the first of 1, 4, 7
    // leaves 4, 7, 8.
    me->stacking_ = top + 1;
    siblings.push_back(std::move(me));
    stage_->mark_dirty();
}

Matrix Instance::stage_matrix() const {
    Matrix own = transform_.matrix();
    // The parent stands on the left because its transform applies last: a parent at x 100 with
    // scale 2 puts a child at x 10 on stage x 120.
    return parent_ ? parent_->stage_matrix() * own : own;
}

Point Instance::local_to_stage(Point local) const { return stage_matrix().apply(local); }
Point Instance::stage_to_local(Point stage) const { return stage_matrix().inverted().apply(stage); }

std::span<const Art> Instance::art() const {
    if (kind_ != InstanceKind::Button) return symbol_art_;
    const ButtonLooks& looks = symbol_->looks;
    // A look without art falls back to the next plainer one, from down to over to up, so a button
    // with only up art shows it in every state.
    switch (button_state()) {
        case ButtonState::Down:
            if (!looks.down.empty()) return looks.down;
            [[fallthrough]];
        case ButtonState::Over:
            if (!looks.over.empty()) return looks.over;
            [[fallthrough]];
        case ButtonState::Up: break;
    }
    return looks.up;
}

Box Instance::own_art_bounds() const {
    switch (kind_) {
        case InstanceKind::Button:
            // Over and down looks are left out, so the bounds stay the same while the pointer
            // moves over or presses the button.
            return bounds_of(symbol_->looks.up, 1).united(bounds_of(symbol_->looks.hit, 1));
        case InstanceKind::Video: return video_player_box(symbol_->video);
        case InstanceKind::Loader: return {};
        case InstanceKind::Clip: break;
    }
    return bounds_of(symbol_->art, frame_);
}

Box Instance::local_bounds() const {
    Box all = own_art_bounds();
    // Every point counts as a square as wide as the line: width 4 at (10, 10) adds the box {8, 8,
    // 4, 4}. A width of 0 gives an empty box, which united() ignores.
    for (const auto& line : drawing_.lines())
        for (const Point& p : line.points)
            all = all.united({p.x - line.width / 2, p.y - line.width / 2, line.width, line.width});
    for (const auto& c : children_)
        if (c->visible_) all = all.united(c->transform_.matrix().apply(c->local_bounds()));
    return all;
}

Box Instance::stage_bounds() const {
    Matrix outer = parent_ ? parent_->stage_matrix() : Matrix{};
    return (outer * transform_.matrix()).apply(local_bounds());
}

bool Instance::overlaps(const Instance& other) const { return stage_bounds().overlaps(other.stage_bounds()); }

bool Instance::shown() const {
    for (const Instance* i = this; i; i = i->parent_)
        if (!i->visible_) return false;
    return true;
}

// [SECTION] Children

Instance* Instance::child(std::string_view name) const {
    for (auto c = children_.rbegin(); c != children_.rend(); ++c)
        if ((*c)->name_ == name) return c->get();
    return nullptr;
}

namespace {
Instance* find_below(const Instance& from, std::string_view name) {
    // A match deep inside an earlier child wins over a direct child that comes later in the list.
    for (const auto& c : from.children()) {
        if (c->name() == name) return c.get();
        if (Instance* found = find_below(*c, name)) return found;
    }
    return nullptr;
}
}  // namespace

Instance* Instance::find(std::string_view path) const {
    const Instance* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "menu//next" equals "menu/next", and an empty path gives
        // this instance itself. The search does not go back: if the first "menu" found has no
        // "next" below it, the result is nullptr even if another "menu" has one.
        if (name.empty()) continue;
        at = find_below(*at, name);
        if (!at) return nullptr;
    }
    return const_cast<Instance*>(at);
}

std::string Instance::path() const {
    // Unnamed instances show their symbol's id in parentheses, as the root of a loaded movie does,
    // since attach_loaded() gives it no name.
    std::string own = name_.empty() ? (kind_ == InstanceKind::Loader ? "(loader)" : "(" + symbol_->id + ")") : name_;
    return parent_ ? parent_->path() + "/" + own : own;
}

// [SECTION] Pointer

void Instance::attach(PointerEvent event, HandlerKey key, std::function<void()> handler) {
    // The first handler stays; a later one with the same event and key is dropped, not swapped in.
    if (has_handler(event, key)) return;
    handlers_.push_back({event, std::move(key), std::move(handler)});
}

bool Instance::has_handler(PointerEvent event, const HandlerKey& key) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const Handler& h) { return h.event == event && h.key == key; });
}

std::size_t Instance::handler_count(PointerEvent event) const {
    return static_cast<std::size_t>(
        std::count_if(handlers_.begin(), handlers_.end(), [event](const Handler& h) { return h.event == event; }));
}

std::vector<std::function<void()>> Instance::handlers_for(PointerEvent event) const {
    std::vector<std::function<void()>> run;
    for (const Handler& h : handlers_)
        if (h.event == event) run.push_back(h.run);
    return run;
}

bool Instance::is_control() const {
    return kind_ == InstanceKind::Button || kind_ == InstanceKind::Video || !handlers_.empty() || hand_cursor_;
}

void Instance::start_drag() { stage_->start_drag(*this); }

void Instance::stop_drag() { stage_->stop_drag(*this); }

Instance::ButtonState Instance::button_state() const {
    // Hovering is tested first, so a pressed button looks up while the pointer is off it and down
    // again once it returns.
    if (!stage_->hovered(*this)) return ButtonState::Up;
    return stage_->pressed() == this ? ButtonState::Down : ButtonState::Over;
}

// [SECTION] Loading

Instance* Instance::add_loader(const std::string& relative_path) {
    std::unique_ptr<Instance> loader(
        new Instance(*stage_, movie_, &loader_symbol(), InstanceKind::Loader, "", this, -1));
    // A loader has no frame action of its own, so run_entry() is made to do nothing on it; the
    // loaded root is started by attach_loaded().
    loader->entered_ = true;
    loader->playing_ = false;
    loader->load_path_ = relative_path;
    loader->stacking_ = children_.empty() ? 0 : children_.back()->stacking_ + 1;
    // The stage gets a raw pointer to the loader, valid because leaving the display or being
    // destroyed gives up the ticket.
    loader->load_ticket_ = stage_->start_load(loader.get(), relative_path, movie_name_of(relative_path));
    Instance* raw = loader.get();
    insert_child(std::move(loader));
    return raw;
}

void Instance::attach_loaded(MoviePtr movie) {
    // The load is over, so there is nothing left to forget, even when no movie came.
    load_ticket_ = 0;
    if (!movie || !on_display_) return;
    auto root = make(*stage_, movie, movie->root, "", this, -1);
    Instance* raw = root.get();
    insert_child(std::move(root));
    // Runs after the insertion, so the movie's first actions can already find their root through
    // loaded_root().
    raw->run_entry();
}

Instance* Instance::loaded_root() const {
    if (kind_ != InstanceKind::Loader || children_.empty()) return nullptr;
    return children_.front().get();
}

}  // namespace abc
