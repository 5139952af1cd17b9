// Walks the slides of a lesson of the built course as a child would, through the headless
// driver and the real hit test: from the intro through the unit menu and the unit page to the
// lesson page, then slide by slide with the next button. On each slide it lets the slide's intro
// settle and hands the slide to a visitor, then clicks every control on the slide once (the
// navigator aside), lets it settle again and hands it over a second time, then drags every item
// of the slide's drag boards onto its own target and hands it over a third time, so that what
// appears after a right drop is seen too.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "activities/exercises/drag_boards/board_table.h"
#include "app/course.h"
#include "lessons/slide_player.h"
#include "lessons/slide_table.h"
#include "platform/driver.h"
#include "platform/video_player.h"
#include "shell/unit_table.h"

namespace abc::test {

// When a slide is visited: once its intro has settled, after its controls have been clicked,
// just after each right drop of a drag item (an answer may show its players only for a while),
// after all its drag items have been dropped onto their targets.
enum class VisitAfter { intro, clicks, a_drop, drops };

struct SlideVisit {
    std::string movie;
    int slide = 0;
    VisitAfter after = VisitAfter::intro;
    Driver& driver;
    Instance& lesson;  // the lesson movie's root timeline
    // The players with a soundtrack that started playing while the intro settled, before any
    // click, by their names below the lesson root; only on the first visit.
    std::set<std::string> started_by_themselves = {};
    // Only on the visit after the drops: the items that could not be dragged onto their targets
    // or whose drop their board did not take, and the players with a soundtrack that played at
    // the same time while the boards answered.
    std::vector<std::string> drops_not_taken = {};
    std::set<std::string> heard_together = {};
};

// The name of an instance below the lesson root, for messages: "Symbol6_30/drag_1", with the
// symbol in brackets where the instance has no name of its own.
inline std::string name_below(const Instance& lesson, const Instance& instance) {
    std::string full = instance.path(), prefix = lesson.path() + "/";
    return full.rfind(prefix, 0) == 0 ? full.substr(prefix.size()) : full;
}

// Every instance on the display below the lesson root, in tree order.
inline std::vector<Instance*> below(const Driver& driver, const Instance& lesson) {
    std::vector<Instance*> found;
    for (Instance* i : const_cast<Driver&>(driver).stage().instances())
        for (const Instance* up = i->parent(); up; up = up->parent())
            if (up == &lesson) {
                found.push_back(i);
                break;
            }
    return found;
}

// The controls a child could use: shown, and taking pointer events.
inline std::vector<Instance*> shown_controls(const Driver& driver, const Instance& lesson) {
    std::vector<Instance*> controls;
    for (Instance* i : below(driver, lesson))
        if (i->is_control() && i->shown()) controls.push_back(i);
    return controls;
}

inline bool is_navigator(const Instance& lesson, const Instance& control) {
    return control.parent() == &lesson &&
           (control.name() == "nxt_btn" || control.name() == "pre_btn" || control.name() == "reloadBtn");
}

// A headless run of the built course with real video decoding: a lesson page opened through the
// shell, and the steps a child takes on its slides.
class CourseRun {
public:
    CourseRun() : videos_(ABC_APP_FOLDER, {.soundtracks = nullptr, .wait_for_pictures = true}) {
        register_course(registry_);
        driver_ = std::make_unique<Driver>(ABC_APP_FOLDER, registry_, &videos_);
    }

    Driver& driver() { return *driver_; }
    Instance& lesson() { return *lesson_; }

    // From the intro through the unit menu and the unit page to the lesson page of the movie;
    // false, with the reason, when a button cannot be clicked or the movie does not arrive.
    bool open_lesson(const std::string& movie, std::string* error) {
        const shell::UnitRecord* unit = nullptr;
        bool first_half = true;
        for (const shell::UnitRecord& r : shell::unit_table()) {
            if (r.lessons_1_3.lesson_movie == movie) unit = &r;
            if (r.lessons_4_6.lesson_movie == movie) {
                unit = &r;
                first_half = false;
            }
        }
        if (!unit) {
            *error = movie + " is no lesson";
            return false;
        }
        if (!driver_->open("main", error)) return false;
        for (const std::string& button :
             {std::string("skip"), shell::unit_button(unit->unit), first_half ? unit->lesson_button_1 : unit->lesson_button_2}) {
            if (!driver_->click(button)) {
                *error = "cannot click " + button;
                return false;
            }
            driver_->tick(10);
        }
        driver_->wait_for_loads();
        for (Instance* i : driver_->stage().instances())
            if (i->kind() == InstanceKind::Loader && i->load_path() == movie_file_name(movie) && i->loaded_root())
                lesson_ = i->loaded_root();
        if (!lesson_) *error = movie + " did not arrive";
        return lesson_ != nullptr;
    }

    int slide() const { return lesson_->behaviour_as<lessons::SlidePlayer>()->slide_jamping.value_or(-1); }

    // With the next button where it answers; with a jump where it does not, so that a walk goes
    // on (a check names the covered button).
    bool go_to(int slide) {
        Instance* next = lesson_->child("nxt_btn");
        auto spot = next && slide == this->slide() + 1 ? driver_->reachable_point(*next) : std::nullopt;
        if (spot)
            driver_->click_at(*spot);
        else
            lesson_->goto_and_play(lessons::slide_label(slide));
        if (this->slide() != slide) lesson_->goto_and_play(lessons::slide_label(slide));
        return this->slide() == slide;
    }

    // The players below the lesson root playing with a soundtrack, by their names.
    std::set<std::string> voices() const {
        std::set<std::string> playing;
        for (Instance* i : below(*driver_, *lesson_))
            if (auto* v = dynamic_cast<const VideoPlayer*>(i->video()); v && v->playing() && v->soundtrack())
                playing.insert(name_below(*lesson_, *i));
        return playing;
    }

    // The pointer leaves the stage, so that no hover look is left on, and the slide plays on
    // until it rests. `started` collects the players with a soundtrack that play meanwhile,
    // `together` those that play with sound while another does.
    void settle(std::set<std::string>* started = nullptr, std::set<std::string>* together = nullptr) {
        driver_->move_to({-1, -1});
        auto note_players = [&] {
            if (!started && !together) return;
            const std::set<std::string> now = voices();
            if (started) started->insert(now.begin(), now.end());
            if (together && now.size() > 1) together->insert(now.begin(), now.end());
        };
        note_players();
        for (int t = 0; t < most_ticks_to_stop && lesson_->playing(); ++t) {
            driver_->tick();
            note_players();
        }
        for (int t = 0; t < most_ticks_to_rest && !driver_->stage().at_rest(); ++t) {
            driver_->tick();
            note_players();
        }
    }

    // Each control once (the navigator aside), in the order of the display, looking again after
    // every click since a click may show, hide or replace controls. Controls are told apart by
    // their place.
    void click_every_control() {
        std::set<std::string> clicked;
        for (int n = 0; n < most_clicks; ++n) {
            Instance* next = nullptr;
            for (Instance* c : shown_controls(*driver_, *lesson_))
                if (!is_navigator(*lesson_, *c) && !clicked.count(name_below(*lesson_, *c))) {
                    next = c;
                    break;
                }
            if (!next) return;
            clicked.insert(name_below(*lesson_, *next));
            if (auto spot = driver_->reachable_point(*next)) {
                driver_->click_at(*spot);
                driver_->tick(ticks_after_click);
            }
        }
    }

    // Every item of the drag boards on the slide onto its own target, in item order, through
    // `use`; `after_each` is called a few ticks after each drop, then the slide settles so that a
    // sequential board shows its next item. `not_taken` collects the items that could not be
    // dragged or that stayed shown after their drop (a right drop hides its item), `together`
    // the players with a soundtrack that play while another does.
    void drop_every_item(std::vector<std::string>* not_taken, std::set<std::string>* together,
                         const std::function<void()>& after_each) {
        std::vector<std::pair<Instance*, const exercises::DragBoardRow*>> boards;
        for (Instance* i : below(*driver_, *lesson_))
            if (auto* row = exercises::find_drag_board(lesson_->movie().name, i->symbol().class_name))
                boards.emplace_back(i, row);
        for (auto [board, row] : boards)
            for (std::size_t n = 0; n < row->items.size(); ++n) {
                const std::string what = name_below(*lesson_, *board) + "/" + row->items[n];
                if (!use(*board, row->items[n], row->targets[n])) {
                    not_taken->push_back(what + " cannot be dragged onto " + row->targets[n]);
                    continue;
                }
                for (int t = 0; t < ticks_after_click; ++t) {
                    driver_->tick();
                    if (const std::set<std::string> now = voices(); now.size() > 1)
                        together->insert(now.begin(), now.end());
                }
                after_each();
                settle(nullptr, together);
                if (Instance* item = board->child(row->items[n]); item && item->shown())
                    not_taken->push_back(what + " was not taken by " + row->targets[n]);
            }
    }

    // The activity clip of the class on the slides of the lesson, paging on from the current
    // slide until one shows it, and settled there; none when no slide does.
    Instance* find_clip(const std::string& class_name) {
        const int slides = lessons::slide_row(lesson_->movie().name)->slides();
        for (int slide = std::max(this->slide(), 0); slide < slides; ++slide) {
            if (slide != this->slide() && !go_to(slide)) return nullptr;
            settle();
            for (const auto& c : lesson_->children())
                if (c->symbol().class_name == class_name) return c.get();
        }
        return nullptr;
    }

    // A click on a control of the clip, or, given a target, a drag of the control onto the
    // target's centre; false when the control or the target is missing or cannot be reached.
    bool use(Instance& clip, const std::string& control, const std::string& target = "") {
        Instance* c = clip.child(control);
        auto spot = c ? driver_->reachable_point(*c) : std::nullopt;
        if (!spot) return false;
        if (target.empty()) {
            driver_->click_at(*spot);
            return true;
        }
        Instance* t = clip.child(target);
        if (!t) return false;
        const Box box = t->stage_bounds();
        const Point to{box.x + box.width / 2, box.y + box.height / 2};
        driver_->press_at(*spot);
        driver_->move_to(to);
        driver_->release_at(to);
        return true;
    }

private:
    static constexpr int most_ticks_to_stop = 600;  // the root timeline reaches its slide's stop frame
    static constexpr int most_ticks_to_rest = 150;  // then the activity clips arm, the intros end
    static constexpr int ticks_after_click = 12;
    static constexpr int most_clicks = 120;

    BehaviourRegistry registry_;
    VideoPlayerBackend videos_;
    std::unique_ptr<Driver> driver_;
    Instance* lesson_ = nullptr;
};

// Visits every slide of the lesson movie three times: once its intro has settled, again after
// every control on it has been clicked once, and again after every drag item on it has been
// dropped onto its own target; on slides with drag boards also just after each drop. False, with the reason, when the lesson page cannot
// be reached, its movie does not arrive or a slide cannot be shown.
inline bool walk_lesson(const std::string& movie, const std::function<void(const SlideVisit&)>& visit,
                        std::string* error) {
    CourseRun run;
    if (!run.open_lesson(movie, error)) return false;
    const lessons::SlideRow& row = *lessons::slide_row(movie);
    for (int slide = 0; slide < row.slides(); ++slide) {
        if (slide > 0 && !run.go_to(slide)) {
            *error = "slide " + std::to_string(slide) + " cannot be reached";
            return false;
        }
        SlideVisit first{movie, slide, VisitAfter::intro, run.driver(), run.lesson()};
        run.settle(&first.started_by_themselves);
        visit(first);
        run.click_every_control();
        run.settle();
        visit({movie, slide, VisitAfter::clicks, run.driver(), run.lesson()});
        SlideVisit dropped{movie, slide, VisitAfter::drops, run.driver(), run.lesson()};
        run.drop_every_item(&dropped.drops_not_taken, &dropped.heard_together,
                            [&] { visit({movie, slide, VisitAfter::a_drop, run.driver(), run.lesson()}); });
        visit(dropped);
    }
    return true;
}

}  // namespace abc::test
