// SdlSound on SDL's dummy audio driver, which mixes and paces like a real device but sends
// the sound nowhere. What plays is observed through the mixer itself (Mix_Playing).
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace abc {
namespace {

namespace fs = std::filesystem;

const fs::path sounds = fs::path(ABC_TEST_DATA) / "sounds";
constexpr int short_tone_ms = 500;  // sounds/tone_short.mp3; sounds/tone_long.mp3 lasts 5 s

// Bounded wait: polls until `done` or about `limit_ms` have passed; gives `done`'s last answer.
bool wait_until(const std::function<bool()>& done, int limit_ms = 20 * short_tone_ms) {
    for (int waited = 0; waited < limit_ms; waited += 5) {
        if (done()) return true;
        SDL_Delay(5);
    }
    return done();
}

void write_file(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// An application folder of its own for each test, holding copies of the test sounds.
class SdlSoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("abc_sdl_sound_" + std::to_string(getpid()) + "_" +
                                              info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "sounds");
        fs::copy_file(sounds / "tone_short.mp3", folder_ / "sounds/short.mp3");
        fs::copy_file(sounds / "tone_long.mp3", folder_ / "sounds/long.mp3");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
};

class SdlSoundPlayTest : public SdlSoundTest {
protected:
    void SetUp() override {
        SdlSoundTest::SetUp();
        sound_.emplace(folder_);
        ASSERT_TRUE(sound_->available()) << "the dummy driver should give a device";
    }
    void TearDown() override {
        sound_.reset();
        SdlSoundTest::TearDown();
    }

    // Plays and checks that the playback sounds on a channel of the sound resources.
    SoundHandle play_sounding(const std::string& path) {
        const SoundHandle handle = sound_->play(path);
        EXPECT_NE(handle, no_sound) << path;
        const int channel = sound_->channel_of(handle);
        EXPECT_GE(channel, SdlSound::reserved_channels) << path;
        EXPECT_TRUE(channel >= 0 && Mix_Playing(channel)) << path;
        return handle;
    }

    std::optional<SdlSound> sound_;
};

TEST_F(SdlSoundPlayTest, EveryPlayIsANewPlaybackOnItsOwnChannel) {
    // The same file again is a second playback beside the first, not a restart of it.
    const std::vector<std::string> paths = {"sounds/long.mp3", "sounds/long.mp3", "sounds/short.mp3",
                                            "sounds/long.mp3"};
    std::set<SoundHandle> handles;
    std::set<int> channels;
    for (const auto& path : paths) {
        const SoundHandle handle = play_sounding(path);
        handles.insert(handle);
        channels.insert(sound_->channel_of(handle));
    }
    EXPECT_EQ(handles.size(), paths.size());
    EXPECT_EQ(channels.size(), paths.size());
    EXPECT_EQ(Mix_Playing(-1), static_cast<int>(paths.size()));
    EXPECT_EQ(sound_->cached_sounds(), 2u);  // decoded once per file
}

TEST_F(SdlSoundPlayTest, SeventyOverlappingPlaysAllSound) {
    constexpr int count = 70;
    std::set<SoundHandle> handles;
    std::set<int> channels;
    for (int i = 0; i < count; ++i) {
        const SoundHandle handle = play_sounding("sounds/long.mp3");
        handles.insert(handle);
        channels.insert(sound_->channel_of(handle));
    }
    EXPECT_EQ(handles.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(channels.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(Mix_Playing(-1), count);
    EXPECT_GE(Mix_AllocateChannels(-1), SdlSound::reserved_channels + count);
    for (SoundHandle handle : handles) EXPECT_TRUE(sound_->playing(handle));
}

TEST_F(SdlSoundPlayTest, StopEndsThatPlaybackOnly) {
    const SoundHandle first = play_sounding("sounds/long.mp3");
    const SoundHandle middle = play_sounding("sounds/long.mp3");
    const SoundHandle last = play_sounding("sounds/long.mp3");
    const int middle_channel = sound_->channel_of(middle);

    sound_->stop(middle);
    EXPECT_FALSE(Mix_Playing(middle_channel));
    EXPECT_FALSE(sound_->playing(middle));
    EXPECT_EQ(sound_->channel_of(middle), -1);
    EXPECT_TRUE(sound_->playing(first));
    EXPECT_TRUE(sound_->playing(last));

    // Stopping again, stopping nothing, or a handle never given changes nothing.
    for (SoundHandle other : {middle, no_sound, middle + 1, last + (SoundHandle{1} << 40)}) {
        sound_->stop(other);
    }
    EXPECT_TRUE(sound_->playing(first));
    EXPECT_TRUE(sound_->playing(last));
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SdlSoundPlayTest, OldHandleDoesNotStopTheLaterPlaybackOnItsChannel) {
    const SoundHandle old = play_sounding("sounds/short.mp3");
    const int channel = sound_->channel_of(old);
    ASSERT_TRUE(wait_until([&] { return !Mix_Playing(channel) && sound_->channel_of(old) == -1; }))
        << "the short tone should end by itself";

    const SoundHandle later = play_sounding("sounds/long.mp3");
    ASSERT_EQ(sound_->channel_of(later), channel) << "the free channel should be taken again";
    EXPECT_NE(later, old);

    sound_->stop(old);
    EXPECT_TRUE(Mix_Playing(channel));
    EXPECT_TRUE(sound_->playing(later));
    sound_->stop_all();
    EXPECT_FALSE(Mix_Playing(channel));
}

TEST_F(SdlSoundPlayTest, StopAllSilencesSoundResourcesButNotReservedChannels) {
    Mix_Chunk* soundtrack = Mix_LoadWAV((sounds / "tone_long.mp3").c_str());
    ASSERT_NE(soundtrack, nullptr) << Mix_GetError();
    ASSERT_EQ(Mix_PlayChannel(0, soundtrack, -1), 0);

    std::vector<SoundHandle> handles;
    for (int i = 0; i < 40; ++i) handles.push_back(play_sounding(i % 2 ? "sounds/long.mp3" : "sounds/short.mp3"));
    sound_->stop_all();
    for (SoundHandle handle : handles) EXPECT_FALSE(sound_->playing(handle));
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(Mix_Playing(0)) << "the reserved channel should still play";

    // Sounds play again afterwards, still beside the reserved channel.
    play_sounding("sounds/long.mp3");
    EXPECT_EQ(Mix_Playing(-1), 2);

    Mix_HaltChannel(0);
    Mix_FreeChunk(soundtrack);
}

// A device that mixes silence still wakes every buffer: while nothing plays, rest() closes it,
// and the next play opens it again and is mixed through to its end. Each channel that finishes
// pushes an event, so that a loop asleep can rest the device.
TEST_F(SdlSoundPlayTest, RestsOnlyWhileNothingPlaysAndWakesOnTheNextPlay) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const SoundHandle first = play_sounding("sounds/short.mp3");
    sound_->rest();
    EXPECT_FALSE(sound_->resting()) << "a sound plays";
    EXPECT_TRUE(sound_->playing(first));

    ASSERT_TRUE(wait_until([&] { return !sound_->playing(first); }));
    SDL_Event event;
    EXPECT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SdlSound::sound_ended_event(), SdlSound::sound_ended_event()),
              1);
    sound_->rest();
    ASSERT_TRUE(sound_->resting());
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the device should be closed";
    // While it rests nothing plays, and stopping touches no channel.
    EXPECT_FALSE(sound_->playing(first));
    EXPECT_EQ(sound_->channel_of(first), -1);
    sound_->stop(first);
    sound_->stop_all();
    sound_->rest();

    const SoundHandle second = play_sounding("sounds/short.mp3");
    EXPECT_FALSE(sound_->resting());
    EXPECT_NE(second, first);
    EXPECT_TRUE(wait_until([&] { return !sound_->playing(second); })) << "the sound should be mixed to its end";
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// An output that rests when it goes closes nothing twice, and one that did not open the device
// never closes it.
TEST_F(SdlSoundTest, RestingOutputGoesCleanlyAndAnotherOnesDeviceNeverRests) {
    {
        SdlSound sound(folder_);
        ASSERT_TRUE(sound.available());
        sound.rest();
        ASSERT_TRUE(sound.resting());
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    {
        SdlSound sound(folder_);
        ASSERT_TRUE(sound.available());
        sound.rest();
        EXPECT_FALSE(sound.resting());
        EXPECT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(SdlSoundPlayTest, UnplayableRequestsAreSilent) {
    write_file(folder_ / "sounds/empty.mp3", "");
    write_file(folder_ / "sounds/garbage.mp3", std::string(4096, '\x5a') + "not a sound at all");
    write_file(folder_ / "sounds/text.mp3", "ID3 but nothing after it\n");
    fs::create_directories(folder_ / "sounds/folder.mp3");
    const std::vector<std::string> cases = {"sounds/missing.mp3", "sounds/empty.mp3", "sounds/garbage.mp3",
                                            "sounds/text.mp3",    "sounds/folder.mp3", "sounds",
                                            ""};
    for (const auto& path : cases) {
        SCOPED_TRACE(path);
        for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(sound_->play(path), no_sound);
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(sound_->cached_sounds(), 0u);
    play_sounding("sounds/short.mp3");  // and the output still works
}

// A name from a file never reaches a sound outside the application folder, however it is put.
TEST_F(SdlSoundPlayTest, NamesThatLeadOutOfTheFolderAreSilent) {
    const fs::path outside = folder_.parent_path() / (folder_.filename().string() + "_outside.mp3");
    fs::copy_file(folder_ / "sounds/short.mp3", outside, fs::copy_options::overwrite_existing);
    fs::create_symlink(outside, folder_ / "sounds/link_out.mp3");
    const std::vector<std::string> cases = {"../" + outside.filename().string(), outside.string(),
                                            (folder_ / "sounds/short.mp3").string(), "sounds/link_out.mp3",
                                            "sounds/../sounds/short.mp3"};
    for (const auto& path : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(sound_->play(path), no_sound);
    }
    fs::remove(outside);
    EXPECT_EQ(Mix_Playing(-1), 0);
    play_sounding("sounds/short.mp3");
}

TEST_F(SdlSoundPlayTest, FileThatBecomesPlayableIsFoundOnTheNextRequest) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> before;  // the state of the file at first
    };
    const std::vector<Case> cases = {
        {"missing at first", [](const fs::path&) {}},
        {"empty at first", [](const fs::path& file) { write_file(file, ""); }},
        {"undecodable at first", [](const fs::path& file) { write_file(file, std::string(2048, '\x01')); }},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "later/sound" + std::to_string(index++) + ".mp3";
        c.before(folder_ / path);
        EXPECT_EQ(sound_->play(path), no_sound);
        fs::create_directories((folder_ / path).parent_path());
        fs::copy_file(folder_ / "sounds/short.mp3", folder_ / path, fs::copy_options::overwrite_existing);
        play_sounding(path);
    }
}

std::size_t open_descriptors() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Files of a few bytes that begin like a sound: the mixer fails on them and must keep no file
// open; asked again and again (a click each time), they stay silent and cost nothing, and one
// fixed later plays.
TEST_F(SdlSoundPlayTest, ShortFilesKeepNothingOpenAndPlayOnceFixed) {
    using namespace std::string_literals;
    const std::vector<std::string> starts = {"RIFF\x24\0\0\0WAVE"s, "ID3\x03\0\0\0\0\0\x10"s, "OggSOggSOggS"s,
                                             "\xff\xfb\x90\x64\0\0\0\0\0\0\0"s, "FORM\0\0\0\x20"
                                                                                   "AIFF"s};
    std::vector<std::string> paths;
    for (std::size_t length = 4; length <= 11; ++length)
        for (std::size_t k = 0; k < starts.size(); ++k) {
            paths.push_back("short/" + std::to_string(length) + "_" + std::to_string(k) + ".mp3");
            write_file(folder_ / paths.back(), starts[k].substr(0, length));
        }
    const std::size_t before = open_descriptors();
    for (int click = 0; click < 20; ++click)
        for (const std::string& path : paths) EXPECT_EQ(sound_->play(path), no_sound) << path;
    EXPECT_EQ(open_descriptors(), before);
    EXPECT_EQ(sound_->cached_sounds(), 0u);
    fs::copy_file(folder_ / "sounds/short.mp3", folder_ / paths.front(), fs::copy_options::overwrite_existing);
    play_sounding(paths.front());
    EXPECT_EQ(open_descriptors(), before);
}

// A failed file is not decoded again while it stays as it was: the same bytes count, the same
// modification time. Either changing brings it back.
TEST_F(SdlSoundPlayTest, AFailedFileIsTriedAgainOnlyOnceItChanges) {
    const fs::path file = folder_ / "later/sound.mp3";
    const std::uintmax_t size = fs::file_size(folder_ / "sounds/short.mp3");
    write_file(file, std::string(size, '\x01'));
    const auto failed_at = fs::last_write_time(file);
    EXPECT_EQ(sound_->play("later/sound.mp3"), no_sound);
    fs::copy_file(folder_ / "sounds/short.mp3", file, fs::copy_options::overwrite_existing);
    fs::last_write_time(file, failed_at);
    EXPECT_EQ(sound_->play("later/sound.mp3"), no_sound) << "decoded again though unchanged";
    fs::last_write_time(file, failed_at + std::chrono::seconds(1));
    play_sounding("later/sound.mp3");
}

TEST_F(SdlSoundTest, WithoutAnAudioDeviceEveryPlayIsSilent) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        SdlSound sound(folder_);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_FALSE(sound.available());
        EXPECT_EQ(sound.play("sounds/short.mp3"), no_sound);
        sound.stop(no_sound);
        sound.stop(SoundHandle{1} << 20);
        sound.stop_all();
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSound sound(folder_);  // a later output opens the device as usual
    EXPECT_TRUE(sound.available());
    EXPECT_NE(sound.play("sounds/short.mp3"), no_sound);
}

TEST_F(SdlSoundTest, ClosesTheDeviceItOpenedOnly) {
    {
        SdlSound sound(folder_);
        ASSERT_TRUE(sound.available());
        EXPECT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
        sound.play("sounds/long.mp3");
    }
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "its own device should be closed";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    // A device opened by someone else stays open, with its reserved channel still playing.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    Mix_AllocateChannels(SdlSound::reserved_channels);
    Mix_Chunk* soundtrack = Mix_LoadWAV((sounds / "tone_long.mp3").c_str());
    ASSERT_NE(soundtrack, nullptr) << Mix_GetError();
    ASSERT_EQ(Mix_PlayChannel(1, soundtrack, -1), 1);
    {
        SdlSound sound(folder_);
        ASSERT_TRUE(sound.available());
        const SoundHandle handle = sound.play("sounds/long.mp3");
        EXPECT_GE(sound.channel_of(handle), SdlSound::reserved_channels);
        EXPECT_TRUE(sound.playing(handle));
    }
    int frequency = 0;
    EXPECT_NE(Mix_QuerySpec(&frequency, nullptr, nullptr), 0);
    EXPECT_EQ(frequency, 22050);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(Mix_Playing(1));
    Mix_HaltChannel(-1);
    Mix_FreeChunk(soundtrack);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(SdlSoundTest, ASecondOutputWhileTheFirstLivesIsSilent) {
    SdlSound first(folder_);
    ASSERT_TRUE(first.available());
    const SoundHandle handle = first.play("sounds/long.mp3");
    {
        SdlSound second(folder_);
        EXPECT_FALSE(second.available());
        EXPECT_EQ(second.play("sounds/long.mp3"), no_sound);
        second.stop_all();
    }
    EXPECT_TRUE(first.playing(handle)) << "the second output must not disturb the first";
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
}  // namespace abc
