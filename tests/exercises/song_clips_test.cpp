// Song clips on a small lesson stage, clicked through the real hit test: each plays its intro,
// waits on frame 19 with `song` armed, plays its song section from the label "song" to frame 24
// on every click, and stops all sounds on exactly its silence frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "activities/exercises/song_clips/song_behaviour.h"
#include "activities/exercises/song_clips/song_clips.h"
#include "activities/exercises/song_clips/song_layout.h"
#include "lessons/slide_activities.h"
#include "platform/stage.h"
#include "platform/video.h"
#include "tests/support/exercise_stage.h"
#include "tests/support/test_movies.h"
#include "tests/support/exercise_symbols.h"

namespace abc::test {
namespace {

using exercises::SongClipRow;
using exercises::song_arming_frame;
using exercises::song_stop_frame;
using Kind = RecordingSound::Kind;

// A lesson movie named like the row's, whose two-frame root shows the clip on frame 1 only and
// stops on each frame; the clip binds through the real registration.
class SongStage : public ExerciseStage {
public:
    explicit SongStage(const SongClipRow& row, std::vector<Symbol> symbols = {})
        : ExerciseStage(row.movie, row.class_name, symbols.empty() ? exercises::song_clip_symbols(row) : std::move(symbols),
                        exercises::register_song_clips, 1.0, {"snd/hen.mp3"}),
          row_(row) {}

    RecordingSound& sound() { return driver_->sound(); }
    Instance* button() { return clip() ? clip()->child(exercises::song_button) : nullptr; }
    std::size_t handlers() { return button() ? button()->handler_count(PointerEvent::Click) : 0; }
    int frame() { return clip()->current_frame(); }
    bool playing() { return clip()->playing(); }
    // The song's video players on the clip's current frame.
    std::vector<Instance*> players() {
        std::vector<Instance*> found;
        for (int i = 0; i < row_.video_players; ++i)
            if (Instance* p = clip()->child(exercises::song_player(i))) found.push_back(p);
        return found;
    }
    bool click() { return driver_->click(row_.class_name + "/" + exercises::song_button); }

    // A sound that is still playing when the clip goes on.
    SoundHandle start_sound() { return sound().play("snd/hen.mp3"); }
    std::size_t silences() {
        const auto& e = sound().events();
        return static_cast<std::size_t>(std::count_if(e.begin(), e.end(), [](auto& x) { return x.kind == Kind::StopAll; }));
    }

    // Ticks until the clip stops, giving every frame it showed and the frames on which all
    // sounds stopped.
    struct Run {
        std::vector<int> frames;
        std::set<int> silent;
    };
    Run run_to_stop() {
        Run run;
        for (int guard = 0; guard < 500 && clip() && playing(); ++guard) {
            std::size_t before = silences();
            driver_->tick();
            run.frames.push_back(frame());
            if (silences() > before) run.silent.insert(frame());
        }
        return run;
    }

    // A click, with whether it stopped all sounds.
    bool click_silences() {
        std::size_t before = silences();
        EXPECT_TRUE(click());
        return silences() > before;
    }

private:
    const SongClipRow& row_;
};

bool silent_on(const SongClipRow& row, int frame) {
    return std::find(row.silence_frames.begin(), row.silence_frames.end(), frame) != row.silence_frames.end();
}

// The row's silence frames among `from` to `to`.
std::set<int> silences_between(const SongClipRow& row, int from, int to) {
    std::set<int> frames;
    for (int f : row.silence_frames)
        if (f >= from && f <= to) frames.insert(f);
    return frames;
}

TEST(SongClipRows, EveryClipHasItsLabelButtonPlayersAndSymbols) {
    const auto& rows = exercises::song_clip_rows();
    EXPECT_EQ(rows.size(), 8u);

    ExerciseSymbols symbols;
    for (const exercises::ExerciseClip& c : exercises::song_clips()) {
        SCOPED_TRACE(c.movie + " " + c.class_name);
        const SongClipRow* row = exercises::find_song_clip(c.movie, c.class_name);
        ASSERT_NE(row, nullptr);
        const Symbol* checked = symbols.check(c);
        ASSERT_NE(checked, nullptr);
        const Symbol& own = *checked;
        EXPECT_EQ(own.frame_count, song_stop_frame);
        auto label = own.frame_of("song");
        ASSERT_TRUE(label.has_value());
        EXPECT_GT(*label, song_arming_frame);
        EXPECT_LE(*label, song_stop_frame);

        std::map<std::string, const Symbol*> by_id;
        for (const Symbol& s : c.symbols) by_id[s.id] = &s;
        int buttons = 0, players = 0;
        std::set<std::string> videos;
        for (const Placement& p : own.placements) {
            ASSERT_TRUE(by_id.count(p.symbol)) << "placed symbol missing: " << p.symbol;
            const Symbol& placed = *by_id[p.symbol];
            EXPECT_GE(p.first_frame, 1);
            EXPECT_LE(p.last_frame, own.frame_count);
            if (p.name == "song") {
                // The button proper shows from the start, large enough for small hands.
                ++buttons;
                expect_large_button(placed);
                EXPECT_EQ(p.first_frame, 1);
                EXPECT_EQ(p.last_frame, song_stop_frame);
            }
            if (placed.kind == SymbolKind::Video) {
                // Shown from the frame after the label on, so it plays on while the clip rests on
                // its stop frame and starts anew on each jump to the label.
                EXPECT_EQ(p.name, exercises::song_player(players));
                ++players;
                EXPECT_EQ(p.first_frame, *label + 1);
                EXPECT_EQ(p.last_frame, song_stop_frame);
                EXPECT_TRUE(videos.insert(placed.video.file).second) << "one song twice";
                // Inside the clip's box with its bar, so that nothing spills onto the slide.
                Box size = video_player_box(placed.video);
                EXPECT_GE(p.transform.x, c.box.x);
                EXPECT_GE(p.transform.y, c.box.y);
                EXPECT_LE(p.transform.x + size.width, c.box.x + c.box.width);
                EXPECT_LE(p.transform.y + size.height, c.box.y + c.box.height);
                std::set<std::string> pool;  // the songs of the video pool
                for (int song = 1; song <= 4; ++song) pool.insert(exercises::song_video(song));
                EXPECT_TRUE(pool.count(placed.video.file)) << placed.video.file;
            }
        }
        EXPECT_EQ(buttons, 1);
        EXPECT_EQ(players, row->video_players);
        // The first player plays the lesson's song by itself; no two start together.
        int autoplaying = 0;
        for (const Symbol& s : c.symbols)
            if (s.kind == SymbolKind::Video && s.video.autoplay) {
                ++autoplaying;
                EXPECT_EQ(s.video.file, exercises::song_video(row->song));
            }
        EXPECT_EQ(autoplaying, row->video_players > 0 ? 1 : 0);
    }
    // The same class names two clips in two movies; unknown names find nothing.
    const SongClipRow* a = exercises::find_song_clip("Unit_13_1_3", "con_loader_5_14");
    const SongClipRow* b = exercises::find_song_clip("Unit_21_1_3", "con_loader_5_14");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a->silence_frames, b->silence_frames);
    EXPECT_EQ(exercises::find_song_clip("Unit_5_1_3", "con_loader_5_14"), nullptr);
    EXPECT_EQ(exercises::find_song_clip("Unit_13_1_3", "no_such_clip"), nullptr);
}

TEST(SongClips, IntroWaitsArmedThenEveryClickPlaysTheSongSection) {
    for (const SongClipRow& row : exercises::song_clip_rows()) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        SongStage stage(row);
        ASSERT_NE(stage.clip(), nullptr);
        ASSERT_NE(stage.button(), nullptr);
        const int song = *stage.clip()->symbol().frame_of("song");
        EXPECT_EQ(stage.frame(), 1);
        EXPECT_TRUE(stage.playing());

        // During the intro the button is dead: a click neither jumps nor arms anything.
        SoundHandle held = stage.start_sound();
        stage.driver().tick(5);
        EXPECT_EQ(stage.handlers(), 0u);
        stage.click();
        EXPECT_EQ(stage.frame(), 6);
        EXPECT_TRUE(stage.playing());

        // The intro plays to the arming frame and waits there, armed, with no silence on the way.
        SongStage::Run intro = stage.run_to_stop();
        expect_run(intro.frames, 6, song_arming_frame);
        EXPECT_EQ(intro.silent, silences_between(row, 7, song_arming_frame));
        stage.driver().tick(3);
        EXPECT_EQ(stage.frame(), song_arming_frame);
        EXPECT_EQ(stage.handlers(), 1u);
        EXPECT_TRUE(stage.button()->shows_hand());

        // A click plays the section; a clip without silence lets the held sound play on under it.
        EXPECT_EQ(stage.click_silences(), silent_on(row, song));
        EXPECT_EQ(stage.frame(), song);
        EXPECT_TRUE(stage.playing());
        SongStage::Run section = stage.run_to_stop();
        expect_run(section.frames, song, song_stop_frame);
        EXPECT_EQ(section.silent, silences_between(row, song + 1, song_stop_frame));
        EXPECT_EQ(stage.sound().playing(held), row.silence_frames.empty() || !silent_on(row, song));
        stage.driver().tick(3);
        EXPECT_EQ(stage.frame(), song_stop_frame);
        EXPECT_FALSE(stage.playing());

        // After the section, and again during it, a click starts the section over, and with it
        // the song's players.
        for (int replay = 0; replay < 3; ++replay) {
            // Hidden here, a player kept in place would stay hidden.
            std::vector<Instance*> players = stage.players();
            EXPECT_EQ(players.size(), static_cast<std::size_t>(row.video_players));
            for (Instance* p : players) p->set_visible(false);
            EXPECT_EQ(stage.click_silences(), silent_on(row, song));
            EXPECT_EQ(stage.frame(), song);
            EXPECT_TRUE(stage.playing());
            EXPECT_TRUE(stage.players().empty());
            stage.driver().tick(1);
            std::vector<Instance*> again = stage.players();
            EXPECT_EQ(again.size(), players.size());
            for (Instance* p : again) EXPECT_TRUE(p->visible()) << "a player kept in place";
            stage.driver().tick(1);
            EXPECT_EQ(stage.frame(), song + 2);
            EXPECT_EQ(stage.click_silences(), silent_on(row, song));
            EXPECT_EQ(stage.frame(), song);
            expect_run(stage.run_to_stop().frames, song, song_stop_frame);
            EXPECT_FALSE(stage.playing());
        }
        EXPECT_EQ(stage.handlers(), 1u);
        EXPECT_EQ(stage.sound().played_paths().size(), 1u) << "the clip plays no sound of its own";
    }
}

TEST(SongClips, AClipPlacedAnewStartsAfreshAndSilencesWhereItsFirstFrameDoes) {
    for (const SongClipRow& row : exercises::song_clip_rows()) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        SongStage stage(row);
        stage.run_to_stop();
        ASSERT_TRUE(stage.click());
        stage.driver().tick(1);
        Instance* before = stage.clip();

        stage.root()->goto_and_stop(2);
        EXPECT_EQ(stage.clip(), nullptr);
        SoundHandle held = stage.start_sound();
        ASSERT_TRUE(stage.sound().playing(held));
        stage.root()->goto_and_stop(1);
        ASSERT_NE(stage.clip(), nullptr);
        EXPECT_NE(stage.clip(), before);
        EXPECT_EQ(stage.frame(), 1);
        EXPECT_TRUE(stage.playing());
        EXPECT_EQ(stage.handlers(), 0u);
        EXPECT_EQ(stage.sound().playing(held), !silent_on(row, 1));

        // It waits on its arming frame again, armed once.
        expect_run(stage.run_to_stop().frames, 1, song_arming_frame);
        EXPECT_EQ(stage.handlers(), 1u);
    }
}

// Where the label "song" stands decides what a click does; the clip's frames stay the same.
TEST(SongClips, ClicksFollowTheSongLabel) {
    for (const SongClipRow& row : exercises::song_clip_rows()) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        // On the arming frame: the first click resumes the waiting clip through frame 20 to 24;
        // a click there runs the arming frame again, which waits, still with one handler.
        {
            std::vector<Symbol> symbols = exercises::song_clip_symbols(row);
            symbols.front().labels["song"] = song_arming_frame;
            SongStage stage(row, symbols);
            stage.run_to_stop();
            ASSERT_TRUE(stage.click());
            EXPECT_EQ(stage.frame(), song_arming_frame);
            EXPECT_TRUE(stage.playing());
            SongStage::Run section = stage.run_to_stop();
            expect_run(section.frames, song_arming_frame, song_stop_frame);
            EXPECT_EQ(section.silent, silences_between(row, song_arming_frame + 1, song_stop_frame));
            for (int pass = 0; pass < 3; ++pass) {
                ASSERT_TRUE(stage.click());
                EXPECT_EQ(stage.frame(), song_arming_frame);
                EXPECT_FALSE(stage.playing());
                EXPECT_EQ(stage.handlers(), 1u);
                ASSERT_TRUE(stage.click());
                expect_run(stage.run_to_stop().frames, song_arming_frame, song_stop_frame);
            }
        }
        // Without the label a click moves nothing.
        {
            std::vector<Symbol> symbols = exercises::song_clip_symbols(row);
            symbols.front().labels.clear();
            SongStage stage(row, symbols);
            stage.run_to_stop();
            ASSERT_TRUE(stage.click());
            stage.driver().tick(2);
            EXPECT_EQ(stage.frame(), song_arming_frame);
            EXPECT_FALSE(stage.playing());
        }
    }
}

}  // namespace
}  // namespace abc::test
