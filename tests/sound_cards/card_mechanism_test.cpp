// The edge cases of the card mechanism and of the card tables, each on the real cards where the
// course has them: overlapping, exclusive, toggle and doubled play, arming over several frames,
// silence frames, picture restart, a card that leaves its slide and comes back, missing files.
#include <algorithm>

#include "platform/video_player.h"
#include "tests/sound_cards/card_harness.h"

namespace abc::test {
namespace {

using sound_cards::card_plan;

// Lists the paths of the play requests in order and leaves the stops out. A request whose file is
// missing is listed too, because the recorder logs it with the handle no_sound, so only sounding()
// tells what is really heard.
std::vector<std::string> played(RecordingSound& sound) {
    std::vector<std::string> paths;
    for (const auto& e : sound.events())
        if (e.kind == Kind::Play) paths.push_back(e.path);
    return paths;
}

// Where a one-button card sits beside a card of one row of objects.
constexpr double beside_x = 64, beside_y = 416;

// No tick passes between the clicks, so a list holding the path three times means three playbacks
// running side by side, none of them replaced or cut by the next.
TEST(OverlappingPlay, ThreeQuickClicksGiveThreeCopiesEachFromItsBeginning) {
    CardStage stage;
    stage.open({{&row_of("Unit_8_1_3", "pp_24")}});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stage.click("pp_24", "btn_pencil"), std::vector<std::string>{"play snd/pencil.mp3"});
    EXPECT_EQ(stage.sound().sounding(), std::vector<std::string>(3, "snd/pencil.mp3"));
    EXPECT_EQ(stage.count(Kind::StopAll), 0u);
}

TEST(ExclusivePlay, AClickStopsEverythingFirstAndIsItselfHeard) {
    // The picture card and a one-button card of the a lesson on one stage.
    CardStage stage;
    // The second card stands at beside_x, beside_y, clear of the first card's row of objects.
    // Clicks go through the real hit test, so overlapping cards could take each other's presses.
    stage.open({{&row_of("Unit_2_4_6", "aa_3_38")}, {&row_of("Unit_2_4_6", "ant_2_36"), beside_x, beside_y}});
    stage.tick_to("aa_3_38", 97);
    ASSERT_EQ(stage.click("aa_3_38", "apple_picture"), std::vector<std::string>{"play snd/apple.mp3"});
    // The one-button card cuts the picture card's apple and plays its own ant.
    EXPECT_EQ(stage.click("ant_2_36", "btn_ant"), (std::vector<std::string>{"stop all", "play snd/ant.mp3"}));
    // The order of the two requests matters: stop all comes before the play, otherwise the click
    // would silence its own ant.
    EXPECT_EQ(stage.sound().sounding(), std::vector<std::string>{"snd/ant.mp3"});
    // Its own earlier copy too: one copy, restarted.
    stage.click("ant_2_36", "btn_ant");
    EXPECT_EQ(stage.sound().sounding(), std::vector<std::string>{"snd/ant.mp3"});
    // A picture clicked while the exclusive sound plays: both are heard.
    stage.click("aa_3_38", "ant_picture");
    // The picture's handler sends no stop, so its ant joins the one-button card's. The two equal
    // entries are two playbacks, started by two different cards.
    EXPECT_EQ(stage.sound().sounding(), (std::vector<std::string>{"snd/ant.mp3", "snd/ant.mp3"}));
}

// Two different commands are clicked first, then the second one again, which covers both one
// command cutting another and a command cutting its own earlier copy.
TEST(ExclusivePlay, TheCommandBoardNeverSoundsTwoCommandsAtOnce) {
    CardStage stage;
    stage.open({{&row_of("Unit_5_1_3", "con_loader_2_19")}});
    stage.tick_to("con_loader_2_19", 38);
    stage.click("con_loader_2_19", "btn_com-stand_up");
    stage.click("con_loader_2_19", "btn_com_sitdown");
    EXPECT_EQ(stage.sound().sounding(), std::vector<std::string>{"snd/com_sitdown.mp3"});
    stage.click("con_loader_2_19", "btn_com_sitdown");
    EXPECT_EQ(stage.sound().sounding(), std::vector<std::string>{"snd/com_sitdown.mp3"});
    // After the third click sounding() holds one path, just as it did after the second. The three
    // requests here show that the repeated click really restarted the command and was not ignored.
    EXPECT_EQ(played(stage.sound()), (std::vector<std::string>{"snd/com-stand_up.mp3", "snd/com_sitdown.mp3",
                                                                "snd/com_sitdown.mp3"}));
}

// Puts two balloon cards of one movie on stage, the first toggling and the second exclusive. Both
// play the same file, so sounding() alone cannot tell whose copy is heard; the tests compare
// handles where that matters.
class TogglePlay : public ::testing::Test {
protected:
    void SetUp() override {
        // The second card gives only its x, 400, and keeps the default y, which places the buttons
        // side by side. Neither card is ticked before its first click, since both already answer
        // on frame 1.
        stage.open({{&row_of("Unit_3_4_6", "bALON_57")}, {&row_of("Unit_3_4_6", "bALON_31"), 400}});
    }
    std::vector<std::string> toggle() { return stage.click("bALON_57", "btn_balloon"); }
    CardStage stage;
};

TEST_F(TogglePlay, PlaysStopsAndPlaysAgainFromTheBeginning) {
    EXPECT_EQ(toggle(), std::vector<std::string>{"play snd/balloon.mp3"});
    // The handle of the playback just started is kept, because the next click has to stop exactly
    // this one by number and not send a stop all.
    SoundHandle first = stage.sound().events().back().handle;
    EXPECT_EQ(toggle(), std::vector<std::string>{"stop " + std::to_string(first)});
    EXPECT_TRUE(stage.sound().sounding().empty());
    EXPECT_EQ(toggle(), std::vector<std::string>{"play snd/balloon.mp3"});
    // A new handle means a fresh playback from the beginning, not the first one resumed.
    EXPECT_NE(stage.sound().events().back().handle, first);
}

// The other sound is started directly on the output, so no card knows its handle. Its file has to
// be written first, as a play without a file starts nothing.
TEST_F(TogglePlay, StopsOnlyItsOwnPlayback) {
    stage.folder().write("snd/other.mp3", "mp3");
    stage.sound().play("snd/other.mp3");
    toggle();
    toggle();
    EXPECT_EQ(stage.sound().sounding(), std::vector<std::string>{"snd/other.mp3"});
}

// The card keeps its own flag, turned by each click, and never asks the output whether its sound
// still runs. Here click 1 plays, the exclusive card cuts it, click 2 counts as a stop and click 3
// plays again.
TEST_F(TogglePlay, FollowsTheCountOfClicksNotWhetherItsSoundIsStillHeard) {
    // Cut by the exclusive card: the next toggle click is silent, the one after plays.
    toggle();
    stage.click("bALON_31", "btn_balloon");
    EXPECT_TRUE(stage.sound().sounding() == std::vector<std::string>{"snd/balloon.mp3"});
    toggle();
    // The exclusive card's copy has the same path but another handle, so a toggle that stopped by
    // path would leave this list empty.
    EXPECT_EQ(stage.sound().sounding(), std::vector<std::string>{"snd/balloon.mp3"}) << "the toggle stopped another card's sound";
    EXPECT_EQ(toggle(), std::vector<std::string>{"play snd/balloon.mp3"});
    // Ended by itself: the same. The exclusive card's copy plays on throughout.
    SoundHandle third = stage.sound().events().back().handle;
    // Ends the playback as if the file had run out. The card is not told, so its next click still
    // asks to stop this finished handle, and only the click after that plays.
    stage.sound().finish(third);
    EXPECT_EQ(toggle(), std::vector<std::string>{"stop " + std::to_string(third)});
    EXPECT_EQ(stage.sound().sounding(), std::vector<std::string>{"snd/balloon.mp3"});
    EXPECT_EQ(toggle(), std::vector<std::string>{"play snd/balloon.mp3"});
}

TEST(TogglePlayCards, ArmedLaterItIsDeadUntilItsArmingFrameThenOddClicksPlayAndEvenClicksStop) {
    CardStage stage;
    stage.open({{&row_of("Unit_21_4_6", "quilt_36")}});
    stage.tick_to("quilt_36", 30);
    // Frame 30 is one short of the arming frame. The button is no control yet, so the press is
    // aimed at its middle instead of going through click(), which expects a clickable object.
    EXPECT_TRUE(stage.click_middle("quilt_36", "btn_quilt").empty());
    stage.driver().tick();
    for (int click = 1; click <= 4; ++click) {
        auto heard = stage.click("quilt_36", "btn_quilt");
        ASSERT_EQ(heard.size(), 1u);
        // rfind with position 0 tests for a prefix. Clicks 1 and 3 must begin with the play
        // request, clicks 2 and 4 with "stop ", whatever handle number follows.
        EXPECT_EQ(heard[0].rfind(click % 2 ? "play snd/quilt.mp3" : "stop ", 0), 0u) << "click " << click;
    }
}

// The file is withheld, so click 1 gets no playback. Click 2 therefore has nothing to stop and
// sends no request, yet it still turns the flag, which is why click 3 asks to play and not click
// 2.
TEST(TogglePlayCards, AnEvenClickAfterAPlaybackThatCouldNotStartOnlyTurnsTheFlag) {
    CardStage stage;
    stage.open({{&row_of("Unit_3_4_6", "bALON_57")}}, 1, {"balloon"});
    EXPECT_EQ(stage.click("bALON_57", "btn_balloon"), std::vector<std::string>{"play snd/balloon.mp3"});
    EXPECT_TRUE(stage.click("bALON_57", "btn_balloon").empty()) << "no playback to stop";
    EXPECT_EQ(stage.click("bALON_57", "btn_balloon"), std::vector<std::string>{"play snd/balloon.mp3"});
}

// A toggle card that loops: each pass over frame 1 sets its play flag again, adding no handler.
TEST(TogglePlayCards, ALoopingCardArmedOnFrameOnePlaysOnTheFirstClickAfterEachPass) {
    // A copy of the real toggle row under its own class name, so that its plan can drive a
    // hand-built clip that loops, which a card resting on its last frame would not show.
    sound_cards::CardClass looping = row_of("Unit_3_4_6", "bALON_57");
    looping.class_name = "looping_toggle";
    TestApp app;
    Movie main;
    main.name = "main";
    // Three frames with no stop action, so the playhead returns to frame 1 and runs the arming
    // action again. The button spans all three frames and stays the same instance throughout.
    Symbol card = clip("looping_toggle", 3, "looping_toggle");
    card.placements = {place("btn_balloon", "balloon button", 1, 3)};
    add_symbol(main, card);
    add_symbol(main, button("balloon button", 120, 100));
    main.root = clip("root", 1);
    main.root.placements = {place("card", "looping_toggle", 1, 1, 100, 100)};
    const CardPlan* plan = &card_plan(looping);
    app.registry.add("main", "looping_toggle",
                     [plan](Instance& i) { return std::make_unique<sound_cards::SoundCard>(i, *plan); });
    app.folder.write("snd/balloon.mp3", "mp3");
    Driver& d = app.start(main);
    // Gives only the last request a click caused, or an empty string if it caused none.
    auto clicks = [&] {
        std::size_t before = d.sound().events().size();
        EXPECT_TRUE(d.click("card/btn_balloon"));
        return d.sound().events().size() > before ? describe(d.sound().events().back()) : std::string();
    };
    EXPECT_EQ(clicks(), "play snd/balloon.mp3");
    // From frame 1 the three ticks lead to 2, 3 and 1 again.
    d.tick(3);  // back on frame 1
    ASSERT_EQ(d.find("card")->current_frame(), 1);
    // A second handler added by the pass would make one click turn the flag twice, playing and
    // stopping at once.
    EXPECT_EQ(d.find("card/btn_balloon")->handler_count(PointerEvent::Click), 1u);
    // Without the pass this would be the second click and a stop. The flag was set again on frame
    // 1, so it plays a second copy while the first still runs.
    EXPECT_EQ(clicks(), "play snd/balloon.mp3");
    EXPECT_EQ(clicks().rfind("stop ", 0), 0u);
    // The second play replaced the remembered handle, so the stop reaches only that copy. The one
    // left sounding is the copy from before the pass.
    EXPECT_EQ(d.sound().sounding(), std::vector<std::string>{"snd/balloon.mp3"}) << "only its last playback stops";
}

TEST(DoubledPlay, OneClickStartsTwoCopiesAtTheSameMomentAndTheReviewCardOne) {
    CardStage stage;
    stage.open({{&row_of("Unit_22_4_6", "a_a_1_14")}});
    stage.tick_to("a_a_1_14", 92);
    // Walks the objects of the plan itself, so an object added to this card is tested without a
    // change here.
    for (const auto& o : card_plan(row_of("Unit_22_4_6", "a_a_1_14")).objects) {
        std::size_t before = stage.sound().events().size();
        stage.click("a_a_1_14", o.name);
        stage.click("a_a_1_14", o.name);
        const auto& events = stage.sound().events();
        // Two clicks with two copies each make four requests. A stop between them would raise the
        // count as well.
        ASSERT_EQ(events.size(), before + 4) << o.name;
        for (std::size_t i = before; i < events.size(); ++i) {
            EXPECT_EQ(events[i].path, "snd/" + o.sound + ".mp3");
            // Clicks do not advance the clock, so both copies of a click, and here even both
            // clicks, carry the same tick.
            EXPECT_EQ(events[i].tick, events[before].tick);
        }
    }
    // The review card belongs to the same lesson movie but plays a single copy, so doubling
    // belongs to the card and not to the lesson.
    CardStage review;
    review.open({{&row_of("Unit_22_4_6", "aa_2_47")}});
    review.tick_to("aa_2_47", 59);
    EXPECT_EQ(review.click("aa_2_47", "sun_picture"), std::vector<std::string>{"play snd/sun.mp3"});
}

TEST(ArmingOverSeveralFrames, TheButtonsOfTheCapCardAnswerFromFrame42AndTheirSoundsAreCutAt50) {
    CardStage stage;
    stage.open({{&row_of("Unit_4_4_6", "Symbol1copy2_29")}});
    stage.tick_to("Symbol1copy2_29", 42);
    EXPECT_EQ(stage.click("Symbol1copy2_29", "big_c_2"), (std::vector<std::string>{"stop all", "play snd/big_c.mp3"}));
    EXPECT_TRUE(stage.click_middle("Symbol1copy2_29", "cap_picture").empty()) << "the clip waits for frame 57";
    stage.tick_to("Symbol1copy2_29", 49);
    // The card has to be still running here, or the tick below would not bring it to frame 50 and
    // its silence.
    EXPECT_TRUE(stage.card("Symbol1copy2_29")->playing());
    stage.driver().tick();  // frame 50
    EXPECT_TRUE(stage.sound().sounding().empty());
    // This click falls on frame 50 itself, after that frame's action has cut the sounds, so
    // nothing on the way to 57 stops it.
    stage.click("Symbol1copy2_29", "cap");
    stage.tick_to("Symbol1copy2_29", 57);
    EXPECT_EQ(stage.sound().sounding(), std::vector<std::string>{"snd/cap.mp3"}) << "a sound from frame 50 on plays on";
    // At rest: clip clicks overlap, the next button click cuts them all.
    stage.click("Symbol1copy2_29", "cap_picture");
    stage.click("Symbol1copy2_29", "cap_picture");
    // Three copies: the word clicked on frame 50 and the two picture clicks, none of which stopped
    // another.
    EXPECT_EQ(stage.sound().sounding().size(), 3u);
    stage.click("Symbol1copy2_29", "small_c_2");
    EXPECT_EQ(stage.sound().sounding(), std::vector<std::string>{"snd/small_c.mp3"});
}

TEST(ArmingOverSeveralFrames, TheCatCardSilencesAfterArmingInTheSameFrameSoItsFirstClickIsHeard) {
    CardStage stage;
    stage.open({{&row_of("Unit_4_4_6", "a_a_1_14")}});
    stage.folder().write("snd/stray.mp3", "mp3");
    stage.tick_to("a_a_1_14", 94);
    // Stands for a sound still running when frame 95 is reached. No card started it, so its end
    // shows that the frame stops everything and not just the card's own playbacks.
    stage.sound().play("snd/stray.mp3");
    stage.driver().tick();  // frame 95: arms, then stops all sounds
    EXPECT_TRUE(stage.sound().sounding().empty());
    // The click comes on frame 95 once its actions have run. Were the silence on a later frame
    // than the arming, it would cut this first cat.
    stage.click("a_a_1_14", "cat");
    stage.tick_to("a_a_1_14", 101);
    EXPECT_EQ(stage.sound().sounding(), std::vector<std::string>{"snd/cat.mp3"});
    EXPECT_FALSE(stage.card("a_a_1_14")->playing());
}

TEST(ArmingOverSeveralFrames, TheProgressiveBoardAnswersButtonByButton) {
    CardStage stage;
    stage.open({{&row_of("Unit_10_1_3", "all_ob_1")}});
    stage.tick_to("all_ob_1", 30);
    EXPECT_EQ(stage.click("all_ob_1", "btn_left"), std::vector<std::string>{"play snd/left.mp3"});
    EXPECT_EQ(stage.click("all_ob_1", "btn_sky"), std::vector<std::string>{"play snd/sky.mp3"});
    // The three other buttons are on the card but not armed at frame 30, so they are pressed by
    // position.
    for (const char* silent : {"btn_ground", "btn_right", "btn_bird"}) EXPECT_TRUE(stage.click_middle("all_ob_1", silent).empty());
    // One request for each button also covers btn_left and btn_sky: the later arming frames gave
    // them no second handler.
    stage.tick_to("all_ob_1", 35);
    for (const char* b : {"btn_left", "btn_sky", "btn_ground", "btn_right", "btn_bird"})
        EXPECT_EQ(stage.click("all_ob_1", b).size(), 1u) << b;
}

TEST(ArmingOverSeveralFrames, TheZebraCardsCapitalButtonRequestsTheEmptyNameThenBigZ) {
    CardStage stage;
    stage.open({{&row_of("Unit_29_1_3", "aa_2_12")}});
    stage.tick_to("aa_2_12", 35);
    EXPECT_TRUE(stage.click_middle("aa_2_12", "t_2").empty());
    stage.tick_to("aa_2_12", 36);
    EXPECT_EQ(stage.click("aa_2_12", "t_2"), std::vector<std::string>{"play snd/.mp3"});
    EXPECT_TRUE(stage.sound().sounding().empty()) << "the empty name names no file";
    // Frame 51 adds a second handler and leaves the one from frame 36 in place. They run in the
    // order they were added, so one click makes two requests, of which only the second starts a
    // sound.
    stage.tick_to("aa_2_12", 51);
    EXPECT_EQ(stage.click("aa_2_12", "t_2"), (std::vector<std::string>{"play snd/.mp3", "play snd/big_z.mp3"}));
    EXPECT_EQ(stage.sound().sounding(), std::vector<std::string>{"snd/big_z.mp3"});
}

TEST(StopFrame, TheXRayCardAnswersOnFrame59AndRestsOn60) {
    CardStage stage;
    stage.open({{&row_of("Unit_28_4_6", "a_a_1_15")}});
    stage.tick_to("a_a_1_15", 59);
    EXPECT_TRUE(stage.card("a_a_1_15")->playing());
    EXPECT_EQ(stage.click("a_a_1_15", "big_x"), std::vector<std::string>{"play snd/big_x.mp3"});
    // The first tick leads from 59 to 60 and the other four change nothing, which shows that the
    // card rests there.
    stage.driver().tick(5);
    EXPECT_EQ(stage.card("a_a_1_15")->current_frame(), 60);
}

// The parameter is the list of sound files to withhold. An empty list means the word can be heard;
// the picture must restart either way.
class PictureRestart : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(PictureRestart, AClickRestartsThePictureFromFrame2AndAddsOneMoreCopyOfTheWord) {
    CardStage stage;
    stage.open({{&row_of("Unit_17_1_3", "all_ob_1")}}, 1, GetParam());
    bool file_there = GetParam().empty();
    stage.tick_to("all_ob_1", 29);
    Instance* rain = stage.card("all_ob_1")->child("rain");
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->current_frame(), 1);
    EXPECT_FALSE(rain->playing()) << "the picture waits on frame 1";
    // One handler plays the word and the other restarts the picture, so both hang on the same
    // button.
    EXPECT_EQ(stage.card("all_ob_1")->child("btn_rain")->handler_count(PointerEvent::Click), 2u);
    stage.click("all_ob_1", "btn_rain");
    // The jump to frame 2 happens in the click itself, before any tick.
    EXPECT_EQ(rain->current_frame(), 2);
    EXPECT_TRUE(rain->playing());
    // Four ticks lead from frame 2 to 6, so the next click catches the picture in the middle of
    // its run and has to send it back.
    stage.driver().tick(4);
    EXPECT_EQ(rain->current_frame(), 6);
    stage.click("all_ob_1", "btn_rain");
    EXPECT_EQ(rain->current_frame(), 2);
    EXPECT_EQ(played(stage.sound()), std::vector<std::string>(2, "snd/rain.mp3"));
    // Both clicks ask for the word in either run, but without the file neither request becomes a
    // playback.
    EXPECT_EQ(stage.sound().sounding().size(), file_there ? 2u : 0u);
    // The other pictures wait; each button restarts only its own.
    EXPECT_EQ(stage.card("all_ob_1")->child("play_01")->current_frame(), 1);
    // Long enough for the picture to reach its last frame, where it stops instead of looping.
    stage.driver().tick(30);
    EXPECT_EQ(rain->current_frame(), rain->total_frames());
    EXPECT_FALSE(rain->playing());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutItsSoundFile, PictureRestart,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"rain"}));

TEST(PictureRestart, EveryButtonOfTheUnit30BoardRestartsItsOwnPicture) {
    CardStage stage;
    stage.open({{&row_of("Unit_30_1_3", "all_ob_13")}});
    stage.tick_to("all_ob_13", 60);
    for (const auto& o : card_plan(row_of("Unit_30_1_3", "all_ob_13")).objects) {
        stage.click("all_ob_13", o.name);
        // No tick passes inside the loop, so 2 is the frame set by the restart and not one the
        // picture has played on to.
        EXPECT_EQ(stage.card("all_ob_13")->child(o.picture)->current_frame(), 2) << o.name;
        EXPECT_EQ(stage.sound().events().back().path, "snd/" + o.sound + ".mp3");
    }
}

// The stage is built by hand because CardStage adds a card's symbols unchanged, and this test has
// to take one placement out first.
TEST(PictureRestart, AButtonWhosePictureClipIsNotThereStillPlaysItsWord) {
    const CardClass& row = row_of("Unit_17_1_3", "all_ob_1");
    TestApp app;
    Movie main;
    main.name = row.movie;
    for (Symbol& s : sound_cards::card_symbols(row)) {
        // Only the card's own symbol loses its "rain" placement; btn_rain stays and is still
        // armed. The id is read before the symbol is moved into the movie.
        if (s.id == row.class_name)
            std::erase_if(s.placements, [](const Placement& p) { return p.name == "rain"; });
        add_symbol(main, std::move(s));
    }
    main.root = clip("root", 1);
    main.root.placements = {place(row.class_name, row.class_name, 1, 1)};
    sound_cards::register_sound_cards(app.registry);
    for (const char* sound : {"rain", "go_away", "play"}) app.folder.write(sound_cards::sound_path(sound), "mp3");
    Driver& d = app.start_as_itself(main);
    // The limit of 100 ticks turns a card that never stops into a failure at the next line instead
    // of an endless loop.
    for (int guard = 0; guard < 100 && d.find(row.class_name)->playing(); ++guard) d.tick();
    ASSERT_EQ(d.find(row.class_name)->current_frame(), 29);
    ASSERT_EQ(d.find(row.class_name + "/rain"), nullptr);
    ASSERT_TRUE(d.click(row.class_name + "/btn_rain"));
    EXPECT_EQ(d.sound().sounding(), std::vector<std::string>{"snd/rain.mp3"});
    // The other buttons of the frame are armed with both their handlers all the same.
    ASSERT_TRUE(d.click(row.class_name + "/btn_go_away"));
    // The missing clip must not break off the arming of the frame: this button still restarts its
    // picture and plays its word.
    EXPECT_EQ(d.find(row.class_name + "/go_away")->current_frame(), 2);
    EXPECT_EQ(d.sound().sounding(), (std::vector<std::string>{"snd/rain.mp3", "snd/go_away.mp3"}));
}

// The handler of the card objects serves a word button of any clip: the question word buttons of
// the quiz clip, armed on their question frame with overlapping play.
TEST(SoundClickHandler, ArmsAButtonOfAnyClipOnceAndPlaysOneMoreCopyPerClick) {
    // Holds the click handler as a member, so that it lives as long as the clip's behaviour, and
    // arms it on frame 2 as a quiz clip would.
    struct WordButton : Behaviour {
        sound_cards::SoundClick word{"fan", sound_cards::Play::overlapping};
        explicit WordButton(Instance& holder) {
            Instance* h = &holder;
            // The action runs after the constructor has returned. It captures this, so the
            // behaviour must stay at one address, which the unique_ptr holding it ensures.
            holder.set_frame_action(2, [this, h] {
                word.arm(h->child("btn_a"));
                word.arm(h->child("btn_a"));  // arming again adds nothing
                h->stop();
            });
        }
    };
    TestApp app;
    Movie main;
    main.name = "main";
    Symbol holder = clip("word holder", 2, "word holder");
    holder.placements = {place("btn_a", "word button", 1, 2)};
    add_symbol(main, holder);
    add_symbol(main, button("word button", 120, 100));
    main.root = clip("root", 1);
    main.root.placements = {place("holder", "word holder", 1, 1, 100, 100)};
    // A bare pointer for looking into the behaviour later. Ownership goes to the caller of the
    // factory, so it is valid only while the holder is on the stage.
    WordButton* made = nullptr;
    app.registry.add("main", "word holder", [&made](Instance& i) {
        auto b = std::make_unique<WordButton>(i);
        made = b.get();
        return b;
    });
    app.folder.write("snd/fan.mp3", "mp3");
    Driver& d = app.start(main);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->word.play_flag());
    // The symbol is a real button, so the click finds it even before arming and returns true; only
    // the handler is missing.
    ASSERT_TRUE(d.click("holder/btn_a"));
    EXPECT_TRUE(d.sound().events().empty()) << "dead before its arming frame";
    d.tick();
    ASSERT_EQ(d.find("holder")->current_frame(), 2);
    EXPECT_TRUE(made->word.play_flag());
    EXPECT_EQ(d.find("holder/btn_a")->handler_count(PointerEvent::Click), 1u);
    ASSERT_TRUE(d.click("holder/btn_a"));
    ASSERT_TRUE(d.click("holder/btn_a"));
    EXPECT_EQ(d.sound().sounding(), std::vector<std::string>(2, "snd/fan.mp3"));
    // Two copies run, and the handler remembers the handle of the newer one.
    EXPECT_EQ(made->word.last_channel(), d.sound().events().back().handle);
    EXPECT_EQ(d.sound().events().size(), 2u) << "overlapping play stops nothing";
}

TEST(CardLifecycle, ACardThatLeavesItsSlideAndComesBackIsANewCardDeadUntilItsArmingFrame) {
    CardStage stage;
    // Root frame 1 is the card's slide, frame 2 another slide.
    stage.open({{&row_of("Unit_3_4_6", "aa_3_48"), lessons::activity_area.x, lessons::activity_area.y, 1, 1}}, 2);
    stage.tick_to("aa_3_48", 62);
    stage.click("aa_3_48", "ball_picture");
    // Frame 2 lies outside the card's span, so the card is removed, while its sound belongs to the
    // output and plays on.
    stage.root()->goto_and_stop(2);
    EXPECT_EQ(stage.card("aa_3_48"), nullptr);
    EXPECT_EQ(stage.sound().sounding(), std::vector<std::string>{"snd/ball.mp3"}) << "its going stops no sound";
    stage.root()->goto_and_stop(1);
    Instance* again = stage.card("aa_3_48");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->current_frame(), 1);
    // The new instance starts without handlers: nothing of the arming done by the first card
    // carries over.
    EXPECT_EQ(again->child("ball_picture")->handler_count(PointerEvent::Click), 0u);
    stage.tick_to("aa_3_48", 61);
    EXPECT_TRUE(stage.click_middle("aa_3_48", "ball_picture").empty());
    // The ball sound from the first visit was still running, so this silence comes from the card's
    // own frames played a second time.
    EXPECT_TRUE(stage.sound().sounding().empty()) << "its silence frames ran again";
    stage.driver().tick();
    EXPECT_EQ(stage.click("aa_3_48", "balloon_picture"), std::vector<std::string>{"play snd/balloon.mp3"});
}

TEST(MissingSoundFile, TheClickIsSilentAndTheObjectAnswersLaterClicks) {
    CardStage stage;
    stage.open({{&row_of("Unit_10_4_6", "Symbol3_11")}}, 1, {"hen"});
    stage.tick_to("Symbol3_11", 52);
    EXPECT_EQ(stage.click("Symbol3_11", "hen_picture"), std::vector<std::string>{"play snd/hen.mp3"});
    // The request is recorded although nothing started; the handle no_sound marks the failure.
    EXPECT_EQ(stage.sound().events().back().handle, no_sound);
    EXPECT_EQ(stage.click("Symbol3_11", "big_h"), std::vector<std::string>{"play snd/big_h.mp3"});
    EXPECT_EQ(stage.sound().sounding(), std::vector<std::string>{"snd/big_h.mp3"}) << "only the objects of that name are silent";
    // The file appears while the card is running, and the next click finds it. An earlier failure
    // is therefore not remembered, and the object stays armed.
    stage.folder().write("snd/hen.mp3", "mp3");
    stage.click("Symbol3_11", "hen_picture");
    EXPECT_NE(stage.sound().events().back().handle, no_sound);
}

TEST(VideoObject, AClickOnTheEggPlayersPictureIsAClickOnTheCardObjectWhileItsBarStaysWithThePlayer) {
    // The real players, on an application folder without the video file: the empty box, whose
    // bar takes the presses on it.
    CardStage stage;
    VideoPlayerBackend video(stage.folder().path());
    stage.open({{&row_of("Unit_6_4_6", "Symbol1copy3_46")}}, 1, {}, &video);
    stage.tick_to("Symbol1copy3_46", 72);
    Instance* player = stage.card("Symbol1copy3_46")->child("egg_picture");
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->kind(), InstanceKind::Video);
    EXPECT_FALSE(player->shows_hand());
    // The bounds take in the picture and the control bar below it. The picture's height comes from
    // the symbol, so a point 20 below picture_bottom lies on the bar.
    Box box = player->stage_bounds();
    double picture_bottom = box.y + player->symbol().video.height;
    stage.driver().click_at({box.x + box.width / 2, box.y + 20});
    EXPECT_EQ(played(stage.sound()), std::vector<std::string>{"snd/egg.mp3"});
    stage.driver().click_at({box.x + box.width / 2, picture_bottom + 20});
    EXPECT_EQ(played(stage.sound()).size(), 1u) << "the control bar is the player's";
    stage.click("Symbol1copy3_46", "egg_word");
    // The word adds a second egg to the one from the picture click. The press on the bar added
    // none.
    EXPECT_EQ(stage.sound().sounding(), (std::vector<std::string>{"snd/egg.mp3", "snd/egg.mp3"}));
}

TEST(Pointer, ButtonsProperShowTheHandAndClipObjectsKeepTheArrow) {
    CardStage stage;
    stage.open({{&row_of("Unit_14_4_6", "Symbol3_13")}});
    stage.tick_to("Symbol3_13", 55);
    // Each hover is asserted before the cursor is read, since a pointer that never reached the
    // object would leave the former cursor in place.
    ASSERT_TRUE(stage.driver().hover("Symbol3_13/kite_picture"));
    EXPECT_EQ(stage.driver().stage().cursor(), Cursor::Hand);
    ASSERT_TRUE(stage.driver().hover("Symbol3_13/kite_word"));
    // The pointer comes from a button that showed the hand, so the arrow here is a real change.
    // The word takes clicks too, but being clickable does not give a clip the hand.
    EXPECT_EQ(stage.driver().stage().cursor(), Cursor::Arrow);
    ASSERT_TRUE(stage.driver().hover("Symbol3_13/big_k"));
    EXPECT_EQ(stage.driver().stage().cursor(), Cursor::Arrow);
}

}  // namespace
}  // namespace abc::test
