// A placed instance on the display tree: a clip with its own timeline, a button proper, a video
// player, or a loader object that shows a loaded movie. Instances hold only their own state; what
// they look like and which children they place comes from their symbol in a shared movie.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "behaviour.h"
#include "geometry.h"
#include "movie.h"

namespace abc {

class Stage;
class VideoPlayback;

enum class InstanceKind { Clip, Button, Video, Loader };

// Events on one control. Click is a press and a release on the same control; Over and Out
// concern the control as a whole, not its parts.
enum class PointerEvent { Press, Release, Click, Over, Out };

// A handler's identity: attaching a handler whose key a control already holds for that event
// adds nothing. Behaviours use themselves as owner and the handler's name: {this, "nxt_btn_click"}.
struct HandlerKey {
    const void* owner = nullptr;
    std::string name;
    bool operator==(const HandlerKey&) const = default;
};

// The drawing layer of a clip: lines drawn by code, beneath the clip's art and children.
class DrawingLayer {
public:
    struct Line {
        double width = 1;
        Color color;
        std::vector<Point> points;
    };
    void line_style(double width, Color color);
    void move_to(double x, double y);
    void line_to(double x, double y);
    void clear();
    const std::vector<Line>& lines() const { return lines_; }
    bool empty() const { return lines_.empty(); }

private:
    friend class Instance;
    Instance* owner_ = nullptr;
    double width_ = 1;
    Color color_{0, 0, 0, 255};
    Point pen_;
    bool pen_moved_ = true;  // the next line_to starts a new line
    std::vector<Line> lines_;
};

class Instance {
public:
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    ~Instance();

    InstanceKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Instance* parent() const { return parent_; }
    Stage& stage() const { return *stage_; }
    const Symbol& symbol() const { return *symbol_; }
    const Movie& movie() const { return *movie_; }
    const MoviePtr& shared_movie() const { return movie_; }
    bool on_display() const { return on_display_; }

    // [Timeline] Frames count from 1.
    int current_frame() const { return frame_; }
    int total_frames() const { return frame_count_; }
    bool playing() const { return playing_; }
    void play();
    void stop();
    // Jumps move the timeline at once: the target frame's placements are updated and its action
    // runs. A jump onto the frame where the timeline stands runs nothing again. A label this
    // timeline lacks, or a frame outside it, does nothing.
    void goto_and_play(int frame);
    void goto_and_play(const std::string& label);
    void goto_and_stop(int frame);
    void goto_and_stop(const std::string& label);
    // One action per frame; set by the behaviour when it is made.
    void set_frame_action(int frame, std::function<void()> action);

    // [Display]
    const Transform& transform() const { return transform_; }
    // Code that moves an instance takes it over from the layout's tweens for good.
    void set_transform(const Transform& transform);
    void set_position(double x, double y);
    double x() const { return transform_.x; }
    double y() const { return transform_.y; }
    void set_alpha(double alpha);
    bool visible() const { return visible_; }
    void set_visible(bool visible);
    // Moves this instance above its siblings for good.
    void raise_to_top();
    Matrix stage_matrix() const;
    Point local_to_stage(Point local) const;
    Point stage_to_local(Point stage) const;
    // Bounds of the instance and everything in it, in its own coordinates and on the stage.
    Box local_bounds() const;
    Box stage_bounds() const;
    bool overlaps(const Instance& other) const;
    // Whether this instance and all its ancestors are visible.
    bool shown() const;

    // [Children] In stacking order, back to front.
    const std::vector<std::unique_ptr<Instance>>& children() const { return children_; }
    // The child with this instance name on the current frame (the frontmost if several).
    Instance* child(std::string_view name) const;
    // A descendant by a path of instance names separated by '/'; each name is searched for
    // depth first below the previous one.
    Instance* find(std::string_view path) const;
    // "root/loader_1/nxt_btn": instance names from the stage down, for messages.
    std::string path() const;

    // [Pointer]
    void attach(PointerEvent event, HandlerKey key, std::function<void()> handler);
    bool has_handler(PointerEvent event, const HandlerKey& key) const;
    bool has_pointer_handlers() const { return !handlers_.empty(); }
    std::size_t handler_count(PointerEvent event) const;
    // Clips used as buttons show the arrow unless code turns the hand on; buttons proper always
    // show the hand.
    void set_hand_cursor(bool on) { hand_cursor_ = on; }
    bool shows_hand() const { return kind_ == InstanceKind::Button || hand_cursor_; }
    // A control takes pointer events: a button proper, a video player, or anything with handlers.
    bool is_control() const;
    // Dragging: follows the pointer until stop_drag, keeping the offset of the press.
    void start_drag();
    void stop_drag();
    // A button proper's look: up, over or down.
    enum class ButtonState { Up, Over, Down };
    ButtonState button_state() const;

    // [Drawing layer]
    DrawingLayer& drawing() { return drawing_; }
    const DrawingLayer& drawing() const { return drawing_; }

    // [Behaviour]
    Behaviour* behaviour() const { return behaviour_.get(); }
    template <class T>
    T* behaviour_as() const {
        return dynamic_cast<T*>(behaviour_.get());
    }

    // [Loading] Adds a loader object as the topmost child and starts reading the movie file at
    // a path relative to the application folder in the background. Once read, the movie's root
    // timeline shows inside the loader object and starts at frame 1. A file that cannot be
    // read leaves the loader empty.
    Instance* add_loader(const std::string& relative_path);
    // The loaded movie's root timeline inside a loader object; nullptr while loading or empty.
    Instance* loaded_root() const;
    const std::string& load_path() const { return load_path_; }

    // [Video]
    VideoPlayback* video() const { return video_.get(); }

    // [Art] What to draw of the instance's own art on its current frame.
    std::span<const Art> art() const;

    // [Stage] How the stage runs the display tree; the course's code does not call these.
    // The root timeline of a movie opened on the stage, with the children of its frame 1.
    static std::unique_ptr<Instance> make_root(Stage& stage, MoviePtr movie);
    // Runs frame 1's action, then the children's, once.
    void run_entry();
    // The instance and everything in it leave the display: they stop taking part in anything.
    void left_display();
    // The tick's step: a playing clip moves on one frame, unless it was made in this tick or
    // code moved it during the tick.
    void tick_advance();
    // The movie read for this loader object, shown inside it; nothing when it could not be read.
    void attach_loaded(MoviePtr movie);
    // The handlers of an event, copied, so that they can run while handlers are attached.
    std::vector<std::function<void()>> handlers_for(PointerEvent event) const;

private:
    Instance(Stage& stage, MoviePtr movie, const Symbol* symbol, InstanceKind kind, std::string name,
             Instance* parent, int placement_index);

    static std::unique_ptr<Instance> make(Stage& stage, MoviePtr movie, const Symbol& symbol,
                                          std::string name, Instance* parent, int placement_index);
    // Builds the children of frame 1 and the behaviour; actions run later in run_entry().
    void build();
    void enter_frame(int target);
    void run_frame_action(int frame);
    void jump(int target, bool then_play);
    void advance();
    // Removes the children whose span does not cover `frame` and places the missing ones;
    // returns those made anew.
    std::vector<Instance*> update_placements(int frame);
    void apply_tweens();
    void insert_child(std::unique_ptr<Instance> child);
    void remove_child(std::size_t index);
    void sort_children();
    Box own_art_bounds() const;

    Stage* stage_;
    MoviePtr movie_;
    const Symbol* symbol_;
    InstanceKind kind_;
    std::string name_;
    Instance* parent_;
    int placement_index_;  // -1 for instances added by code
    std::int64_t stacking_ = 0;
    bool on_display_ = true;
    bool entered_ = false;  // frame 1's action has run

    int frame_ = 1;
    bool playing_ = true;
    std::int64_t born_tick_ = 0;
    std::int64_t moved_tick_ = -1;
    // By frame: only the frames that have one, so an instance costs the same however long
    // its timeline.
    std::map<int, std::function<void()>> frame_actions_;

    Transform transform_;
    // The symbol's art and timeline length, kept beside the transform: every tick and frame
    // read them for each instance, and reaching into the symbol for them costs a cache miss
    // each on a busy stage. A movie's symbols never change.
    std::span<const Art> symbol_art_;
    int frame_count_ = 1;
    bool transform_taken_over_ = false;
    bool visible_ = true;
    bool hand_cursor_ = false;

    std::vector<std::unique_ptr<Instance>> children_;
    struct Handler {
        PointerEvent event;
        HandlerKey key;
        std::function<void()> run;
    };
    std::vector<Handler> handlers_;
    DrawingLayer drawing_;
    std::unique_ptr<Behaviour> behaviour_;

    std::string load_path_;
    std::uint64_t load_ticket_ = 0;  // while the movie is awaited
    std::unique_ptr<VideoPlayback> video_;
};

}  // namespace abc
