// The stage: the display tree with the main movie's root timeline, the tick, pointer input,
// and the services every timeline reaches through it (sound, video, movie loading).
// Everything happens on one thread but file reading and media decoding.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "behaviour.h"
#include "instance.h"
#include "movie.h"
#include "sound.h"
#include "video.h"

namespace abc {

class MovieLoader;

enum class StageEvent { Press, Move, Release };
enum class Cursor { Arrow, Hand };

struct StageServices {
    std::string application_folder;
    SoundOutput* sound = nullptr;  // required
    const BehaviourRegistry* registry = nullptr;  // required
    VideoBackend* video = nullptr;  // none: players show their empty box
};

class Stage {
public:
    explicit Stage(StageServices services);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Reads "<name>.movie.json" from the application folder at once, places its root timeline
    // and enters frame 1 (its action runs). False, with the reason, when it cannot be read.
    bool open_main(const std::string& movie_name, std::string* error = nullptr);
    Instance* root() const { return root_.get(); }
    const Movie* main_movie() const { return main_movie_.get(); }
    double width() const { return main_movie_ ? main_movie_->width : 1280; }
    double height() const { return main_movie_ ? main_movie_->height : 720; }
    double frame_rate() const { return main_movie_ ? main_movie_->frame_rate : 24; }

    // One tick: movies that arrived are attached, then every playing timeline on the display
    // advances one frame in tree order, a parent before its children.
    void tick();
    std::int64_t tick_count() const { return tick_count_; }
    // Nothing on the display would change by ticking: no timeline of more than one frame plays,
    // no video plays and no loader on the display waits for its movie, whether that is still
    // being read or has arrived. A window may then sleep until the pointer moves.
    bool at_rest() const;

    // [Pointer] Positions in stage coordinates.
    void pointer_move(Point p);
    void pointer_press(Point p);
    void pointer_release(Point p);
    Point pointer() const { return pointer_; }
    // The control under the last press, while the button is held.
    Instance* pressed() const { return pressed_; }
    // Whether a control is under the pointer (it or a control inside it).
    bool hovered(const Instance& control) const;
    // Dragging: the instance follows the pointer, keeping its offset from the pointer as it
    // stands now, until the drag stops. One instance at a time.
    void start_drag(Instance& instance);
    void stop_drag(const Instance& instance);
    Instance* dragged() const { return dragged_; }
    Cursor cursor() const;
    // Listeners on the whole stage, by identity like control handlers. Each belongs to an
    // instance on the display and is dropped when that instance leaves it.
    void add_stage_listener(const Instance& owner, StageEvent event, HandlerKey key,
                            std::function<void(Point)> listener);
    std::size_t stage_listener_count() const { return stage_listeners_.size(); }
    // The frontmost visible instance whose own art lies under p, and the control that takes
    // pointer events there: that instance or its nearest ancestor that is a control.
    Instance* hit_leaf(Point p) const;
    Instance* hit_control(Point p) const;

    // [Drawing] Code asks for a drawing right after a pointer move (tracing pads).
    void request_redraw() { redraw_requested_ = true; }
    bool take_redraw_request();
    bool dirty() const { return dirty_; }
    void mark_dirty() { dirty_ = true; }
    void clear_dirty() { dirty_ = false; }

    // [Services]
    SoundOutput& sound() const { return *services_.sound; }
    const BehaviourRegistry& registry() const { return *services_.registry; }
    VideoBackend* video() const { return services_.video; }
    const std::string& application_folder() const { return services_.application_folder; }
    MovieLoader& loader() const { return *loader_; }
    // Whether a movie on the display holds video players, on the frame shown or on one to come.
    bool shows_movie_with_videos() const;
    // Blocks until every load under way has been read, then attaches the movies that arrived.
    void wait_for_loads();
    // Attaches the movies that have arrived, between ticks; the tick does it too.
    void attach_loads_now();
    // Whether a loader on the display still waits for its movie.
    bool loading() const { return !waiting_loads_.empty(); }

    // A loader object on the display asks for a movie; the ticket names its request until the
    // movie is attached or the loader leaves the display and forgets it.
    std::uint64_t start_load(Instance* loader, const std::string& file_name, const std::string& movie_name);
    void forget_load(std::uint64_t ticket);

    // Every instance on the display, in tree order (a parent before its children).
    std::vector<Instance*> instances() const;
    // Whether the tick is under way: a timeline moved by code during it does not advance again.
    bool in_tick() const { return in_tick_; }

    // [Lifetime] While code runs (frame actions, handlers, listeners), instances that leave the
    // display are kept, so that one removed by its own code stays valid; they are freed once no
    // code runs. A Busy marks code running for as long as it lives.
    class Busy {
    public:
        explicit Busy(Stage& stage) : stage_(stage) { ++stage_.busy_; }
        ~Busy() { --stage_.busy_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        Stage& stage_;
    };
    // An instance that has left the display is forgotten by the pointer (no longer hovered,
    // pressed or dragged) and loses its stage listeners, then is buried until no code runs.
    void forget(const Instance& instance);
    void bury(std::unique_ptr<Instance> instance);

private:
    void attach_arrived_loads();
    void collect_garbage();
    void update_hover();
    void run_handlers(Instance* control, PointerEvent event);
    void run_stage_listeners(StageEvent event, Point p);

    StageServices services_;
    std::unique_ptr<MovieLoader> loader_;
    // The loaders on the display that wait for their movie, by ticket: a read that arrives for
    // a ticket not here is dropped, so nothing ever reaches a loader that has left.
    std::unordered_map<std::uint64_t, Instance*> waiting_loads_;
    MoviePtr main_movie_;
    std::unique_ptr<Instance> root_;
    std::int64_t tick_count_ = 0;
    bool in_tick_ = false;
    int busy_ = 0;  // depth of code running (actions, handlers); garbage waits until 0
    std::vector<std::unique_ptr<Instance>> graveyard_;

    Point pointer_;
    Instance* pressed_ = nullptr;
    bool press_taken_by_skin_ = false;  // a video player's controls took the press
    std::vector<Instance*> hovered_;  // controls under the pointer, outermost first
    Instance* dragged_ = nullptr;
    Point drag_offset_;
    struct StageListener {
        const Instance* owner;
        StageEvent event;
        HandlerKey key;
        std::function<void(Point)> run;
    };
    std::vector<StageListener> stage_listeners_;
    bool redraw_requested_ = false;
    bool dirty_ = true;
};

}  // namespace abc
