// Video soundtracks through SDL_mixer on SDL's dummy audio driver, which mixes and paces like a
// real device but sends the sound nowhere. What the mixer does is observed through the mixer
// itself (Mix_Playing) and through how much sound each soundtrack has given it.
#include "platform/sdl/video_soundtrack.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/sdl_sound.h"
#include "platform/video_player.h"

namespace abc {
namespace {

// Bounded wait: polls until `done` or about `limit_ms` have passed; gives `done`'s last answer.
// Each poll runs `meanwhile` with the milliseconds since the one before.
bool wait_until(const std::function<bool()>& done, const std::function<void(int)>& meanwhile = {},
                int limit_ms = 5000) {
    constexpr int poll_ms = 5;
    for (int waited = 0; waited < limit_ms; waited += poll_ms) {
        if (done()) return true;
        SDL_Delay(poll_ms);
        if (meanwhile) meanwhile(poll_ms);
    }
    return done();
}

// The loudest sample of the mixer's output since the last reset, taken after all mixing.
std::atomic<int> mixed_peak{0};
void SDLCALL note_peak(void*, Uint8* stream, int length) {
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    int peak = 0;
    for (int i = 0; i < length / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    if (peak > mixed_peak.load()) mixed_peak = peak;
}

const VideoSpec tone_video{"test_video.webm", VideoSkin::FullBar, true, true, 320, 240};

Point play_button() {
    const Box play = video_skin_layout(tone_video).play;
    return {play.x + play.width / 2, play.y + play.height / 2};
}

class SdlSoundtrackTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void SetUp() override {
        sound = std::make_unique<SdlSound>(ABC_TEST_DATA);
        ASSERT_TRUE(sound->available()) << "the dummy audio driver should open";
        soundtracks = std::make_unique<SdlSoundtracks>(*sound);
        ASSERT_TRUE(soundtracks->available());
        backend = std::make_unique<VideoPlayerBackend>(ABC_TEST_DATA, VideoPlayerOptions{soundtracks.get(), false});
    }
    void TearDown() override {
        players.clear();  // the players go before the outputs they play through
        backend.reset();
        soundtracks.reset();
        sound.reset();
    }

    VideoPlayer& add_player() {
        players.push_back(backend->open(tone_video));
        return dynamic_cast<VideoPlayer&>(*players.back());
    }
    int channel_of(const VideoPlayer& player) const { return soundtracks->channel_of(*player.soundtrack()); }

    // Waits while the players play on the clock of real time, so that their sound is decoded
    // ahead of the mixer as in the program.
    bool play_until(const std::function<bool()>& done) {
        return wait_until(done, [this](int ms) {
            for (const auto& player : players) player->advance(ms / 1000.0);
        });
    }
    // Whether the mixer goes on taking sound from the soundtrack.
    bool keeps_pulling(const Soundtrack& soundtrack) {
        const std::uint64_t before = soundtrack.frames_filled();
        return play_until([&] { return soundtrack.frames_filled() > before + 4096; });
    }

    std::unique_ptr<SdlSound> sound;
    std::unique_ptr<SdlSoundtracks> soundtracks;
    std::unique_ptr<VideoPlayerBackend> backend;
    std::vector<std::unique_ptr<VideoPlayback>> players;
};

TEST_F(SdlSoundtrackTest, PlaysOnAReservedChannelThatStopAllLeavesAlone) {
    VideoPlayer& player = add_player();
    ASSERT_TRUE(player.heard());
    const int channel = channel_of(player);
    ASSERT_GE(channel, 0);
    ASSERT_LT(channel, SdlSound::reserved_channels);
    EXPECT_TRUE(Mix_Playing(channel));
    EXPECT_TRUE(keeps_pulling(*player.soundtrack()));

    const SoundHandle resource = sound->play("sounds/tone_long.mp3");
    ASSERT_NE(resource, no_sound);
    EXPECT_GE(sound->channel_of(resource), SdlSound::reserved_channels) << "sound resources keep off it";
    sound->stop_all();
    EXPECT_FALSE(sound->playing(resource));
    EXPECT_TRUE(Mix_Playing(channel)) << "stop all sounds does not silence a video";
    EXPECT_TRUE(keeps_pulling(*player.soundtrack()));
}

TEST_F(SdlSoundtrackTest, TheToneReachesTheMixersOutputUnlessMuted) {
    Mix_SetPostMix(note_peak, nullptr);
    VideoPlayer& player = add_player();
    ASSERT_TRUE(player.heard());
    // The mixer may pull before the first sound is decoded; the tone comes within a moment.
    EXPECT_TRUE(play_until([] { return mixed_peak.load() > 1000; })) << mixed_peak.load();

    const Box mute = video_skin_layout(tone_video).mute;
    player.press({mute.x + mute.width / 2, mute.y + mute.height / 2});
    ASSERT_TRUE(player.muted());
    keeps_pulling(*player.soundtrack());  // what was converted before the press is played out
    mixed_peak = 0;
    EXPECT_TRUE(keeps_pulling(*player.soundtrack()));
    EXPECT_EQ(mixed_peak.load(), 0) << "muted";
    player.press({mute.x + mute.width / 2, mute.y + mute.height / 2});
    EXPECT_TRUE(play_until([] { return mixed_peak.load() > 1000; })) << "heard again";
    Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(SdlSoundtrackTest, PausedOrGoneItFreesItsChannelAndIsNoLongerRead) {
    VideoPlayer& player = add_player();
    const int channel = channel_of(player);
    ASSERT_GE(channel, 0);
    ASSERT_TRUE(player.press(play_button()));  // pause
    EXPECT_FALSE(player.heard());
    EXPECT_FALSE(Mix_Playing(channel));
    const std::uint64_t paused_at = player.soundtrack()->frames_filled();
    SDL_Delay(50);  // a few of the device's buffers
    EXPECT_EQ(player.soundtrack()->frames_filled(), paused_at) << "nothing reads a paused soundtrack";

    player.press(play_button());  // plays again, on a channel
    EXPECT_TRUE(keeps_pulling(*player.soundtrack()));
    players.clear();  // leaves the display while the mixer pulls its sound
    EXPECT_FALSE(Mix_Playing(channel));
}

TEST_F(SdlSoundtrackTest, PlayersBeyondTheReservedChannelsAreSilent) {
    const int count = SdlSound::reserved_channels + 2;
    for (int i = 0; i < count; ++i) add_player();
    std::set<int> channels;
    int heard = 0;
    for (const auto& playback : players) {
        const auto& player = dynamic_cast<const VideoPlayer&>(*playback);
        if (player.heard()) {
            ++heard;
            channels.insert(channel_of(player));
        }
    }
    EXPECT_EQ(heard, SdlSound::reserved_channels);
    EXPECT_EQ(channels.size(), static_cast<std::size_t>(SdlSound::reserved_channels)) << "one channel each";
    EXPECT_EQ(*channels.begin(), 0);
    EXPECT_EQ(*channels.rbegin(), SdlSound::reserved_channels - 1);
    for (const auto& playback : players) playback->advance(1.0 / 24);  // the unheard ones play on
    sound->stop_all();
    for (int channel : channels) EXPECT_TRUE(Mix_Playing(channel));

    // Opening and closing players while the mixer runs never lets it read a closed one.
    for (int round = 0; round < 20; ++round) {
        players.erase(players.begin());
        add_player();
        SDL_Delay(2);
    }
}

// The device rests only while no channel plays: a playing soundtrack keeps it mixing, and one
// that starts after a rest wakes it and is heard.
TEST_F(SdlSoundtrackTest, APlayingSoundtrackKeepsTheDeviceFromRestingAndWakesIt) {
    VideoPlayer& player = add_player();
    ASSERT_GE(channel_of(player), 0);
    sound->rest();
    EXPECT_FALSE(sound->resting());
    EXPECT_TRUE(keeps_pulling(*player.soundtrack()));

    players.clear();  // its soundtrack stops with it
    sound->rest();
    ASSERT_TRUE(sound->resting());
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the device should be closed";

    VideoPlayer& again = add_player();
    EXPECT_TRUE(again.heard());
    EXPECT_FALSE(sound->resting());
    EXPECT_GE(channel_of(again), 0);
    EXPECT_TRUE(keeps_pulling(*again.soundtrack()));
}

TEST(SdlSoundtrackWithoutDevice, IsSilentAndThePicturesPlay) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    SdlSound silent(ABC_TEST_DATA);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_FALSE(silent.available());
    SdlSoundtracks soundtracks(silent);
    ASSERT_FALSE(soundtracks.available());
    VideoPlayerBackend backend(ABC_TEST_DATA, {&soundtracks, true});
    auto playback = backend.open(tone_video);
    auto& player = dynamic_cast<VideoPlayer&>(*playback);
    EXPECT_FALSE(player.heard());
    for (int i = 0; i < 5; ++i) player.advance(1.0 / 24);
    EXPECT_NEAR(player.picture_time(), 5 / 24.0, 0.002);
}

}  // namespace
}  // namespace abc
