// The slide player of every lesson movie, through the headless driver with real clicks and the
// recording sound output, table-driven over the slide table: paging forward and back, replay
// from every slide, stop all sounds on entries and further frame actions, the slide replay
// buttons, the title frames, the hover labels and clicks while a slide still plays.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "lessons/lessons.h"
#include "lessons/slide_player.h"
#include "lessons/slide_table.h"
#include "shell/loader_clip.h"
#include "shell/shell.h"
#include "tests/support/test_movies.h"

namespace abc::lessons {
namespace {

using test::TempFolder;

struct Shown {
    bool next = false, previous = false, replay = false;
    bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << "{next " << s.next << ", previous " << s.previous << ", replay " << s.replay << "}";
}

// The controls that the slide rule and the row's deviations show on slide k, reached by paging.
Shown expected_controls(const SlideRow& row, int k) {
    return {k + 1 < row.slides(), k > 0, k >= row.replay_shown_from};
}

// The frame of slide k at which a sound playing as the slide is entered is silenced, if any.
std::optional<int> silencing_frame(const SlideRow& row, int k) {
    int entry = row.entry_frame(k);
    if (row.entry_stops_all_sounds(k)) return entry;
    for (int f = entry + 1; f <= row.stop_frame(k); ++f)
        for (const FurtherFrameAction& a : row.further_actions)
            if (a.frame == f) return f;
    return std::nullopt;
}

// One folder with every lesson movie and a sound file, shared by the suite.
class Lessons : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        for (const Movie& m : lesson_movies({})) test::write_movie(*folder_, m);
        folder_->write("snd/hum.mp3", "a sound");
        registry_ = new BehaviourRegistry;
        register_lessons(*registry_);
        shell::register_shell(*registry_);  // the butterfly loader clips of "Unit_1_1_3"
    }
    static void TearDownTestSuite() {
        delete registry_;
        delete folder_;
    }

    void SetUp() override {
        row = slide_row(GetParam());
        ASSERT_TRUE(row);
        open();
    }
    void open() {
        driver = std::make_unique<Driver>(folder_->path(), *registry_);
        std::string error;
        ASSERT_TRUE(driver->open(row->movie, &error)) << error;
    }
    Instance& root() { return *driver->stage().root(); }
    SlidePlayer& player() { return *root().behaviour_as<SlidePlayer>(); }
    std::optional<int> index() { return player().slide_jamping; }
    int frame() { return root().current_frame(); }
    bool shown(const char* name) {
        Instance* i = root().child(name);
        return i && i->visible();
    }
    Shown controls() { return {shown("nxt_btn"), shown("pre_btn"), shown("reloadBtn")}; }
    // Plays until the root waits; no slide is longer than the root.
    void settle() {
        for (int i = 0; i <= row->last_stop_frame && root().playing(); ++i) driver->tick();
    }
    void click(const std::string& name) { ASSERT_TRUE(driver->click(name)) << name << " on frame " << frame(); }
    // From a fresh start to slide k at rest, by next alone (and the start button on a title frame).
    void go_to(int k) {
        open();
        if (row->has_title_frame() && k == 0) click(row->start_button);
        for (int s = 1; s <= k; ++s) click("nxt_btn");
        settle();
    }
    SoundHandle hum() { return driver->stage().sound().play("snd/hum.mp3"); }
    bool sounding(SoundHandle h) { return driver->sound().playing(h); }

    const SlideRow* row = nullptr;
    std::unique_ptr<Driver> driver;
    static TempFolder* folder_;
    static BehaviourRegistry* registry_;
};
TempFolder* Lessons::folder_ = nullptr;
BehaviourRegistry* Lessons::registry_ = nullptr;

TEST_P(Lessons, OpensOnTheStartSlideAndWaitsAtItsStopFrame) {
    EXPECT_EQ(index(), 0);
    EXPECT_EQ(controls(), expected_controls(*row, 0));
    settle();
    EXPECT_FALSE(root().playing());
    EXPECT_EQ(frame(), row->has_title_frame() ? 1 : row->stop_frame(0));
    driver->tick(5);
    EXPECT_EQ(frame(), row->has_title_frame() ? 1 : row->stop_frame(0));
}

TEST_P(Lessons, PagesForwardToTheLastSlideAndBack) {
    for (int k = 1; k < row->slides(); ++k) {
        SCOPED_TRACE("forward to slide " + std::to_string(k));
        // A click while the slide before still plays jumps at once.
        click("nxt_btn");
        EXPECT_EQ(frame(), row->entry_frame(k));
        EXPECT_EQ(index(), k);
        EXPECT_EQ(controls(), expected_controls(*row, k));
        if (k + 1 < row->slides()) driver->tick();
    }
    settle();
    EXPECT_EQ(frame(), row->last_stop_frame);
    EXPECT_FALSE(driver->click("nxt_btn")) << "next is hidden on the last slide";
    EXPECT_EQ(index(), row->slides() - 1);
    for (int k = row->slides() - 2; k >= 0; --k) {
        SCOPED_TRACE("back to slide " + std::to_string(k));
        click("pre_btn");
        EXPECT_EQ(frame(), row->entry_frame(k));
        EXPECT_EQ(index(), k);
        EXPECT_EQ(controls(), expected_controls(*row, k));
        settle();
        EXPECT_EQ(frame(), row->has_title_frame() && k == 0 ? 1 : row->stop_frame(k));
        EXPECT_FALSE(root().playing());
    }
}

TEST_P(Lessons, ReplayFromEverySlideReturnsToFrameOne) {
    for (int k = 0; k < row->slides(); ++k) {
        SCOPED_TRACE("replay on slide " + std::to_string(k));
        go_to(k);
        if (!expected_controls(*row, k).replay) {
            EXPECT_FALSE(driver->click("reloadBtn"));
            continue;
        }
        click("reloadBtn");
        EXPECT_EQ(frame(), 1);
        EXPECT_EQ(index(), 0);
        EXPECT_EQ(controls(), expected_controls(*row, 0));
        settle();
        EXPECT_EQ(frame(), row->has_title_frame() ? 1 : row->stop_frame(0));
    }
}

TEST_P(Lessons, EntriesStopAPlayingSoundOnlyWhereTheRowSaysSo) {
    // Into each slide from 1 on by next, and into the start slide by previous and by replay.
    auto follow = [&](int k, SoundHandle h) {
        std::optional<int> silenced = silencing_frame(*row, k);
        EXPECT_EQ(sounding(h), !(silenced && *silenced == frame())) << "entering slide " << k;
        if (k == 0 && row->has_title_frame()) {
            EXPECT_TRUE(frame() == 1 && !root().playing());
            click(row->start_button);
        }
        while (root().playing()) {
            driver->tick();
            bool should_sound = !silenced || frame() < *silenced;
            ASSERT_EQ(sounding(h), should_sound) << "slide " << k << " frame " << frame();
        }
    };
    for (int k = 1; k < row->slides(); ++k) {
        go_to(k - 1);
        SoundHandle h = hum();
        ASSERT_TRUE(sounding(h));
        click("nxt_btn");
        follow(k, h);
    }
    for (const char* control : {"pre_btn", "reloadBtn"}) {
        go_to(control == std::string("pre_btn") ? 1 : row->slides() - 1);
        SoundHandle h = hum();
        click(control);
        ASSERT_EQ(frame(), 1);
        follow(0, h);
    }
}

TEST_P(Lessons, SlideReplayButtonsAnswerFromTheirArmingFrameAndKeepTheSlide) {
    for (const SlideReplayButton& b : row->replay_buttons) {
        SCOPED_TRACE(b.name + " on slide " + std::to_string(b.slide));
        open();
        if (row->has_title_frame() && b.slide == 0) click(row->start_button);
        for (int s = 1; s <= b.slide; ++s) click("nxt_btn");
        // Before the arming frame the button does nothing.
        while (frame() < b.arming_frame) {
            int before = frame();
            Instance* button = root().child(b.name);
            if (button && driver->click(b.name)) {
                EXPECT_EQ(frame(), before) << "a button not yet armed played the root";
            }
            driver->tick();
        }
        ASSERT_EQ(frame(), b.arming_frame);
        // On that first pass it answers from its arming frame on, also where that frame lies
        // before the slide's stop frame; a button that plays from its arming frame itself is
        // clicked one frame later, so that the jump shows.
        bool by_label = !b.target.label.empty();
        int landing = by_label ? row->entry_frame(b.slide) : b.target.frame;
        if (landing == frame() && frame() < row->stop_frame(b.slide)) driver->tick();
        ASSERT_NE(frame(), landing);
        click(b.name);
        EXPECT_EQ(frame(), landing) << "clicked on the first pass";
        EXPECT_EQ(index(), b.slide);
        settle();
        ASSERT_EQ(frame(), row->stop_frame(b.slide));
        Shown before = controls();
        SoundHandle h = hum();
        click(b.name);
        EXPECT_EQ(frame(), landing);
        EXPECT_EQ(index(), b.slide);
        EXPECT_EQ(controls(), before);
        EXPECT_EQ(sounding(h), !(by_label && row->entry_stops_all_sounds(b.slide)));
        settle();
        EXPECT_EQ(frame(), row->stop_frame(b.slide));
        EXPECT_EQ(root().child(b.name)->handler_count(PointerEvent::Click), 1u);
        // Next and previous lead where they led before the replay.
        if (before.next) {
            click("nxt_btn");
            EXPECT_EQ(index(), b.slide + 1);
        } else if (before.previous) {
            click("pre_btn");
            EXPECT_EQ(index(), b.slide - 1);
        }
    }
}

TEST_P(Lessons, HiddenControlsTakeNoPointer) {
    // Where the start slide and the last slide rest, the pointer over and a click on the spot
    // where a hidden control stands do nothing.
    for (int k : {0, row->slides() - 1}) {
        go_to(k);
        // The controls' hover animations come to rest, the pointer away from them.
        driver->move_to({640, 300});
        driver->tick(control_frames);
        const Shown rule = expected_controls(*row, k);
        const std::pair<const char*, bool> navigator[] = {
            {"nxt_btn", rule.next}, {"pre_btn", rule.previous}, {"reloadBtn", rule.replay}};
        for (const auto& [name, is_shown] : navigator) {
            if (is_shown) continue;
            SCOPED_TRACE(std::string(name) + " hidden on slide " + std::to_string(k));
            Instance* control = root().child(name);
            ASSERT_TRUE(control);
            const int at = frame();
            Box box = control->stage_bounds();
            driver->click_at({box.x + box.width / 2, box.y + box.height / 2});
            EXPECT_EQ(frame(), at);
            EXPECT_FALSE(root().playing());
            EXPECT_EQ(index(), k);
            EXPECT_EQ(control->current_frame(), 1) << "no hover label played";
        }
    }
}

TEST_P(Lessons, HoverLabelsPlayOncePerRollOverAfterAnyNumberOfReturns) {
    for (int round = 0; round < 3; ++round) {
        for (int k = 1; k < row->slides(); ++k) click("nxt_btn");
        click("reloadBtn");
    }
    const std::pair<const char*, std::pair<const char*, const char*>> controls_and_labels[] = {
        {"nxt_btn", {next_over_label, next_out_label}},
        {"pre_btn", {next_over_label, next_out_label}},
        {"reloadBtn", {replay_over_label, replay_out_label}}};
    for (int k = 0; k < row->slides(); ++k) {
        if (k > 0) click("nxt_btn");
        settle();
        for (const auto& [name, labels] : controls_and_labels) {
            Instance* control = root().child(name);
            if (!control->visible()) continue;
            SCOPED_TRACE(std::string(name) + " on slide " + std::to_string(k));
            driver->move_to({640, 300});
            driver->tick(control_frames);
            ASSERT_EQ(control->current_frame(), 1);
            EXPECT_TRUE(control->shows_hand());
            for (PointerEvent e : {PointerEvent::Over, PointerEvent::Out, PointerEvent::Click})
                EXPECT_EQ(control->handler_count(e), 1u);
            ASSERT_TRUE(driver->hover(name));
            EXPECT_EQ(control->current_frame(), control->symbol().frame_of(labels.first));
            driver->tick(control_frames);
            EXPECT_EQ(control->current_frame(), control_over_end_frame) << "the roll-over look is held";
            driver->move_to({640, 300});
            EXPECT_EQ(control->current_frame(), control->symbol().frame_of(labels.second));
            driver->tick(control_frames);
            EXPECT_EQ(control->current_frame(), 1) << "back at rest";
            EXPECT_FALSE(control->playing());
        }
    }
}

std::vector<std::string> all_movies() {
    std::vector<std::string> names;
    for (const SlideRow& row : slide_table()) names.push_back(row.movie);
    return names;
}
INSTANTIATE_TEST_SUITE_P(EveryRow, Lessons, ::testing::ValuesIn(all_movies()),
                         [](const auto& info) { return info.param; });

// The title frames, on every way in.
class TitleFrames : public Lessons {};

TEST_P(TitleFrames, WaitForTheStartButtonOrNextOnEveryWayIn) {
    ASSERT_TRUE(row->has_title_frame());
    driver->tick(10);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(shown(row->start_button.c_str()));
    // Start: the start slide plays on from frame 1 without its set-up running again.
    click(row->start_button);
    EXPECT_EQ(frame(), 1);
    driver->tick();
    EXPECT_EQ(frame(), 2);
    settle();
    EXPECT_EQ(frame(), row->stop_frame(0));
    EXPECT_EQ(index(), 0);
    EXPECT_EQ(controls(), expected_controls(*row, 0));
    // Next on the title frame skips frames 2 onward of the start slide.
    open();
    click("nxt_btn");
    EXPECT_EQ(frame(), row->entry_frame(1));
    // Previous on slide 1 and replay on the last slide bring the title frame back, armed once.
    settle();
    click("pre_btn");
    EXPECT_EQ(frame(), 1);
    driver->tick(5);
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(root().child(row->start_button)->handler_count(PointerEvent::Click), 1u);
    go_to(row->slides() - 1);
    click("reloadBtn");
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(controls(), expected_controls(*row, 0));
    click(row->start_button);
    settle();
    EXPECT_EQ(frame(), row->stop_frame(0));
}

std::vector<std::string> title_movies() {
    std::vector<std::string> names;
    for (const SlideRow& row : slide_table())
        if (row.has_title_frame()) names.push_back(row.movie);
    return names;
}
INSTANTIATE_TEST_SUITE_P(TitleRows, TitleFrames, ::testing::ValuesIn(title_movies()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace abc::lessons

namespace abc::lessons {
namespace {

// The five butterfly loader clips of "Unit_1_1_3" sit each on a slide of its own and load their
// movie each time their slide comes onto the display.
class ButterflySlides : public Lessons {};

TEST_P(ButterflySlides, EachLoaderSlideLoadsItsButterflyMovieOnEveryVisit) {
    std::map<int, std::string> loads;
    for (const Placement& p : root().movie().root.placements)
        for (const shell::LoaderClipClass& c : shell::loader_clip_classes())
            if (c.movie == row->movie && c.class_name == p.symbol) {
                int slide = row->slide_of(p.first_frame);
                EXPECT_EQ(p.last_frame, row->stop_frame(slide)) << c.class_name;
                EXPECT_TRUE(loads.emplace(slide, c.loads).second) << "two loaders on slide " << slide;
            }
    ASSERT_EQ(loads.size(), 5u);
    auto loading = [&]() {
        std::vector<std::string> paths;
        for (Instance* i : driver->stage().instances())
            if (i->kind() == InstanceKind::Loader) paths.push_back(i->load_path());
        return paths;
    };
    auto expected_on = [&](int k) {
        std::vector<std::string> expected;
        if (loads.count(k)) expected.push_back(movie_file_name(loads.at(k)));
        return expected;
    };
    for (int k = 1; k < row->slides(); ++k) {
        click("nxt_btn");
        settle();
        EXPECT_EQ(loading(), expected_on(k)) << "slide " << k;
    }
    // Back over the slides: each loader slide loads its movie again.
    for (int k = row->slides() - 2; k >= 1; --k) {
        click("pre_btn");
        settle();
        EXPECT_EQ(loading(), expected_on(k)) << "slide " << k << " again";
    }
}

INSTANTIATE_TEST_SUITE_P(FirstUnit, ButterflySlides, ::testing::Values("Unit_1_1_3"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace abc::lessons

namespace abc::lessons {
namespace {

// A movie file may give the navigator controls placements that end before the last slide, or
// place a control anew on a later slide: the player then works on whatever instance holds the
// name on the frame where the root stands, never on one that has left the display.
TEST(NavigatorPlacements, ControlsReplacedOrGoneBeforeTheLastSlide) {
    const SlideRow& row = *slide_row("Unit_10_4_6");
    const int last = row.slides() - 1;
    const int last_entry = row.entry_frame(last);
    TempFolder folder;
    for (Movie& m : lesson_movies({})) {
        if (m.name != row.movie) continue;
        std::vector<Placement> placements;
        for (Placement p : m.root.placements) {
            if (p.name == "pre_btn") p.last_frame = last_entry - 1;
            if (p.name == "nxt_btn") {
                Placement again = p;
                again.first_frame = last_entry;
                placements.push_back(again);
                p.last_frame = last_entry - 1;
            }
            placements.push_back(p);
        }
        m.root.placements = placements;
        test::write_movie(folder, m);
    }
    BehaviourRegistry registry;
    register_lessons(registry);
    Driver driver(folder.path(), registry);
    ASSERT_TRUE(driver.open(row.movie));
    Instance& root = *driver.stage().root();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (int k = 1; k <= last; ++k) {
            ASSERT_TRUE(driver.click("nxt_btn")) << "slide " << k - 1;
            driver.tick();
            EXPECT_EQ(root.behaviour_as<SlidePlayer>()->slide_jamping, k);
        }
        EXPECT_EQ(root.child("pre_btn"), nullptr);
        ASSERT_NE(root.child("nxt_btn"), nullptr);
        EXPECT_FALSE(root.child("nxt_btn")->visible()) << "the control placed for the last slide is hidden";
        // Replay brings previous back, armed again by frame 1.
        ASSERT_TRUE(driver.click("reloadBtn"));
        driver.tick();
        ASSERT_TRUE(driver.click("nxt_btn"));
        ASSERT_TRUE(driver.click("pre_btn"));
        EXPECT_EQ(root.current_frame(), 1);
    }
}

}  // namespace
}  // namespace abc::lessons
