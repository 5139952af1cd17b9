// Video holders on a small lesson stage: a two-frame root that shows, on its frame 2 only, a
// holding clip with the holder inside. Play-through holders run to their stop frame, waiting
// holders wait on frame 1 until their holding clip plays them on, plain holders just show their
// player; silences are read from the recording sound output.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "activities/exercises/video_holders/holder_layout.h"
#include "activities/exercises/video_holders/video_holders.h"
#include "tests/support/exercise_symbols.h"
#include "platform/stage.h"
#include "tests/support/test_movies.h"

namespace abc::test {
namespace {

using exercises::HolderShape;
using exercises::VideoHolderRow;

std::vector<const VideoHolderRow*> rows_of(HolderShape shape) {
    std::vector<const VideoHolderRow*> rows;
    for (const VideoHolderRow& row : exercises::video_holder_rows())
        if (row.shape == shape) rows.push_back(&row);
    return rows;
}

const char* const test_sound = "snd/test_sound.mp3";

// The root stops on each frame; frame 1 is empty and frame 2 shows the holding clip "box",
// which stops on its frame 1 and holds the holder "holder" on its frames 1 to
// `holder_last`.
class HolderStage {
public:
    explicit HolderStage(const VideoHolderRow& row, int box_frames = 1, int holder_last = 0) {
        Movie movie;
        movie.name = row.movie;
        movie.root = test::clip("stage root", 2, "stage root");
        for (Symbol& s : exercises::video_holder_symbols(row)) add_symbol(movie, std::move(s));
        Symbol box = test::clip("box", box_frames, "box");
        box.placements = {place("holder", row.class_name, 1, holder_last > 0 ? holder_last : box_frames, 0, 0, 1)};
        add_symbol(movie, box);
        movie.root.placements = {place("box", "box", 2, 2, 40, 130, 1)};
        registry_.add(row.movie, "stage root", [](Instance& root) {
            Instance* r = &root;
            for (int f = 1; f <= root.total_frames(); ++f) root.set_frame_action(f, [r] { r->stop(); });
            return std::make_unique<Script>();
        });
        registry_.add(row.movie, "box", [](Instance& box) {
            Instance* b = &box;
            box.set_frame_action(1, [b] { b->stop(); });
            return std::make_unique<Script>();
        });
        exercises::register_video_holders(registry_);
        write_movie(folder_, movie);
        folder_.write(test_sound, "sound");
        driver_ = std::make_unique<Driver>(folder_.path(), registry_);
        std::string error;
        EXPECT_TRUE(driver_->open(row.movie, &error)) << error;
    }

    Driver& driver() { return *driver_; }
    Instance* root() { return driver_->stage().root(); }
    Instance* box() { return root() ? root()->child("box") : nullptr; }
    Instance* holder() { return box() ? box()->child("holder") : nullptr; }
    int frame() { return holder()->current_frame(); }
    bool playing() { return holder()->playing(); }

    // Shows the holder's slide; first starts a sound on the slide being left, as a learner may.
    void show() {
        driver_->sound().play(test_sound);
        silences_seen_ = silences();
        root()->goto_and_stop(2);
    }
    void leave() { root()->goto_and_stop(1); }
    bool sound_still_playing() { return !driver_->sound().sounding().empty(); }

    std::size_t silences() {
        std::size_t n = 0;
        for (const RecordingSound::Event& e : driver_->sound().events()) n += e.kind == RecordingSound::Kind::StopAll;
        return n;
    }
    // Whether all sounds were stopped since the last call.
    bool silenced() {
        std::size_t now = silences();
        bool any = now > silences_seen_;
        silences_seen_ = now;
        return any;
    }

    // The video players on the holder's current frame, by file.
    std::vector<std::string> players() {
        std::vector<std::string> files;
        for (const auto& c : holder()->children())
            if (c->kind() == InstanceKind::Video && c->on_display()) files.push_back(c->symbol().video.file);
        return files;
    }

    struct Step {
        int frame;
        bool silenced;
        std::vector<std::string> players;
    };
    // Ticks up to `limit` times while the holder plays, noting each frame shown.
    std::vector<Step> run(int limit = 2000) {
        std::vector<Step> steps;
        for (int guard = 0; guard < limit && holder() && playing(); ++guard) {
            driver_->tick();
            if (!holder()) break;
            steps.push_back({frame(), silenced(), players()});
        }
        return steps;
    }

private:
    TempFolder folder_;
    BehaviourRegistry registry_;
    std::unique_ptr<Driver> driver_;
    std::size_t silences_seen_ = 0;
};

// The player the layout shows on frame f: the players share their frames in turn.
std::vector<std::string> expected_players(const VideoHolderRow& row, int f) {
    int first = exercises::holder_player_frame(row);
    int frames = exercises::holder_frames(row);
    if (f < first) return {};
    int count = static_cast<int>(row.videos.size());
    int span = frames - first + 1;
    int i = count - 1;
    while (f < first + span * i / count) --i;
    return {row.videos[static_cast<std::size_t>(i)]};
}

// One run: consecutive frames from `from` to `to`, silenced exactly on the row's silence
// frames, with the layout's players on each.
void expect_run(const VideoHolderRow& row, const std::vector<HolderStage::Step>& steps, int from, int to) {
    ASSERT_FALSE(steps.empty());
    int expected = from;
    for (const HolderStage::Step& s : steps) {
        SCOPED_TRACE("frame " + std::to_string(s.frame));
        ASSERT_EQ(s.frame, expected) << "a jump inside the run";
        bool silence = std::count(row.silence_frames.begin(), row.silence_frames.end(), s.frame) > 0;
        EXPECT_EQ(s.silenced, silence);
        EXPECT_EQ(s.players, expected_players(row, s.frame));
        expected = expected == exercises::holder_frames(row) ? 1 : expected + 1;
    }
    EXPECT_EQ(steps.back().frame, to);
}

bool silences_frame_1(const VideoHolderRow& row) {
    return std::count(row.silence_frames.begin(), row.silence_frames.end(), 1) > 0;
}

TEST(VideoHolderRows, EveryHolderHasItsShapePlayersAndSymbols) {
    EXPECT_EQ(rows_of(HolderShape::PlayThrough).size(), 21u);
    EXPECT_EQ(rows_of(HolderShape::Waiting).size(), 13u);
    EXPECT_EQ(rows_of(HolderShape::Plain).size(), 8u);
    EXPECT_EQ(rows_of(HolderShape::ParentJump).size(), 1u);

    const std::filesystem::path pool = std::filesystem::path(ABC_TEST_DATA).parent_path().parent_path() / "content/media";
    const std::map<std::string, std::size_t> several = {{"Symbol5copy_14", 2}, {"_11a_25", 2}, {"all_1_52", 5}};
    ExerciseSymbols checked;
    for (const VideoHolderRow& row : exercises::video_holder_rows()) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        EXPECT_EQ(exercises::find_video_holder(row.movie, row.class_name), &row);
        auto n = several.find(row.class_name);
        EXPECT_EQ(row.videos.size(), n == several.end() ? 1u : n->second);
        for (const std::string& file : row.videos) EXPECT_TRUE(std::filesystem::exists(pool / file)) << file;

        std::vector<Symbol> symbols = exercises::video_holder_symbols(row.movie, row.class_name);
        ASSERT_NE(checked.check(row.movie, row.class_name, symbols), nullptr);
        EXPECT_EQ(symbols.front().frame_count, exercises::holder_frames(row));
        if (row.stop_frame > 0) {
            EXPECT_GE(symbols.front().frame_count, row.stop_frame);
        }
        std::size_t players = 0;
        for (const Symbol& s : symbols) {
            if (&s != &symbols.front()) {
                EXPECT_TRUE(s.class_name.empty()) << s.id;
            }
            players += s.kind == SymbolKind::Video;
        }
        EXPECT_EQ(players, row.videos.size());
    }
    // The movie and the class together name a holder.
    ASSERT_NE(exercises::find_video_holder("Unit_1_1_3", "loader_1_1"), nullptr);
    ASSERT_NE(exercises::find_video_holder("Unit_8_1_3", "loader_1_1"), nullptr);
    EXPECT_EQ(exercises::find_video_holder("Unit_1_1_3", "loader_1_1")->shape, HolderShape::Plain);
    EXPECT_EQ(exercises::find_video_holder("Unit_8_1_3", "loader_1_1")->shape, HolderShape::PlayThrough);
    EXPECT_EQ(exercises::find_video_holder("Unit_14_1_3", "loader_1_1"), nullptr);
    EXPECT_TRUE(exercises::video_holder_symbols("Unit_2_4_6", "no_such_clip").empty());

    // Only the holders that start by themselves sit on slides.
    std::size_t placed = 0;
    for (const exercises::ExerciseClip& c : exercises::video_holders()) {
        const VideoHolderRow* row = exercises::find_video_holder(c.movie, c.class_name);
        ASSERT_NE(row, nullptr) << c.class_name;
        EXPECT_TRUE(row->shape == HolderShape::PlayThrough || row->shape == HolderShape::Plain) << c.class_name;
        EXPECT_GT(c.box.width, 0);
        ++placed;
    }
    EXPECT_EQ(placed, 29u);
}

// Where the players first appear: frame 1, but the stop frame itself for two holders.
TEST(VideoHolderRows, PlayersArePlacedOnTheirFrames) {
    const std::map<std::string, int> late = {{"a_a_1_11", 59}, {"aa_2_27", 60}};
    for (const VideoHolderRow& row : exercises::video_holder_rows()) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        auto l = late.find(row.class_name);
        int expected = l != late.end() ? l->second : row.shape == HolderShape::Waiting ? 2 : 1;
        EXPECT_EQ(exercises::holder_player_frame(row), expected);
        if (row.shape == HolderShape::Plain) {
            EXPECT_EQ(exercises::holder_frames(row), 1);
        }
    }
}

TEST(VideoHolders, PlayThroughHoldersRunFromFrameOneToTheirStopFrame) {
    for (const VideoHolderRow* row : rows_of(HolderShape::PlayThrough)) {
        SCOPED_TRACE(row->movie + " " + row->class_name);
        HolderStage stage(*row);
        stage.show();
        ASSERT_NE(stage.holder(), nullptr);
        EXPECT_EQ(stage.frame(), 1);
        EXPECT_TRUE(stage.playing());
        // Frame 1 silences what the learner had started, where it is a silence frame.
        EXPECT_EQ(stage.silenced(), silences_frame_1(*row));
        EXPECT_EQ(stage.sound_still_playing(), !silences_frame_1(*row));
        EXPECT_EQ(stage.players(), expected_players(*row, 1));

        expect_run(*row, stage.run(), 2, row->stop_frame);
        EXPECT_FALSE(stage.playing());
        stage.driver().tick(3);
        EXPECT_EQ(stage.frame(), row->stop_frame);
        EXPECT_FALSE(stage.silenced());
        // The stop leaves the players where they are.
        EXPECT_EQ(stage.players(), expected_players(*row, row->stop_frame));
    }
}

TEST(VideoHolders, WaitingHoldersWaitOnFrameOneUntilTheirClipPlaysThemOn) {
    for (const VideoHolderRow* row : rows_of(HolderShape::Waiting)) {
        SCOPED_TRACE(row->movie + " " + row->class_name);
        const int frames = exercises::holder_frames(*row);
        const int end = row->stop_frame > 0 ? row->stop_frame : 1;
        HolderStage stage(*row);
        stage.show();
        ASSERT_NE(stage.holder(), nullptr);
        EXPECT_EQ(stage.silenced(), silences_frame_1(*row));
        stage.driver().tick(10);
        EXPECT_EQ(stage.frame(), 1);
        EXPECT_FALSE(stage.playing());
        EXPECT_TRUE(stage.players().empty());
        EXPECT_FALSE(stage.silenced());

        // Jump-and-play to frame 2, as reveal clips and quiz clips start it.
        stage.holder()->goto_and_play(2);
        EXPECT_EQ(stage.frame(), 2);
        EXPECT_EQ(stage.silenced(), std::count(row->silence_frames.begin(), row->silence_frames.end(), 2) > 0);
        EXPECT_EQ(stage.players(), expected_players(*row, 2));
        expect_run(*row, stage.run(), 3, end);
        EXPECT_FALSE(stage.playing());
        EXPECT_EQ(stage.frame(), end);

        // Started again while it plays, it replays from frame 2 and silences again.
        stage.holder()->goto_and_play(2);
        stage.driver().tick(2);
        EXPECT_EQ(stage.frame(), 4);
        stage.silenced();
        stage.holder()->goto_and_play(2);
        EXPECT_EQ(stage.frame(), 2);
        EXPECT_EQ(stage.silenced(), std::count(row->silence_frames.begin(), row->silence_frames.end(), 2) > 0);
        expect_run(*row, stage.run(), 3, end);

        // A plain play on from where it stopped runs to the end of its timeline and waits on
        // frame 1 again.
        stage.holder()->play();
        std::vector<HolderStage::Step> on = stage.run();
        ASSERT_FALSE(on.empty());
        EXPECT_EQ(on.back().frame, 1);
        EXPECT_EQ(static_cast<int>(on.size()), frames - end + 1);
        EXPECT_FALSE(stage.playing());
        stage.driver().tick(3);
        EXPECT_EQ(stage.frame(), 1);
    }
}

// Drag-and-drop boards start their clips with a plain play from frame 1, where they wait.
TEST(VideoHolders, AWaitingHolderPlayedOnFromFrameOneRunsFromFrameTwo) {
    for (const VideoHolderRow* row : rows_of(HolderShape::Waiting)) {
        SCOPED_TRACE(row->movie + " " + row->class_name);
        HolderStage stage(*row);
        stage.show();
        stage.silenced();
        stage.holder()->play();
        expect_run(*row, stage.run(), 2, row->stop_frame > 0 ? row->stop_frame : 1);
        EXPECT_FALSE(stage.playing());
    }
}

TEST(VideoHolders, PlainHoldersShowTheirPlayerAndNeverActOnTheirTimeline) {
    for (const VideoHolderRow* row : rows_of(HolderShape::Plain)) {
        SCOPED_TRACE(row->movie + " " + row->class_name);
        HolderStage stage(*row);
        stage.show();
        ASSERT_NE(stage.holder(), nullptr);
        EXPECT_EQ(stage.players(), row->videos);
        stage.driver().tick(30);
        EXPECT_TRUE(stage.playing());
        EXPECT_EQ(stage.frame(), 1);
        EXPECT_EQ(stage.silences(), 0u);
        EXPECT_TRUE(stage.sound_still_playing());
        EXPECT_EQ(stage.players(), row->videos);
    }
}

TEST(VideoHolders, AHolderThatLeavesAndComesBackStartsAfresh) {
    for (const VideoHolderRow& row : exercises::video_holder_rows()) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        HolderStage stage(row);
        stage.show();
        if (row.shape == HolderShape::Waiting) stage.holder()->goto_and_play(2);
        stage.driver().tick(2);
        Instance* before = stage.holder();
        ASSERT_NE(before, nullptr);

        stage.leave();
        EXPECT_EQ(stage.holder(), nullptr);
        stage.show();
        ASSERT_NE(stage.holder(), nullptr);
        EXPECT_NE(stage.holder(), before);
        EXPECT_EQ(stage.frame(), 1);
        EXPECT_EQ(stage.playing(), row.shape != HolderShape::Waiting);
        EXPECT_EQ(stage.silenced(), silences_frame_1(row));
        EXPECT_EQ(stage.players(), expected_players(row, 1));
    }
}

// mmm_31 plays on and on, silencing at frame 55 and moving its holding clip to frame 143 at
// frame 142 on every pass.
TEST(VideoHolders, ParentJumpHolderMovesItsHoldingClipAndPlaysOn) {
    const VideoHolderRow* row = exercises::find_video_holder("Unit_19_1_3", "mmm_31");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->parent_jump_frame, 142);
    ASSERT_EQ(row->parent_target, 143);
    const int frames = exercises::holder_frames(*row);
    ASSERT_GT(frames, 142);

    struct Case {
        const char* what;
        int box_frames;
        int holder_last;   // the last frame of the box that holds the holder
        int box_after;     // the box's frame after the holder's frame 142
        bool holder_stays;
    };
    const Case cases[] = {
        {"held up to frame 142 of its clip: leaves with the jump", 150, 142, 143, false},
        {"held on every frame of its clip: plays on", 150, 150, 143, true},
        {"held by a clip too short for the jump: nothing moves", 1, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HolderStage stage(*row, c.box_frames, c.holder_last);
        stage.show();
        ASSERT_NE(stage.holder(), nullptr);
        EXPECT_TRUE(stage.playing());
        EXPECT_FALSE(stage.silenced());
        // Leaving with the jump, the holder is gone before its frame 142 can be noted.
        std::vector<HolderStage::Step> steps = stage.run(141);
        ASSERT_EQ(steps.size(), c.holder_stays ? 141u : 140u);
        EXPECT_EQ(steps.back().frame, c.holder_stays ? 142 : 141);
        EXPECT_EQ(stage.box()->current_frame(), c.box_after);
        EXPECT_FALSE(stage.box()->playing());
        int silenced_at = 0;
        for (const auto& s : steps)
            if (s.silenced) silenced_at = silenced_at == 0 ? s.frame : -1;
        EXPECT_EQ(silenced_at, 55);
        if (!c.holder_stays) {
            EXPECT_EQ(stage.holder(), nullptr);
            continue;
        }
        // A second pass silences and jumps again; the holder never stops.
        ASSERT_NE(stage.holder(), nullptr);
        stage.box()->goto_and_stop(1 + (c.box_frames > 1 ? 1 : 0));
        std::vector<HolderStage::Step> again = stage.run(frames);
        ASSERT_EQ(static_cast<int>(again.size()), frames);
        EXPECT_EQ(again.back().frame, 142);
        EXPECT_TRUE(stage.playing());
        EXPECT_EQ(stage.box()->current_frame(), c.box_after);
        EXPECT_EQ(std::count_if(again.begin(), again.end(), [](const auto& s) { return s.silenced; }), 1);
    }
}

}  // namespace
}  // namespace abc::test
