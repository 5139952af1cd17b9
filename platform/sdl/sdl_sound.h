// The sound output of the desktop program: sound resources (MP3 files under the application
// folder) played through SDL_mixer, any number at once.
//
// Channels: the first `reserved_channels` mixer channels belong to the video players'
// soundtracks. Sound resources never play there and stop_all() leaves them alone; every
// channel from `reserved_channels` on is the sound resources' own, and more are allocated
// whenever all of them are busy.
//
// Threads: play, stop, stop_all and the queries are called from one thread (the stage's).
// The mixer tells of a finished channel on its audio thread; that only clears the channel's
// record, under a lock that is never held while a mixer function is called.
//
// Rest: a device that mixes silence still wakes the audio thread every buffer. So while no
// channel plays (sound resources and video soundtracks alike), rest() closes the device this
// output opened, and the next play (or soundtrack start, through wake()) opens it again before
// it starts, so that the sound is heard from its first sample. When a channel finishes, an
// event of sound_ended_event() is pushed to SDL's queue, so that a loop that sleeps wakes and
// can rest.
//
// While it lives, an SdlSound owns the mixer's channel-finished hook (Mix_ChannelFinished).
// One SdlSound lives at a time; a second one made while the first lives stays silent.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound.h"

namespace abc {

class SdlSound : public SoundOutput {
public:
    // Channels [0, reserved_channels) are kept for video soundtracks.
    static constexpr int reserved_channels = 8;
    // The device opened when none is open yet.
    static constexpr int device_frequency = 44100;
    static constexpr int device_channels = 2;
    static constexpr int device_buffer_samples = 512;

    // Opens the audio device unless the mixer already has one open. When no device can be
    // opened, the output is silent: every play gives no_sound.
    explicit SdlSound(std::filesystem::path application_folder);
    // Stops the sound resources, frees the decoded sounds and closes the device if it opened it.
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    SoundHandle play(const std::string& relative_path) override;
    void stop(SoundHandle handle) override;
    void stop_all() override;

    // Closes the device this output opened while no channel plays; nothing otherwise. From the
    // stage's thread, when it has nothing else to do: closing waits for the audio thread to end.
    void rest();
    // Opens the device again if it rests, as it was; false when no sound can be heard.
    bool wake();
    // Whether the device rests (closed by rest(), not yet woken).
    bool resting() const { return resting_; }
    // The SDL event type pushed whenever a channel finishes.
    static Uint32 sound_ended_event();

    // Whether sound can be heard at all (a device is open and this output owns the mixer hook).
    bool available() const { return active_; }
    // Whether that playback still sounds.
    bool playing(SoundHandle handle) const;
    // The mixer channel of that playback while it lasts; -1 once it has ended or been stopped.
    int channel_of(SoundHandle handle) const;
    // How many decoded sounds are kept.
    std::size_t cached_sounds() const { return chunks_.size(); }

private:
    // The decoded sound of that file, decoding it on first use; null when it cannot be had. A
    // file that fails to decode is not tried again until its size or modification time changes.
    Mix_Chunk* chunk(const std::string& relative_path);
    // A channel from reserved_channels on with nothing playing, allocating more when needed;
    // -1 when the mixer gives no more.
    int free_channel();
    bool current(SoundHandle handle, int channel) const;

    std::filesystem::path folder_;
    bool sdl_audio_ = false;     // this output initialised SDL's audio subsystem
    bool own_device_ = false;    // this output opened the mixer's device
    bool active_ = false;        // plays are heard
    bool resting_ = false;       // the device this output opened is closed until the next play
    // The device's format when it was first opened: sounds are decoded into it.
    int frequency_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    std::uint64_t next_serial_ = 1;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    struct FileStamp {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        bool operator==(const FileStamp&) const = default;
    };
    std::unordered_map<std::string, FileStamp> failed_;  // by relative path
    // Channel -> the playback on it (no_sound when idle). Guarded by the hook's lock, as the
    // audio thread clears entries when channels finish.
    std::vector<SoundHandle> channel_playback_;
};

}  // namespace abc
