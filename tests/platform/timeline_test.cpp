// Timelines, the tick and placements: frames, labels, actions, jumps and instance lifetime.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/support/test_movies.h"

namespace abc::test {
namespace {

// Every frame of a "Logged" clip logs "<instance name>:<frame>" when entered and then runs the
// script given for that key, if any.
struct Log {
    std::vector<std::string> entries;
    // Looked up by key each time a frame is entered, so a test can add a script at any point
    // before that frame comes up.
    std::map<std::string, std::function<void(Instance&)>> scripts;
    // Drops the entries but leaves the scripts in force.
    void clear() { entries.clear(); }
};

// The frame actions hold the log by reference, so entries from every instance land in one list in
// the order they ran.
void register_logged(BehaviourRegistry& registry, Log& log) {
    registry.add("main", "Logged", [&log](Instance& instance) {
        // Frames count from 1, so the loop includes total_frames().
        for (int f = 1; f <= instance.total_frames(); ++f)
            instance.set_frame_action(f, [&log, &instance, f] {
                std::string key = instance.name() + ":" + std::to_string(f);
                // Logged before the script runs: when a script itself causes a jump, its own entry
                // precedes those of the frames it leads to.
                log.entries.push_back(key);
                if (auto script = log.scripts.find(key); script != log.scripts.end()) script->second(instance);
            });
        // The behaviour object is a bare Script, because the frame actions set above do all the
        // work.
        return std::make_unique<Script>();
    });
}

using Entries = std::vector<std::string>;

class TimelineTest : public ::testing::Test {
protected:
    // The behaviour has to be registered before start(), since frame 1 already runs when the movie
    // opens.
    void SetUp() override { register_logged(app.registry, log); }

    // A root of `frames` frames with labels "two" and "four" and the given placements.
    Driver& start(int frames, std::vector<Placement> placements = {}, std::vector<Symbol> symbols = {}) {
        Movie movie;
        movie.root = clip("root", frames, "Logged");
        // A label is set only when its frame exists: start(3) knows "two" but not "four", and
        // start(1) has neither.
        if (frames >= 2) movie.root.labels["two"] = 2;
        if (frames >= 4) movie.root.labels["four"] = 4;
        movie.root.placements = std::move(placements);
        for (auto& s : symbols) add_symbol(movie, std::move(s));
        return app.start(movie);
    }
    Instance& root() { return *app->stage().root(); }

    TestApp app;
    Log log;
};

TEST_F(TimelineTest, FrameOneRunsAtOpeningAndTheTimelineWrapsToFrameOne) {
    start(3);
    EXPECT_EQ(log.entries, (Entries{"root:1"}));
    // From frame 1, three ticks enter 2, 3 and then 1 again, and the wrap runs frame 1's action a
    // second time.
    app->tick(3);
    EXPECT_EQ(log.entries, (Entries{"root:1", "root:2", "root:3", "root:1"}));
    EXPECT_EQ(root().current_frame(), 1);
}

// With one frame there is nowhere to advance to, so five ticks never run its action again.
TEST_F(TimelineTest, AOneFrameTimelineRests) {
    start(1);
    app->tick(5);
    EXPECT_EQ(log.entries, (Entries{"root:1"}));
}

TEST_F(TimelineTest, JumpsByNumberAndLabelRunTheTargetAction) {
    start(6);
    log.clear();
    root().goto_and_stop("four");
    EXPECT_EQ(root().current_frame(), 4);
    EXPECT_FALSE(root().playing());
    app->tick(2);
    EXPECT_EQ(root().current_frame(), 4);
    root().goto_and_play(2);
    EXPECT_TRUE(root().playing());
    app->tick();
    // Each jump logs its target at once, without a tick. The two ticks while stopped add nothing,
    // and the last one moves from 2 to 3.
    EXPECT_EQ(log.entries, (Entries{"root:4", "root:2", "root:3"}));
}

TEST_F(TimelineTest, JumpsThatDoNothing) {
    start(6);
    root().goto_and_stop(3);
    // The jump to 3 has logged "root:3", which must go before the check that the cases log
    // nothing.
    log.clear();
    struct Case {
        const char* what;
        std::function<void()> jump;
    };
    // The root has 6 frames, so 0, 7 and -2 lie outside 1 to 6. A refused jump leaves the play
    // state alone too: goto_and_play does not start the stopped root.
    for (const Case& c : {Case{"missing label", [&] { root().goto_and_play("nowhere"); }},
                          Case{"frame 0", [&] { root().goto_and_play(0); }},
                          Case{"past the end", [&] { root().goto_and_play(7); }},
                          Case{"negative", [&] { root().goto_and_stop(-2); }}}) {
        c.jump();
        EXPECT_EQ(root().current_frame(), 3) << c.what;
        EXPECT_FALSE(root().playing()) << c.what;
    }
    EXPECT_TRUE(log.entries.empty());
}

// Jumping to the current frame changes only the play state. If it ran the action again, the stop()
// on frame 3 would halt the clip each time it was resumed.
TEST_F(TimelineTest, TheResumeJumpRunsNothingAgainAndPlaysOn) {
    log.scripts["root:3"] = [](Instance& i) { i.stop(); };
    start(6);
    // The first two ticks reach frame 3, whose script stops the root, and the other two change
    // nothing.
    app->tick(4);
    EXPECT_EQ(root().current_frame(), 3);
    log.clear();
    root().goto_and_play(3);
    EXPECT_TRUE(log.entries.empty());
    app->tick();
    EXPECT_EQ(log.entries, (Entries{"root:4"}));
    root().goto_and_stop(4);
    EXPECT_EQ(log.entries, (Entries{"root:4"}));
    EXPECT_FALSE(root().playing());
}

TEST_F(TimelineTest, TheStageRestsOnlyWhenNoTimelineOfSeveralFramesPlays) {
    start(4, {place("kid", "kid", 1, 4), place("still", "still", 1, 4)}, {clip("kid", 3), clip("still", 1)});
    EXPECT_FALSE(app->stage().at_rest());
    root().stop();
    EXPECT_FALSE(app->stage().at_rest());  // the kid still plays
    root().child("kid")->stop();
    EXPECT_TRUE(app->stage().at_rest());  // a playing one-frame clip rests anyway
    root().child("kid")->goto_and_play(2);
    EXPECT_FALSE(app->stage().at_rest());
}

TEST_F(TimelineTest, ParentsAdvanceBeforeTheirChildren) {
    start(4, {place("kid", "kid", 1, 4)}, {clip("kid", 4, "Logged")});
    EXPECT_EQ(log.entries, (Entries{"root:1", "kid:1"}));
    log.clear();
    app->tick();
    EXPECT_EQ(log.entries, (Entries{"root:2", "kid:2"}));
}

TEST_F(TimelineTest, AClipPlacedAnewRunsFrameOneAtOnceAndAdvancesFromTheNextTick) {
    start(6, {place("kid", "kid", 3, 6)}, {clip("kid", 4, "Logged")});
    app->tick();
    EXPECT_EQ(root().child("kid"), nullptr);
    log.clear();
    // The root enters frame 3 and creates the kid within this tick, yet the kid stays on 1 until
    // the next one.
    app->tick();
    EXPECT_EQ(log.entries, (Entries{"root:3", "kid:1"}));
    EXPECT_EQ(root().child("kid")->current_frame(), 1);
    app->tick();
    EXPECT_EQ(root().child("kid")->current_frame(), 2);
    // Placed by a jump between ticks: the same.
    root().goto_and_stop(1);
    // Frame 1 lies outside the span 3 to 6, so this jump creates a new kid. The root is now
    // stopped, but the kid still advances with the tick.
    root().goto_and_stop(4);
    EXPECT_EQ(root().child("kid")->current_frame(), 1);
    app->tick();
    EXPECT_EQ(root().child("kid")->current_frame(), 2);
}

TEST_F(TimelineTest, AnInstanceKeepsItsStateWhileItsParentMovesInsideItsSpan) {
    start(6, {place("kid", "kid", 2, 4)}, {clip("kid", 10, "Logged")});
    root().goto_and_stop(2);
    Instance* kid = root().child("kid");
    ASSERT_NE(kid, nullptr);
    kid->set_visible(false);
    // The root rests on 2 while the kid plays on from 1 to 4, the frame expected after the jumps.
    app->tick(3);
    root().goto_and_stop(4);
    root().goto_and_stop(3);
    EXPECT_EQ(root().child("kid"), kid);
    EXPECT_FALSE(kid->visible());
    EXPECT_EQ(kid->current_frame(), 4);

    root().goto_and_stop(5);  // leaves the span
    EXPECT_EQ(root().child("kid"), nullptr);
    root().goto_and_stop(3);  // enters it from outside: a fresh instance
    Instance* fresh = root().child("kid");
    ASSERT_NE(fresh, nullptr);
    // Fresh is told by its state, visible and on frame 1, and not by its address, which a new
    // object could reuse.
    EXPECT_TRUE(fresh->visible());
    EXPECT_EQ(fresh->current_frame(), 1);
}

TEST_F(TimelineTest, TwoSpansWithOneNameAreTwoInstances) {
    start(4, {place("kid", "kid", 1, 2), place("kid", "kid", 3, 4)}, {clip("kid", 10, "Logged")});
    root().stop();
    Instance* first = root().child("kid");
    // Marks the first instance, so that a second one found visible cannot be the same one carried
    // over.
    first->set_visible(false);
    root().goto_and_stop(3);
    Instance* second = root().child("kid");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->visible());
    EXPECT_EQ(second->current_frame(), 1);
}

TEST_F(TimelineTest, TheWrapKeepsInstancesPlacedOverTheWholeTimeline) {
    start(3, {place("kid", "kid", 1, 3)}, {clip("kid", 10, "Logged")});
    Instance* kid = root().child("kid");
    // The root goes 2, 3, 1, 2 while the kid goes from 1 to 5. Had the wrap replaced it, its count
    // would have started over.
    app->tick(4);
    EXPECT_EQ(root().current_frame(), 2);
    EXPECT_EQ(root().child("kid"), kid);
    EXPECT_EQ(kid->current_frame(), 5);
}

TEST_F(TimelineTest, AChildJumpedByItsParentsActionDoesNotAlsoAdvanceThatTick) {
    // Runs during the tick before the kid's turn. The jump counts as the kid's move for that tick,
    // so it ends on 5, not 6.
    log.scripts["root:2"] = [](Instance& i) { i.child("kid")->goto_and_play(5); };
    start(4, {place("kid", "kid", 1, 4)}, {clip("kid", 10, "Logged")});
    app->tick();
    EXPECT_EQ(root().child("kid")->current_frame(), 5);
    app->tick();
    EXPECT_EQ(root().child("kid")->current_frame(), 6);
}

TEST_F(TimelineTest, RemovalByAnInstancesOwnCodeIsSafe) {
    // The child's frame 2 jumps the parent off the child's span and then uses its own state.
    bool ran_after = false;
    log.scripts["kid:2"] = [&](Instance& kid) {
        kid.parent()->goto_and_stop(4);
        kid.set_visible(false);
        kid.goto_and_play(3);
        ran_after = kid.name() == "kid" && !kid.on_display();
    };
    // The art gives the kid an area that the press at (5, 5) below can hit.
    start(4, {place("kid", "kid", 1, 2)}, {clip("kid", 10, "Logged", {box_art(0, 0, 50, 50)})});
    // With the root stopped, only the kid advances, and the jump in its script is the only thing
    // that moves the root.
    root().stop();
    app->tick();
    EXPECT_TRUE(ran_after);
    EXPECT_EQ(root().current_frame(), 4);
    EXPECT_EQ(root().child("kid"), nullptr);

    // A handler that takes its own control off the display.
    root().goto_and_stop(1);
    Instance* kid = root().child("kid");
    kid->attach(PointerEvent::Press, {this, "leave"}, [kid] { kid->parent()->goto_and_stop(3); });
    // Attached to the same press as "leave". It must still run, and find the kid on frame 1,
    // although the root's jump to 3 has left the span 1 to 2.
    kid->attach(PointerEvent::Press, {this, "after"}, [kid, &ran_after] { ran_after = kid->current_frame() == 1; });
    ran_after = false;
    app->stage().pointer_press({5, 5});
    EXPECT_EQ(root().current_frame(), 3);
    EXPECT_TRUE(ran_after);
}

}  // namespace
}  // namespace abc::test
