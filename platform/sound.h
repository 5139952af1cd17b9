// Sound playback of sound resources: MP3 files given by a path relative to the application folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace abc {

// Names one playback. Handles are never reused, so stopping an old handle can never stop a
// later playback. 0 means none.
using SoundHandle = std::uint64_t;
inline constexpr SoundHandle no_sound = 0;

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts one playback from the beginning, mixed with whatever plays. A missing or
    // undecodable file plays nothing and gives no_sound.
    virtual SoundHandle play(const std::string& relative_path) = 0;
    // Stops that one playback; nothing happens if it has ended or was stopped.
    virtual void stop(SoundHandle handle) = 0;
    // Silences every sound resource playing (video soundtracks belong to their players).
    virtual void stop_all() = 0;
};

// A sound output for tests and headless runs: plays nothing, records every request with the
// tick on which it came. A play succeeds when the file exists under the application folder.
class RecordingSound : public SoundOutput {
public:
    enum class Kind { Play, Stop, StopAll };
    struct Event {
        Kind kind;
        std::string path;    // plays only
        SoundHandle handle;  // plays (no_sound when the file was missing) and stops
        std::int64_t tick;
    };

    explicit RecordingSound(std::string application_folder);

    SoundHandle play(const std::string& relative_path) override;
    void stop(SoundHandle handle) override;
    void stop_all() override;

    void set_tick(std::int64_t tick) { tick_ = tick; }
    // A playback that reaches its end by itself.
    void finish(SoundHandle handle);
    bool playing(SoundHandle handle) const;
    // The paths of the playbacks still sounding, in the order they started.
    std::vector<std::string> sounding() const;

    const std::vector<Event>& events() const { return events_; }
    void clear() { events_.clear(); }
    // The paths of all play requests, successful or not, in order.
    std::vector<std::string> played_paths() const;

private:
    std::string folder_;
    std::int64_t tick_ = 0;
    SoundHandle next_ = 1;
    std::vector<Event> events_;
    std::vector<std::pair<SoundHandle, std::string>> live_;
};

}  // namespace abc
