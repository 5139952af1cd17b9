#include "platform/sdl/video_soundtrack.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace abc {

namespace {

// Frames of the looping silent chunk, in the device's format; its samples never reach the
// speakers, as the effect writes over every buffer of it.
constexpr int silent_chunk_frames = 4096;
// Frames pulled from a soundtrack at a time: the sound waits at most this long in the converter.
constexpr std::size_t block_frames = 256;
constexpr int source_bytes_per_frame = VideoDecoder::audio_channels * static_cast<int>(sizeof(std::int16_t));

// On the mixer thread, with the mixer's audio lock held: replaces the silent chunk's samples by
// the soundtrack's, converted to the device's format.
void SDLCALL pull_soundtrack(int, void* stream, int length, void* data) {
    auto& channel = *static_cast<SdlSoundtracks::Channel*>(data);
    auto* out = static_cast<Uint8*>(stream);
    while (SDL_AudioStreamAvailable(channel.convert) < length) {
        channel.source->fill(channel.block.data(), block_frames);
        if (SDL_AudioStreamPut(channel.convert, channel.block.data(),
                               static_cast<int>(block_frames) * source_bytes_per_frame) != 0)
            break;
    }
    const int got = std::max(SDL_AudioStreamGet(channel.convert, out, length), 0);
    // Every device format the mixer opens here is signed, so zero is silence.
    if (got < length) std::memset(out + got, 0, static_cast<std::size_t>(length - got));
}

int bytes_per_sample(Uint16 format) { return SDL_AUDIO_BITSIZE(format) / 8; }

}  // namespace

SdlSoundtracks::SdlSoundtracks(SdlSound& device) : device_(device) {
    if (!device_.wake()) return;
    if (Mix_AllocateChannels(-1) < channels) {
        std::fprintf(stderr, "video: the mixer has no channels kept for soundtracks; videos are silent\n");
        return;
    }
    if (!make_silence()) return;
    for (Channel& channel : channels_) channel.block.resize(block_frames * VideoDecoder::audio_channels);
}

bool SdlSoundtracks::make_silence() {
    int rate = 0, device_channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &device_channels) == 0) return false;
    if (silent_chunk_ && rate == device_rate_ && format == device_format_ && device_channels == device_channels_)
        return true;
    if (silent_chunk_) Mix_FreeChunk(silent_chunk_);
    device_rate_ = rate, device_format_ = format, device_channels_ = device_channels;
    silence_.assign(static_cast<std::size_t>(silent_chunk_frames) * device_channels_ *
                        bytes_per_sample(device_format_),
                    0);
    silent_chunk_ = Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size()));
    return silent_chunk_ != nullptr;
}

SdlSoundtracks::~SdlSoundtracks() {
    for (Channel& channel : channels_)
        if (channel.source) stop(*channel.source);
    if (silent_chunk_) Mix_FreeChunk(silent_chunk_);  // leaves silence_, which it does not own
}

bool SdlSoundtracks::start(Soundtrack& soundtrack) {
    if (channel_of(soundtrack) >= 0) return true;
    // A device opened again after a rest may have another format; it rested only while no
    // soundtrack played, so the chunk can be made anew.
    if (!silent_chunk_ || !device_.wake() || !make_silence()) return false;
    for (int index = 0; index < channels; ++index) {
        Channel& channel = channels_[static_cast<std::size_t>(index)];
        if (channel.source) continue;
        channel.convert = SDL_NewAudioStream(AUDIO_S16SYS, VideoDecoder::audio_channels, VideoDecoder::audio_rate,
                                             device_format_, static_cast<Uint8>(device_channels_), device_rate_);
        if (!channel.convert) return false;
        channel.source = &soundtrack;
        Mix_Volume(index, MIX_MAX_VOLUME);  // the soundtrack carries the player's volume itself
        // Played first: a channel that starts playing forgets its earlier effects.
        if (Mix_PlayChannel(index, silent_chunk_, -1) != index ||
            Mix_RegisterEffect(index, pull_soundtrack, nullptr, &channel) == 0) {
            Mix_HaltChannel(index);
            SDL_FreeAudioStream(channel.convert);
            channel = Channel{nullptr, nullptr, std::move(channel.block)};
            return false;
        }
        return true;
    }
    return false;
}

void SdlSoundtracks::stop(Soundtrack& soundtrack) {
    const int index = channel_of(soundtrack);
    if (index < 0) return;
    // Both take the mixer's audio lock: once they return, the effect is not running and never
    // runs again, so the soundtrack (and the decoder behind it) may go.
    Mix_UnregisterEffect(index, pull_soundtrack);
    Mix_HaltChannel(index);
    Channel& channel = channels_[static_cast<std::size_t>(index)];
    SDL_FreeAudioStream(channel.convert);
    channel.convert = nullptr;
    channel.source = nullptr;
}

int SdlSoundtracks::channel_of(const Soundtrack& soundtrack) const {
    for (int index = 0; index < channels; ++index)
        if (channels_[static_cast<std::size_t>(index)].source == &soundtrack) return index;
    return -1;
}

}  // namespace abc
