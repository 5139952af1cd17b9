// The video players' soundtracks through SDL_mixer: each playing soundtrack on one of the mixer
// channels that SdlSound keeps for them (channels 0 to SdlSound::reserved_channels - 1).
//
// A channel carries a soundtrack by playing a silent chunk in a loop with an effect
// (Mix_RegisterEffect) that writes the soundtrack's sound over it, converted to the device's
// format. So the soundtrack is mixed with the sound resources, and SdlSound::stop_all(), which
// leaves the reserved channels alone, does not silence it. With every reserved channel taken, a
// further soundtrack is not heard.
//
// Made after the SdlSound that opened the mixer, and gone before it; a start wakes its device
// when it rests, and a playing soundtrack keeps it from resting. All calls come from the stage's
// thread; the effect runs on the mixer's.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sdl/sdl_sound.h"
#include "platform/video_player.h"

namespace abc {

class SdlSoundtracks : public SoundtrackOutput {
public:
    static constexpr int channels = SdlSound::reserved_channels;

    // Silent (every start fails) when the device's sound output cannot be heard.
    explicit SdlSoundtracks(SdlSound& device);
    // Stops every soundtrack still on a channel.
    ~SdlSoundtracks() override;
    SdlSoundtracks(const SdlSoundtracks&) = delete;
    SdlSoundtracks& operator=(const SdlSoundtracks&) = delete;

    bool start(Soundtrack& soundtrack) override;
    void stop(Soundtrack& soundtrack) override;

    bool available() const { return silent_chunk_ != nullptr; }
    // The mixer channel carrying that soundtrack; -1 when none does.
    int channel_of(const Soundtrack& soundtrack) const;

    // One channel's state, reached by the effect on the mixer thread.
    struct Channel {
        Soundtrack* source = nullptr;
        SDL_AudioStream* convert = nullptr;  // the soundtrack's format to the device's
        std::vector<std::int16_t> block;     // frames pulled from the source at a time
    };

private:
    // Makes the looping chunk for the device's format now; false when the mixer has no device.
    bool make_silence();

    SdlSound& device_;
    std::array<Channel, channels> channels_;
    std::vector<std::uint8_t> silence_;  // the looping chunk's samples
    Mix_Chunk* silent_chunk_ = nullptr;
    int device_rate_ = 0;
    Uint16 device_format_ = 0;
    int device_channels_ = 0;
};

}  // namespace abc
