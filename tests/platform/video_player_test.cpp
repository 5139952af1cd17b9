// Video players on a stage: the picture on the tick's clock, the three skins' controls pressed
// through the stage's real hit routing, the soundtrack's volume, mute and channel, bad files,
// and players that leave the display.
//
// The players play tests/data/test_video.webm (2 s, frames 0 to 47 at 24 fps, a 440 Hz tone).
// Each of its pictures tells its frame number: band i of eight vertical bands in the top 200 of
// its 240 rows is white when bit i is set, black otherwise. The players wait for each tick's
// picture, so every run shows the same frames.
#include "platform/video_player.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/driver.h"
#include "platform/renderer.h"
#include "tests/support/test_movies.h"

namespace abc {
namespace {

namespace fs = std::filesystem;

// The index of the last picture, not the number of pictures: code that needs the length of the
// video in frames writes last_frame + 1, which is 48.
constexpr int last_frame = 47;
constexpr Point player_at{40, 30};  // where the stage places the player
// The size matches the video's own 320x240 picture, so it is drawn 1:1 and each of the eight bands
// is 320 / 8 = 40 px wide. shown_frame() relies on that; a test that changes the size has to
// sample the bands itself.
const VideoSpec plain_spec{"video/test_video.webm", VideoSkin::FullBar, true, false, 320, 240};

// Copies plain_spec and replaces everything but the size, which stays 320x240 until the test sets
// width or height on the result. The default file is read from plain_spec at each call.
VideoSpec spec_with(VideoSkin skin, bool autoplay = true, bool loop = false, std::string file = plain_spec.file) {
    VideoSpec spec = plain_spec;
    spec.skin = skin;
    spec.autoplay = autoplay;
    spec.loop = loop;
    spec.file = std::move(file);
    return spec;
}

// A mixer for soundtracks with a given number of channels, pulled by the test itself.
class FakeMixer : public SoundtrackOutput {
public:
    // Eight channels are more than the one to three players that a test opens, so only tests that
    // pass a smaller number run out of them.
    explicit FakeMixer(std::size_t channels = 8) : channels_(channels) {}
    bool start(Soundtrack& soundtrack) override {
        // Asked before the channel count, so a soundtrack that is already carried gets true even
        // when the mixer is full. It also keeps on_ free of duplicates, which lets carried() count
        // distinct soundtracks and stop() free exactly one channel.
        if (carries(&soundtrack)) return true;
        // A full mixer refuses and leaves its list as it was: with 2 channels, the third
        // soundtrack gets false and the first two stay on.
        if (on_.size() >= channels_) return false;
        on_.push_back(&soundtrack);
        return true;
    }
    // Erasing a soundtrack that is not in the list does nothing, so stopping twice, or stopping
    // one that was refused, is allowed.
    void stop(Soundtrack& soundtrack) override { std::erase(on_, &soundtrack); }
    // Compares addresses only and reads nothing through the pointer.
    bool carries(const Soundtrack* soundtrack) const {
        return std::find(on_.begin(), on_.end(), soundtrack) != on_.end();
    }
    std::size_t carried() const { return on_.size(); }
    // What the mixer's thread would take next from that soundtrack.
    std::vector<std::int16_t> pull(const Soundtrack* soundtrack, std::size_t frames) {
        // The buffer starts as zeros, so a soundtrack that is not carried comes back as silence of
        // the full length. A frame holds one sample per channel, hence the multiplication.
        std::vector<std::int16_t> out(frames * VideoDecoder::audio_channels);
        // Filling consumes the sound: each pull continues where the previous one ended. No thread
        // runs here, so a soundtrack moves on only when a test pulls it. The search through on_
        // also yields the non-const pointer that fill() needs.
        for (Soundtrack* on : on_)
            if (on == soundtrack) on->fill(out.data(), frames);
        return out;
    }

private:
    std::size_t channels_;
    std::vector<Soundtrack*> on_;
};

// The largest magnitude among the samples, 0 for an empty buffer. It is worked out in int because
// the lowest 16-bit sample, -32768, has the magnitude 32768, which does not fit in 16 bits.
int peak(const std::vector<std::int16_t>& samples) {
    int highest = 0;
    for (std::int16_t s : samples) highest = std::max(highest, std::abs(static_cast<int>(s)));
    return highest;
}

// Owns one cairo surface for drawing and reads single pixels back from it. Copying is deleted
// because two owners would both destroy the same surface.
class Image {
public:
    Image(int width, int height) : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}
    ~Image() { cairo_surface_destroy(surface_); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    cairo_surface_t* surface() const { return surface_; }
    // Coordinates are cut to whole pixels, so x = 60.9 reads column 60. They are not checked
    // against the size of the surface; the caller has to stay inside it.
    Color at(double x, double y) const {
        // Cairo may still hold drawing back; the flush has it written to the pixel memory before
        // that memory is read directly.
        cairo_surface_flush(surface_);
        // The stride is in bytes and may exceed width * 4, so the row is found in bytes first and
        // only then read as 32-bit pixels.
        const unsigned char* row =
            cairo_image_surface_get_data(surface_) + int(y) * cairo_image_surface_get_stride(surface_);
        std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[int(x)];
        // An ARGB32 pixel is one native-endian 32-bit number with alpha in the top byte, then red,
        // green and blue, so shifts give the channels on either byte order. Color takes them as
        // red, green, blue, alpha. The colours are premultiplied and are returned that way.
        return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), std::uint8_t(p >> 24)};
    }

private:
    cairo_surface_t* surface_;
};

// The plain mean of the three channels, rounded down; alpha is ignored. White gives 765 / 3 = 255,
// pure red 255 / 3 = 85.
int grey(Color c) { return (c.r + c.g + c.b) / 3; }

// A stage of 800x600 with video players on it; the test videos lie in its application folder
// under video/.
class PlayerStage {
public:
    // Each stage gets its own copies in its own temporary folder. copy_file fails when the target
    // exists, which distinct names in a new folder avoid; creating the same directory again on
    // each round does no harm.
    explicit PlayerStage(std::size_t mixer_channels = 8) : mixer(mixer_channels) {
        for (const char* name : {"test_video.webm", "test_video_silent.webm", "truncated.webm", "not_a_video.webm"}) {
            fs::create_directories(fs::path(folder.path()) / "video");
            fs::copy_file(fs::path(ABC_TEST_DATA) / name, fs::path(folder.path()) / "video" / name);
        }
    }

    // Opens a main movie with one player "tv" at player_at. With two frames, the player stands
    // on frame 1 only; the root rests on frame 1 until a test moves it.
    Driver& open(const VideoSpec& spec, int root_frames = 1) { return open(std::vector<VideoSpec>{spec}, root_frames); }
    // Builds a movie in memory, writes it to the folder and opens it from there through a new
    // Driver, so the players come up by the stage's normal loading. The players need the files
    // that the constructor copied under video/.
    Driver& open(const std::vector<VideoSpec>& specs, int root_frames = 1) {
        Movie movie;
        movie.name = "main";
        movie.width = 800;
        movie.height = 600;
        movie.root = test::clip("root", root_frames);
        // Each spec becomes a symbol of its own, tv0, tv1 and so on, placed on frame 1 only. Each
        // player lies 10 px lower than the one before, so three specs give players at y 30, 40 and
        // 50 that overlap almost wholly.
        for (std::size_t i = 0; i < specs.size(); ++i) {
            Symbol tv;
            tv.id = "tv" + std::to_string(i);
            tv.kind = SymbolKind::Video;
            tv.video = specs[i];
            test::add_symbol(movie, tv);
            // Only the first instance is renamed: symbol tv0 is placed as "tv", which tv() looks
            // up, while later instances share their symbol's name, "tv1", "tv2".
            const std::string name = i == 0 ? "tv" : tv.id;
            movie.root.placements.push_back(
                test::place(name, tv.id, 1, 1, player_at.x, player_at.y + 10 * static_cast<double>(i), int(i)));
        }
        test::write_movie(folder, movie);
        driver = std::make_unique<Driver>(folder.path(), registry, &backend);
        std::string error;
        EXPECT_TRUE(driver->open("main", &error)) << error;
        // With two frames a running root would move on at a tick and take the player off the
        // display. Stopping it leaves every change of frame to the test.
        if (driver->stage().root()->playing()) driver->stage().root()->stop();
        return *driver;
    }

    // Looked up anew at each call, so it follows a player that was removed and placed again, and
    // is null while the player is off the display. player() and layout() go through it without a
    // check and may be called only while the player is there.
    Instance* tv() const { return driver->find("tv"); }
    // The cast to a reference throws std::bad_cast if the stage holds some other kind of video,
    // which fails the test at once.
    VideoPlayer& player() const { return dynamic_cast<VideoPlayer&>(*tv()->video()); }
    VideoSkinLayout layout() const { return video_skin_layout(tv()->symbol().video); }
    // A point of the player, given in its own coordinates, on the stage.
    static Point on_stage(Point local) { return {player_at.x + local.x, player_at.y + local.y}; }
    // Takes a box in the player's coordinates and gives a stage point: a box at (0, 240) of 64x64
    // has its middle at (32, 272), which is (72, 302) on the stage.
    static Point middle_of(Box box) { return on_stage({box.x + box.width / 2, box.y + box.height / 2}); }

    // Moves the pointer there before the button goes down, as a real pointer would arrive. The
    // button stays down until the test calls release_at, which is how the drags are built.
    void press(Point stage_point) {
        driver->move_to(stage_point);
        driver->press_at(stage_point);
    }
    void click(Point stage_point) {
        press(stage_point);
        driver->release_at(stage_point);
    }
    void click(Box control) { click(middle_of(control)); }

    // Draws the stage as it is now into the one shared image. The returned reference shows
    // whatever was drawn last, so a later render() or shown_frame() changes what an earlier
    // reference reads.
    const Image& render() {
        renderer.render(driver->stage(), image.surface(), 1, 0, 0);
        return image;
    }
    // The frame number that the first player's picture shows on the stage, drawn 1:1 (the
    // 320x240 picture of a 320x240 player); -1 when a band is neither white nor black.
    int shown_frame() {
        const Image& shown = render();
        int number = 0;
        for (int bit = 0; bit < 8; ++bit) {
            // Samples the middle of each band, 20 px into its 40, on row 20. That row lies in the
            // banded part and well above a round button in the middle of the picture. For band 3
            // the stage point is (40 + 120 + 20, 30 + 20) = (180, 50).
            const int level = grey(shown.at(player_at.x + 40 * bit + 20, player_at.y + 20));
            // Above 200 counts as white and sets the bit, up to 55 counts as black, and anything
            // between gives -1, so a covered or blended picture is not mistaken for a frame. White
            // bands 0 and 2 give 1 + 4 = frame 5.
            if (level > 200)
                number |= 1 << bit;
            else if (level > 55)
                return -1;
        }
        return number;
    }

    // The order of these members matters. They are built from top to bottom, and the backend takes
    // the folder's path and the mixer's address. They are destroyed from bottom to top, so the
    // driver is gone before the backend, the mixer and the registry it works with, and the folder
    // is removed last.
    test::TempFolder folder;
    BehaviourRegistry registry;
    FakeMixer mixer;
    VideoPlayerBackend backend{folder.path(), {&mixer, true}};
    std::unique_ptr<Driver> driver;  // goes first: its stage closes the players
    Renderer renderer;
    Image image{800, 600};
};

// The frame shown after `ticks` ticks of a playing video.
int frame_after(int ticks, bool loop) { return loop ? ticks % (last_frame + 1) : std::min(ticks, last_frame); }

// [SECTION] The picture on the tick's clock

struct ClockCase {
    const char* name;
    VideoSkin skin;
    bool loop;
};

// Adds nothing of its own; it only ties the tests of this name to their ClockCase values.
class PictureOnTheClock : public testing::TestWithParam<ClockCase> {};

TEST_P(PictureOnTheClock, ShowsEachFrameOnItsTick) {
    PlayerStage stage;
    stage.open(spec_with(GetParam().skin, true, GetParam().loop));
    EXPECT_EQ(stage.shown_frame(), 0);
    // Runs 2 * 48 + 3 = 99 ticks. A looping video wraps at ticks 48 and 96 and ends on frame 99 %
    // 48 = 3; one that does not loop has to stay on frame 47 from tick 47 on.
    for (int tick = 1; tick <= 2 * (last_frame + 1) + 3; ++tick) {
        stage.driver->tick();
        ASSERT_EQ(stage.shown_frame(), frame_after(tick, GetParam().loop)) << "after tick " << tick;
        // Without looping, the last picture appears on tick 47 while the player still counts as
        // playing, because that picture has its own tick of time to fill. Playing ends on tick 48.
        ASSERT_EQ(stage.player().playing(), GetParam().loop || tick <= last_frame) << "after tick " << tick;
    }
}

// The lambda turns each case's name into part of the test's name. GoogleTest accepts only letters,
// digits and underscores there, and the names within one suite have to differ.
INSTANTIATE_TEST_SUITE_P(Skins, PictureOnTheClock,
                         testing::Values(ClockCase{"stops_on_the_last_frame", VideoSkin::FullBar, false},
                                         ClockCase{"loops", VideoSkin::PlayBar, true},
                                         ClockCase{"loops_under_the_round_button", VideoSkin::PlayOverPicture, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureOnTheClockWithoutAutoplay, WaitsOnTheFirstFrameUntilPlayIsPressed) {
    PlayerStage stage;
    stage.open(spec_with(VideoSkin::PlayBar, false));
    // Ten ticks that must leave no trace: the three ticks after the press then lead to frame 3,
    // not 13.
    stage.driver->tick(10);
    EXPECT_EQ(stage.shown_frame(), 0);
    EXPECT_FALSE(stage.player().playing());
    stage.click(stage.layout().play);
    stage.driver->tick(3);
    EXPECT_EQ(stage.shown_frame(), 3);
}

TEST(PictureOnTheClockPaused, HoldsThePictureAndLeavesTheStageClean) {
    PlayerStage stage;
    stage.open(spec_with(VideoSkin::FullBar));
    stage.driver->tick(10);
    stage.click(stage.layout().play);
    ASSERT_FALSE(stage.player().playing());
    stage.render();
    // Five ticks pass while paused. Had the clock kept running, the position would be 15 / 24 and
    // the picture frame 15 instead of 10.
    for (int i = 0; i < 5; ++i) {
        stage.driver->tick();
        EXPECT_FALSE(stage.player().changed()) << "a paused player asks for no drawing";
    }
    EXPECT_EQ(stage.shown_frame(), 10);
    EXPECT_DOUBLE_EQ(stage.player().position(), 10.0 / 24);
    stage.click(stage.layout().play);
    stage.driver->tick();
    EXPECT_TRUE(stage.player().changed());
    // The pause is not made up for: one tick after play is pressed again, the picture is the one
    // after frame 10.
    EXPECT_EQ(stage.shown_frame(), 11);
}

TEST(PictureOnTheClockAtTheEnd, PlayStartsAgainFromTheStart) {
    PlayerStage stage;
    stage.open(spec_with(VideoSkin::PlayOverPicture));
    // 52 ticks, past the 48 that the video lasts, so the player has stopped by itself on its last
    // picture.
    stage.driver->tick(last_frame + 5);
    ASSERT_FALSE(stage.player().playing());
    stage.click(stage.middle_of(stage.layout().play));
    // Frame 2 after two ticks shows that play went back to frame 0; going on from the end would
    // still show frame 47.
    stage.driver->tick(2);
    EXPECT_TRUE(stage.player().playing());
    EXPECT_EQ(stage.shown_frame(), 2);
}

TEST(PictureLetterbox, KeepsTheVideosShapeInsideAWiderBox) {
    PlayerStage stage;
    VideoSpec wide = spec_with(VideoSkin::PlayBar);
    wide.width = 640;
    wide.height = 360;  // the 4:3 picture at 1.5 times: 480 wide, with 80 px bars either side
    stage.open(wide);
    stage.driver->tick(5);  // frame 5: bands 0 and 2 white
    const Image& shown = stage.render();
    const auto at = [&](double x, double y) { return shown.at(player_at.x + x, player_at.y + y); };
    // At 1.5 times a band is 60 px wide and the first starts after the 80 px bar, so band 2 is
    // sampled at 80 + 120 + 30 = 230. Row 150 of the player is row 100 of the video, inside the
    // banded part.
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(grey(at(80 + 60 * bit + 30, 150)) > 200, bit == 0 || bit == 2) << "band " << bit;
    // x = 40 is the middle of the left letterbox bar. Row 340 is the video's row 226 (340 / 1.5),
    // below the 200 rows of bands, where the test picture is red.
    const Color bar = at(40, 150), red = at(320, 340);
    EXPECT_LT(grey(bar), 60) << "the letterbox is dark";
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 60);
    // The picture fills all 360 rows, so row 365 is already five rows into the skin's bar.
    EXPECT_LT(grey(at(320, 365)), 100) << "beneath the picture lies the bar";
}

// [SECTION] Skins

TEST(SkinLayout, EveryControlIsLargeEnoughAndNoneOverlap) {
    struct Case {
        VideoSkin skin;
        double width;
        bool counter, volume;
    };
    // The full bar gives up parts as it narrows: at 480 the volume slider is gone, and at 320 the
    // counter as well. The other skins have neither at the widths tried.
    for (const Case c : {Case{VideoSkin::FullBar, 1280, true, true}, Case{VideoSkin::FullBar, 640, true, true},
                         Case{VideoSkin::FullBar, 480, true, false}, Case{VideoSkin::FullBar, 320, false, false},
                         Case{VideoSkin::PlayBar, 320, false, false},
                         Case{VideoSkin::PlayOverPicture, 100, false, false},
                         Case{VideoSkin::PlayOnPicture, 100, false, false}}) {
        VideoSpec spec = spec_with(c.skin);
        spec.width = c.width;
        spec.height = c.width * 3 / 4;
        const VideoSkinLayout layout = video_skin_layout(spec);
        // The counter is left out of the checks on size and overlap; only whether it is there is
        // compared.
        const std::vector<Box> controls{layout.play, layout.back, layout.seek, layout.mute, layout.volume};
        SCOPED_TRACE(std::to_string(int(c.skin)) + " at " + std::to_string(c.width));
        EXPECT_EQ(!layout.counter.empty(), c.counter);
        EXPECT_EQ(!layout.volume.empty(), c.volume);
        // The skins with a bar reach below the picture: the play bar of a 240 px high player is
        // pressed at y = 300 further down. The limits therefore come from the player's box and not
        // from the spec's height.
        const Box player = video_player_box(spec);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // An empty box means that the skin has no such control at this width.
            if (controls[i].empty()) continue;
            EXPECT_GE(controls[i].width, 64) << "control " << i;
            EXPECT_GE(controls[i].height, 64) << "control " << i;
            EXPECT_GE(controls[i].x, 0);
            EXPECT_LE(controls[i].x + controls[i].width, player.width);
            EXPECT_LE(controls[i].y + controls[i].height, player.height);
            // Starting at i + 1 looks at each pair once and does not compare a control with
            // itself.
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(controls[i].overlaps(controls[j])) << "controls " << i << " and " << j;
        }
        if (c.skin == VideoSkin::FullBar) {
            EXPECT_GE(layout.seek.width, 96);
        }
    }
}

// Each press lands on a part of a skin: the play control toggles playing and the press stays
// with the player; the picture outside the skin's controls is left to the player's own click
// handlers (a player used as a card object).
struct PressCase {
    // One press on a player of 320x240. The same table serves both outcomes: either the skin takes
    // the press or the handlers on the player's instance do.
    const char* name;
    VideoSkin skin;
    Point local;  // in the player's coordinates (320x240 picture)
    bool toggles_play;
};

class SkinPress : public testing::TestWithParam<PressCase> {};

TEST_P(SkinPress, TogglesPlayOrReachesTheCardsClick) {
    PlayerStage stage;
    // Without autoplay the player starts paused on frame 0, so the first click can only start it
    // and the second can only pause it.
    stage.open(spec_with(GetParam().skin, false));
    int clicks = 0;
    stage.tv()->attach(PointerEvent::Click, {&clicks, "card"}, [&] { ++clicks; });
    const Point p = PlayerStage::on_stage(GetParam().local);
    // The stage finds the player at each of these points, even on bare picture. What differs
    // between the cases is who answers the press, not what was hit.
    ASSERT_EQ(stage.driver->stage().hit_control(p), stage.tv());
    stage.click(p);
    EXPECT_EQ(stage.player().playing(), GetParam().toggles_play);
    EXPECT_EQ(clicks, GetParam().toggles_play ? 0 : 1);
    // On a play control these ticks run between start and pause, so frame 4 is left standing.
    // Elsewhere the video has not started, frame 0 stays, and both clicks reach the handler.
    stage.driver->tick(4);
    stage.click(p);
    EXPECT_FALSE(stage.player().playing());
    EXPECT_EQ(clicks, GetParam().toggles_play ? 0 : 2);
    EXPECT_EQ(stage.shown_frame(), GetParam().toggles_play ? 4 : 0);
}

// The rim and corner cases show that the round button is hit as a circle: (205, 120) is 45 px from
// its middle and counts, while (205, 165) is about 64 px away and falls through to the picture,
// although each coordinate is off by no more than 45.
INSTANTIATE_TEST_SUITE_P(
    Parts, SkinPress,
    testing::Values(PressCase{"round_button", VideoSkin::PlayOverPicture, {160, 120}, true},
                    PressCase{"round_button_rim", VideoSkin::PlayOverPicture, {160 + 45, 120}, true},
                    PressCase{"square_corner_outside_the_round_button", VideoSkin::PlayOverPicture,
                              {160 + 45, 120 + 45}, false},
                    PressCase{"picture_under_the_round_button_skin", VideoSkin::PlayOverPicture, {20, 20},
                              false},
                    PressCase{"picture_middle_under_the_play_on_picture_skin", VideoSkin::PlayOnPicture,
                              {160, 120}, true},
                    PressCase{"picture_corner_under_the_play_on_picture_skin", VideoSkin::PlayOnPicture, {20, 20},
                              true},
                    PressCase{"play_bar_left_end", VideoSkin::PlayBar, {5, 250}, true},
                    PressCase{"play_bar_right_end", VideoSkin::PlayBar, {315, 300}, true},
                    PressCase{"picture_above_the_play_bar", VideoSkin::PlayBar, {160, 120}, false},
                    PressCase{"full_bar_play", VideoSkin::FullBar, {32, 272}, true},
                    PressCase{"picture_above_the_full_bar", VideoSkin::FullBar, {160, 230}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkinRoundButton, ShowsWhilePausedAndHidesWhilePlaying) {
    PlayerStage stage;
    stage.open(spec_with(VideoSkin::PlayOverPicture, false));
    // The samples are taken 30 px left of the button's middle, at x = 130 of the picture, which
    // lies in band 3 (120 to 159).
    const Point button = stage.middle_of(stage.layout().play);
    // Paused: the light button covers the middle of the picture (band 3, black on frame 0).
    EXPECT_GT(grey(stage.render().at(button.x - 30, button.y)), 200);
    stage.click(button);
    stage.driver->move_to({700, 500});  // the pointer leaves the player
    // This tick brings frame 1, where only band 0 is white. Band 3 is still black, so a light
    // pixel at the sampled point could come only from the button.
    stage.driver->tick();
    EXPECT_LT(grey(stage.render().at(button.x - 30, button.y)), 55) << "playing, the picture shows";
}

TEST(SkinFullBar, BackReturnsToTheStartAndPlaysOn) {
    PlayerStage stage;
    stage.open(spec_with(VideoSkin::FullBar));
    stage.driver->tick(30);
    stage.click(stage.layout().back);
    // The position is back at 0 before any tick has passed. The player was playing and goes on
    // doing so, which the two ticks below confirm with frame 2.
    EXPECT_EQ(stage.player().position(), 0);
    EXPECT_EQ(stage.shown_frame(), 0);
    stage.driver->tick(2);
    EXPECT_EQ(stage.shown_frame(), 2);
}

// The seek bar's box in stage coordinates, and the stage x of a share of its track.
double seek_x(const VideoSkinLayout& layout, double share) {
    // The track is 16 px shorter than the box at either end. For a seek box at x = 100 and 232
    // wide it runs from 116 to 316; a share of 0.25 is 166, and with the player at x = 40 that is
    // 206 on the stage.
    const double left = layout.seek.x + 16, right = layout.seek.x + layout.seek.width - 16;
    return PlayerStage::on_stage({left + (right - left) * share, 0}).x;
}

TEST(SkinFullBar, SeekBarMovesThePictureWhenPressedAndDragged) {
    PlayerStage stage;
    VideoSpec spec = spec_with(VideoSkin::FullBar);
    spec.width = 640;  // room for the counter and the volume
    spec.height = 480;
    stage.open(spec);
    const VideoSkinLayout layout = stage.layout();
    const double y = stage.middle_of(layout.seek).y;
    const double duration = stage.player().duration();
    ASSERT_NEAR(duration, 2.0, 0.01);

    // Pressing alone moves the position; the button is still down and no tick has passed. The
    // picture follows on a tick, so picture_time() is asked only after the next one.
    stage.press({seek_x(layout, 0.5), y});
    EXPECT_NEAR(stage.player().position(), duration / 2, 1e-9);
    stage.driver->tick(3);  // the clock holds while the bar is held
    EXPECT_NEAR(stage.player().position(), duration / 2, 1e-9);
    // Half of 2 s is frame 24, which starts at 24 / 24 s. The 0.002 leaves room for time stamps in
    // whole milliseconds, the usual precision of a WebM file.
    EXPECT_NEAR(stage.player().picture_time(), 24 / 24.0, 0.002);

    stage.driver->move_to({seek_x(layout, 0.25), y});
    stage.driver->tick();
    EXPECT_NEAR(stage.player().position(), duration / 4, 1e-9);
    EXPECT_NEAR(stage.player().picture_time(), 12 / 24.0, 0.002) << "dragging back moves the picture back";

    // Dragged past the player's box, the bar keeps following the pointer to its end.
    stage.driver->move_to({seek_x(layout, 0.5), y + 300});
    // The pointer is 300 px beyond the track's end as well as below the player. The position is
    // held to the duration and does not run past it.
    stage.driver->move_to({seek_x(layout, 1.0) + 300, y + 300});
    EXPECT_NEAR(stage.player().position(), duration, 1e-9);

    // Letting go sets the position once more, here from the far end back to 0.75 * 2 s = 1.5 s,
    // which is frame 36. The two ticks after it lead to frame 38.
    stage.driver->release_at({seek_x(layout, 0.75), y});
    EXPECT_NEAR(stage.player().position(), duration * 0.75, 1e-9);
    stage.driver->tick(2);
    EXPECT_TRUE(stage.player().playing());
    EXPECT_NEAR(stage.player().picture_time(), 38 / 24.0, 0.002) << "plays on from where it was let go";
}

TEST(SkinFullBar, CounterShowsPositionAndDuration) {
    PlayerStage stage;
    VideoSpec spec = spec_with(VideoSkin::FullBar);
    // At the plain width of 320 the full bar has no counter, and its box would be empty.
    spec.width = 640;
    stage.open(spec);
    const Box counter = stage.layout().counter;
    ASSERT_FALSE(counter.empty());
    // Counts the light pixels within the counter's box. This shows that text is drawn there, not
    // which text; counter_text() is compared for that.
    const auto light_pixels = [&] {
        const Image& shown = stage.render();
        int n = 0;
        for (double y = counter.y; y < counter.y + counter.height; ++y)
            for (double x = counter.x; x < counter.x + counter.width; ++x)
                if (grey(shown.at(player_at.x + x, player_at.y + y)) > 180) ++n;
        return n;
    };
    EXPECT_EQ(stage.player().counter_text(), "0:00 / 0:02");
    EXPECT_GT(light_pixels(), 100) << "the counter is drawn";
    // After 23 ticks the position is 23 / 24 s, about 0.96, and still reads as 0 seconds. Tick 24
    // reaches 1 s exactly.
    stage.driver->tick(23);
    EXPECT_EQ(stage.player().counter_text(), "0:00 / 0:02");
    stage.driver->tick(1);
    EXPECT_EQ(stage.player().counter_text(), "0:01 / 0:02");
    stage.driver->tick(24);
    EXPECT_EQ(stage.player().counter_text(), "0:02 / 0:02") << "stopped at the end";
    EXPECT_GT(light_pixels(), 100);
}

TEST(VideoTime, ReadsWholeSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Seconds are cut, not rounded, but a time a hair short of a whole second counts as that
    // second: 0.9995 gives 0:01 and 0.99 gives 0:00. That covers sums of frame times such as 48 /
    // 24 that end just below 2. Negative times read as 0:00, and minutes go past one digit.
    for (const Case c : {Case{0, "0:00"}, Case{0.9995, "0:01"}, Case{0.99, "0:00"}, Case{3.2, "0:03"},
                         Case{48 * (1.0 / 24) - 1e-9, "0:02"}, Case{61.5, "1:01"}, Case{600, "10:00"},
                         Case{-1, "0:00"}})
        EXPECT_EQ(format_video_time(c.seconds), c.text) << c.seconds;
}

// [SECTION] Soundtrack

// A soundtrack reading a known ramp of samples, up to `available` frames in all.
struct RampSource {
    std::size_t available;
    // Counts frames, not samples, and doubles as the read position, so the ramp carries on across
    // calls.
    std::size_t given = 0;
    std::size_t read(std::int16_t* out, std::size_t frames) {
        // The subtraction cannot wrap around: given grows by no more than what is left. Once all
        // frames are handed out, n is 0 and so is the result.
        const std::size_t n = std::min(frames, available - given);
        for (std::size_t i = 0; i < n * 2; ++i) out[i] = sample(given * 2 + i);
        given += n;
        return n;
    }
    static std::int16_t sample(std::size_t i) {
        // Both ends of the 16-bit range, small values where rounding shows, and zero. The row
        // repeats every 8 samples, which is 4 stereo frames.
        static const std::int16_t values[] = {32767, -32768, 1000, -1000, 1, -1, 0, 12345};
        return values[i % 8];
    }
};

TEST(SoundtrackFill, ScalesBySoundGainAndPadsWithSilence) {
    for (double gain : {1.0, 0.5, 0.25, 0.0}) {
        // Only 24 of the 32 frames asked for below exist, so the last 8 have to come from the
        // padding.
        RampSource source{24};
        Soundtrack soundtrack([&](std::int16_t* out, std::size_t frames) { return source.read(out, frames); });
        soundtrack.set_gain(gain);
        // Filled with 777, a value the ramp does not hold, so a sample that fill() left untouched
        // is noticed, in the padding too.
        std::vector<std::int16_t> out(32 * 2, 777);
        soundtrack.fill(out.data(), 32);
        for (std::size_t i = 0; i < out.size(); ++i) {
            // The first 48 samples are scaled and rounded to the nearest, halves away from zero:
            // at gain 0.5, 32767 becomes 16384 and 1 becomes 1. The 16 samples after them are
            // silence at every gain.
            const long expected = i < 24 * 2 ? std::lround(RampSource::sample(i) * gain) : 0;
            ASSERT_EQ(out[i], expected) << "gain " << gain << ", sample " << i;
        }
        EXPECT_EQ(source.given, 24u) << "muted sound is read all the same, to stay with the pictures";
        // The padding counts too: 32 frames were filled although the source gave 24.
        EXPECT_EQ(soundtrack.frames_filled(), 32u);
    }
}

TEST(SoundtrackFill, KeepsItsGainWithinRange) {
    RampSource source{8};
    Soundtrack soundtrack([&](std::int16_t* out, std::size_t frames) { return source.read(out, frames); });
    // Gains outside 0 to 1 are brought to the nearer end: 3 becomes 1 and -1 becomes 0.
    soundtrack.set_gain(3);
    EXPECT_EQ(soundtrack.gain(), 1);
    soundtrack.set_gain(-1);
    EXPECT_EQ(soundtrack.gain(), 0);
}

TEST(SoundtrackSkin, VolumeAndMuteReachTheSound) {
    PlayerStage stage;
    VideoSpec spec = spec_with(VideoSkin::FullBar);
    spec.width = 640;
    stage.open(spec);
    stage.driver->tick(12);  // sound is decoded ahead with the pictures
    const VideoSkinLayout layout = stage.layout();
    const Soundtrack* soundtrack = stage.player().soundtrack();
    ASSERT_NE(soundtrack, nullptr);
    ASSERT_TRUE(stage.mixer.carries(soundtrack));
    // The peak at full volume is the measure for the rest of the test. Each pull takes a later
    // stretch of the same steady tone, so the peaks agree only roughly and the comparisons allow 5
    // percent.
    const int full = peak(stage.mixer.pull(soundtrack, 2048));
    ASSERT_GT(full, 1000) << "the tone";

    stage.click(layout.mute);
    EXPECT_TRUE(stage.player().muted());
    EXPECT_EQ(peak(stage.mixer.pull(soundtrack, 2048)), 0);
    stage.click(layout.mute);
    EXPECT_NEAR(peak(stage.mixer.pull(soundtrack, 2048)), full, full * 0.05);

    stage.click(layout.volume);  // the middle of the slider
    EXPECT_NEAR(stage.player().volume(), 0.5, 1e-9);
    // The gain is linear: half the slider gives half the amplitude.
    EXPECT_NEAR(peak(stage.mixer.pull(soundtrack, 2048)), full / 2, full * 0.05);

    // Dragging the slider to its left end silences; the mute stays off.
    stage.press(stage.middle_of(layout.volume));
    // Two pixels inside the left edge of the control's box, where the volume is exactly 0, and 30
    // px down, which is still within the height of a control.
    stage.driver->move_to(PlayerStage::on_stage({layout.volume.x + 2, layout.volume.y + 30}));
    stage.driver->release_at(PlayerStage::on_stage({layout.volume.x + 2, layout.volume.y + 30}));
    EXPECT_EQ(stage.player().volume(), 0);
    EXPECT_FALSE(stage.player().muted());
    EXPECT_EQ(peak(stage.mixer.pull(soundtrack, 2048)), 0);

    // Muted, moving the slider up is asking to hear it.
    stage.click(layout.mute);
    ASSERT_TRUE(stage.player().muted());
    stage.click(layout.volume);
    EXPECT_FALSE(stage.player().muted());
    EXPECT_NEAR(peak(stage.mixer.pull(soundtrack, 2048)), full / 2, full * 0.05);
}

TEST(SoundtrackSkin, IsHeardOnlyWhilePlaying) {
    PlayerStage stage;
    stage.open(spec_with(VideoSkin::PlayBar));
    const Soundtrack* soundtrack = stage.player().soundtrack();
    EXPECT_TRUE(stage.mixer.carries(soundtrack)) << "autoplay starts the sound";
    stage.click(stage.layout().play);
    EXPECT_FALSE(stage.mixer.carries(soundtrack)) << "paused, the mixer reads nothing";
    stage.click(stage.layout().play);
    EXPECT_TRUE(stage.mixer.carries(soundtrack));
    // No tick has passed before these, so 49 ticks run the whole video and one more than the 48 it
    // needs to end. Ending gives the channel back just as a pause does.
    stage.driver->tick(last_frame + 2);
    EXPECT_FALSE(stage.mixer.carries(soundtrack)) << "ended";
}

TEST(SoundtrackSkin, SilentVideoHasNoSoundtrack) {
    PlayerStage stage;
    stage.open(spec_with(VideoSkin::PlayBar, true, false, "video/test_video_silent.webm"));
    EXPECT_EQ(stage.player().soundtrack(), nullptr);
    // The player is on autoplay, yet without sound it takes no channel.
    EXPECT_EQ(stage.mixer.carried(), 0u);
    stage.driver->tick(3);
    EXPECT_EQ(stage.shown_frame(), 3);
}

TEST(SoundtrackChannels, PlayersBeyondTheChannelsPlayUnheardUntilOneIsFree) {
    PlayerStage stage(2);
    stage.open(std::vector<VideoSpec>(3, spec_with(VideoSkin::PlayOverPicture)));
    std::vector<VideoPlayer*> players;
    for (const char* name : {"tv", "tv1", "tv2"})
        players.push_back(&dynamic_cast<VideoPlayer&>(*stage.driver->find(name)->video()));
    stage.driver->tick(5);
    EXPECT_TRUE(players[0]->heard());
    EXPECT_TRUE(players[1]->heard());
    EXPECT_FALSE(players[2]->heard());
    EXPECT_TRUE(players[2]->playing());
    EXPECT_NEAR(players[2]->picture_time(), 5 / 24.0, 0.002) << "the pictures play on unheard";
    // The players overlap; the round button of each is pressed directly.
    const Point button = PlayerStage::middle_of(stage.layout().play);
    // Back from the stage to the player's own coordinates, which VideoPlayer::press() takes. All
    // three share one spec, so the same local point is on each one's button.
    const Point local{button.x - player_at.x, button.y - player_at.y};
    // The unheard player is paused before a channel is freed. Still playing, it could take the
    // free channel by itself on a later tick, and this test is about the channel being taken when
    // play is pressed.
    players[2]->press(local);  // paused
    players[0]->press(local);  // paused: its channel is free
    EXPECT_FALSE(players[0]->heard());
    EXPECT_EQ(stage.mixer.carried(), 1u);
    players[2]->press(local);  // plays again
    EXPECT_TRUE(players[2]->heard()) << "the freed channel carries the next one that plays";
    EXPECT_EQ(stage.mixer.carried(), 2u);
}

TEST(SoundtrackChannels, AnUnheardPlayerKeepsItsSoundWithThePictures) {
    PlayerStage stage(1);
    stage.open(std::vector<VideoSpec>(2, spec_with(VideoSkin::PlayOverPicture)));
    auto& heard = dynamic_cast<VideoPlayer&>(*stage.driver->find("tv")->video());
    auto& unheard = dynamic_cast<VideoPlayer&>(*stage.driver->find("tv1")->video());
    ASSERT_TRUE(heard.heard());
    ASSERT_FALSE(unheard.heard());
    stage.driver->tick(24);
    // The unheard player's sound was dropped at the clock's pace, a whole second's worth.
    heard.press({160, 120});
    // The waiting player asks for a channel again on a tick, without being pressed: one tick after
    // the other was paused it is heard.
    stage.driver->tick();
    ASSERT_TRUE(unheard.heard());
    // The sound waiting now starts about where the pictures are: less than what is decoded
    // ahead of them remains, far less than the second already played.
    const Soundtrack* soundtrack = unheard.soundtrack();
    // Counted in frames, in steps of 512. The loop pulls until a chunk is all zeros, which is what
    // fill() gives once the decoded sound has run out, and stops at one second of sound in any
    // case. The last partly filled chunk counts as a whole one.
    std::size_t waiting = 0;
    for (std::vector<std::int16_t> chunk; waiting < VideoDecoder::audio_rate; waiting += 512) {
        chunk = stage.mixer.pull(soundtrack, 512);
        if (std::all_of(chunk.begin(), chunk.end(), [](std::int16_t s) { return s == 0; })) break;
    }
    // Had the second of sound gone unread while the player was unheard, it would still be waiting
    // here, and the count would be about audio_rate.
    EXPECT_LT(waiting, VideoDecoder::audio_rate / 2);
}

// [SECTION] Bad files

struct BadFile {
    const char* name;
    const char* file;
};

class BadFiles : public testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, ShowTheEmptyBoxWithItsSkinAndPlayNothing) {
    for (VideoSkin skin : {VideoSkin::PlayOverPicture, VideoSkin::PlayBar, VideoSkin::FullBar, VideoSkin::PlayOnPicture}) {
        SCOPED_TRACE(int(skin));
        PlayerStage stage;
        // Autoplay and looping are both on, so a player that does nothing does so because of its
        // file and not because of its spec.
        VideoSpec spec = spec_with(skin, true, true, GetParam().file);
        spec.width = 640;
        stage.open(spec);
        EXPECT_FALSE(stage.player().has_video());
        const VideoSkinLayout layout = stage.layout();
        // Each part the skin has gets a click and then a drag towards its corner, the picture
        // last. This runs the seeking, muting and volume code without a video behind it.
        for (Box control : {layout.play, layout.back, layout.seek, layout.mute, layout.volume, layout.picture}) {
            if (control.empty()) continue;
            stage.click(control);
            stage.press(stage.middle_of(control));
            stage.driver->move_to(PlayerStage::on_stage({control.x + 1, control.y + 1}));
            stage.driver->release_at(PlayerStage::on_stage({control.x + 1, control.y + 1}));
        }
        stage.driver->tick(5);
        EXPECT_FALSE(stage.player().playing());
        EXPECT_EQ(stage.player().position(), 0);
        EXPECT_EQ(stage.mixer.carried(), 0u);
        stage.driver->move_to({-1, -1});  // the pointer leaves the player: no part is lit
        const Image& shown = stage.render();
        const Color corner = shown.at(player_at.x + 5, player_at.y + 5);
        EXPECT_LT(grey(corner), 60) << "the empty box";
        if (!layout.bar.empty()) {
            const Color bar = shown.at(player_at.x + layout.bar.width - 2, player_at.y + layout.bar.y + 2);
            EXPECT_LT(grey(bar), 80) << "the bar";
        } else {
            // Asks for layout.button and not layout.play: where the whole picture is the play
            // control, the middle of the drawn button has a box of its own. The sample lies 30 px
            // left of that middle.
            EXPECT_GT(grey(shown.at(stage.middle_of(layout.button).x - 30, stage.middle_of(layout.button).y)), 200)
                << "the round play button";
        }
    }
}

// The last two exist in some form: an empty name names no file, and "video" is the folder that
// holds the test videos. Both have to end like a file that is missing.
INSTANTIATE_TEST_SUITE_P(Files, BadFiles,
                         testing::Values(BadFile{"missing", "video/missing.webm"},
                                         BadFile{"not_a_video", "video/not_a_video.webm"},
                                         BadFile{"no_file_named", ""}, BadFile{"a_folder", "video"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TruncatedFile, PlaysUpToTheCutAndStopsThere) {
    PlayerStage stage;
    stage.open(spec_with(VideoSkin::FullBar, true, false, "video/truncated.webm"));
    ASSERT_TRUE(stage.player().has_video());
    int ticks = 0;
    // The bound of 3 * 48 = 144 ticks ends the loop if the player does not stop by itself; the
    // check below then fails instead of the test hanging.
    while (stage.player().playing() && ticks < 3 * (last_frame + 1)) {
        stage.driver->tick();
        ++ticks;
    }
    EXPECT_FALSE(stage.player().playing());
    const int shown = stage.shown_frame();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, last_frame) << "the cut lies in the middle of the file";
    // Frame n shows after n ticks and the player stops on the tick after it: with a last picture
    // of 20, the loop would have counted 21 ticks.
    EXPECT_EQ(ticks, shown + 1) << "each frame up to the cut showed on its tick";
    // Seeking past the cut and pressing every control is harmless.
    stage.click(Point{seek_x(stage.layout(), 0.9), PlayerStage::middle_of(stage.layout().seek).y});
    stage.click(stage.layout().play);
    stage.driver->tick(10);
    // Back starts again from frame 0 whatever the presses before it did, so three ticks lead to
    // frame 3.
    stage.click(stage.layout().back);
    stage.driver->tick(3);
    EXPECT_EQ(stage.shown_frame(), 3);
}

// [SECTION] Leaving the display

TEST(LeavingTheDisplay, ClosesThePlayerAndPlacedAnewItStartsAfresh) {
    PlayerStage stage;
    // The count is shared by all players in the process, so it starts at 0 only if the tests
    // before this one have closed theirs.
    ASSERT_EQ(VideoPlayer::open_videos(), 0);
    stage.open(spec_with(VideoSkin::FullBar), 2);  // the player stands on frame 1 only
    EXPECT_EQ(VideoPlayer::open_videos(), 1);
    stage.driver->tick(20);
    ASSERT_EQ(stage.shown_frame(), 20);
    ASSERT_EQ(stage.mixer.carried(), 1u);

    // The player stands on frame 1 only, so this takes it off the display at once: the checks
    // below pass without a tick in between.
    stage.driver->stage().root()->goto_and_stop(2);
    EXPECT_EQ(stage.tv(), nullptr);
    EXPECT_EQ(stage.mixer.carried(), 0u) << "the mixer no longer reads its sound";
    EXPECT_EQ(VideoPlayer::open_videos(), 0) << "its file and decoding thread are closed";

    stage.driver->stage().root()->goto_and_stop(1);
    ASSERT_NE(stage.tv(), nullptr);
    // The player on the display is a new one: the 20 frames played before it was removed are not
    // remembered.
    EXPECT_EQ(stage.player().position(), 0);
    EXPECT_EQ(stage.shown_frame(), 0);
    stage.driver->tick();
    EXPECT_EQ(stage.shown_frame(), 1);
    EXPECT_EQ(stage.mixer.carried(), 1u);
    EXPECT_EQ(VideoPlayer::open_videos(), 1);
}

TEST(LeavingTheDisplay, WhileTheSeekBarIsHeldIsHarmless) {
    PlayerStage stage;
    stage.open(spec_with(VideoSkin::FullBar), 2);
    // Taken while the player is there. layout() goes through tv(), which is null once the root is
    // on frame 2, and the points further down still need it.
    const VideoSkinLayout layout = stage.layout();
    stage.press({seek_x(layout, 0.5), PlayerStage::middle_of(layout.seek).y});
    stage.driver->stage().root()->goto_and_stop(2);
    // The button is still down, and the drag and the release now concern a player that no longer
    // exists. Neither may reach it.
    stage.driver->move_to({seek_x(layout, 0.2), PlayerStage::middle_of(layout.seek).y});
    stage.driver->release_at({seek_x(layout, 0.2), PlayerStage::middle_of(layout.seek).y});
    stage.driver->tick();
    EXPECT_EQ(stage.tv(), nullptr);
    EXPECT_EQ(stage.mixer.carried(), 0u);
}

// [SECTION] Getting the decoding ready

struct HoldingCase {
    const char* name;
    bool child_holds_a_player;
};

class MovieWithPlayers : public testing::TestWithParam<HoldingCase> {};

// A main movie without players loads a child movie, whose player (if it has one) stands on its
// second frame only: the stage counts the child as showing players, before any opens, for as
// long as it is on the display.
TEST_P(MovieWithPlayers, CountAsShownWhileOnTheDisplay) {
    test::TempFolder folder;
    fs::create_directories(fs::path(folder.path()) / "video");
    fs::copy_file(fs::path(ABC_TEST_DATA) / "test_video.webm", fs::path(folder.path()) / "video/test_video.webm");
    BehaviourRegistry registry;
    registry.add("main", "Holder", [](Instance& holder) {
        // The loader is added by the holder's action on its first frame, so the child arrives with
        // a tick and not when the main movie opens. The holder stops itself so that the action
        // does not run over and over.
        holder.set_frame_action(1, [&holder] {
            holder.stop();
            holder.add_loader(movie_file_name("child"));
        });
        return std::make_unique<test::Script>();
    });
    Movie child;
    child.name = "child";
    child.root = test::clip("root", 2);
    if (GetParam().child_holds_a_player) {
        Symbol tv;
        tv.id = "tv";
        tv.kind = SymbolKind::Video;
        tv.video = plain_spec;
        test::add_symbol(child, tv);
        // Placed on frame 2 only, so loading the child opens no video yet. The test can then tell
        // a movie that contains players from one that has a player open.
        child.root.placements = {test::place("tv", "tv", 2, 2)};
    }
    test::write_movie(folder, child);
    Movie main;
    main.name = "main";
    main.root = test::clip("root", 2);
    main.root.placements = {test::place("holder", "holder", 1, 1)};
    // The third argument names the behaviour that was registered for "main" above; it is what ties
    // the holder's clip to its frame action.
    test::add_symbol(main, test::clip("holder", 1, "Holder"));
    test::write_movie(folder, main);

    // There is no sound output here: the null mixer means that a player which opens has no channel
    // to ask for. The backend is declared before the driver and so outlives it.
    VideoPlayerBackend backend(folder.path(), {nullptr, true});
    Driver driver(folder.path(), registry, &backend);
    ASSERT_TRUE(driver.open("main"));
    driver.stage().root()->stop();
    EXPECT_FALSE(driver.stage().shows_movie_with_videos()) << "the main movie holds no player";
    driver.tick();
    Instance* holder = driver.find("holder");
    ASSERT_NE(holder, nullptr);
    // The conditional keeps front() from being called on an empty list; without a child the check
    // fails on the null instead.
    ASSERT_NE(holder->children().empty() ? nullptr : holder->children().front()->loaded_root(), nullptr);
    const bool holds = GetParam().child_holds_a_player;
    EXPECT_EQ(VideoPlayer::open_videos(), 0) << "the player stands on a frame to come";
    EXPECT_EQ(driver.stage().shows_movie_with_videos(), holds);
    if (holds) {
        // Sends the child's own timeline to the frame where its player stands, and only now a
        // video opens.
        holder->children().front()->loaded_root()->goto_and_stop(2);
        EXPECT_EQ(VideoPlayer::open_videos(), 1);
        EXPECT_TRUE(driver.stage().shows_movie_with_videos());
    }
    driver.stage().root()->goto_and_stop(2);  // the holder, and the child with it, leave
    driver.tick();
    EXPECT_FALSE(driver.stage().shows_movie_with_videos());
    EXPECT_EQ(VideoPlayer::open_videos(), 0);
}

INSTANTIATE_TEST_SUITE_P(Children, MovieWithPlayers,
                         testing::Values(HoldingCase{"HoldingAPlayer", true}, HoldingCase{"WithoutPlayers", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Getting ready loads the decoding module on a thread of its own; a backend that goes while it
// loads waits for it; the players that open after it play.
TEST(PreparedDecoding, LoadsOnAThreadOfItsOwnAndThePlayersAfterPlay) {
    ASSERT_EQ(VideoPlayer::open_videos(), 0);
    // The module can be unloaded only while no player uses it, hence the check on the line before.
    // The test needs it out of memory to see it being loaded.
    VideoDecoder::unload_module_if_unused();
    ASSERT_FALSE(VideoDecoder::module_loaded());
    {
        // The backend goes at the end of this block, most likely while its thread is still
        // loading. Its destructor waits for the thread, so the unloading after the block finds the
        // work finished and no late load can bring the module back.
        VideoPlayerBackend going(".", {});
        going.prepare();
    }
    VideoDecoder::unload_module_if_unused();
    ASSERT_FALSE(VideoDecoder::module_loaded());

    PlayerStage stage;
    stage.backend.prepare();
    stage.backend.prepare();  // while loading, or loaded: nothing more
    // Looks every 10 ms for up to 1000 rounds, about 10 s, because the loading runs beside the
    // test. If it takes longer the loop just ends, and the next check reports it.
    for (int waited = 0; waited < 1000 && !VideoDecoder::module_loaded(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(VideoDecoder::module_loaded());
    stage.open(spec_with(VideoSkin::PlayBar));
    ASSERT_TRUE(stage.player().has_video());
    stage.driver->tick(3);
    EXPECT_EQ(stage.shown_frame(), 3);
}

}  // namespace
}  // namespace abc
