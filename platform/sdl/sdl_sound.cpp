#include "platform/sdl/sdl_sound.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <system_error>

#include "platform/folder_file.h"

namespace abc {

namespace {

// A handle is a serial number (never reused) with the channel of its playback in the low bits.
constexpr int channel_bits = 20;
constexpr SoundHandle channel_mask = (SoundHandle{1} << channel_bits) - 1;
constexpr int max_channels = 1 << channel_bits;
// Sound-resource channels allocated at first; the count doubles whenever all are busy.
constexpr int initial_sound_channels = 32;

int channel_in(SoundHandle handle) { return static_cast<int>(handle & channel_mask); }

// What the channel-finished hook reaches. The hook runs with the mixer's audio lock held (on
// the audio thread, or inside a halt called by us), so this lock is only ever taken around
// plain memory and never held while calling into the mixer.
std::mutex hook_mutex;
SdlSound* hook_owner = nullptr;               // guarded by hook_mutex
std::vector<SoundHandle>* hook_table = nullptr;  // guarded by hook_mutex

void SDLCALL channel_finished(int channel) {
    {
        std::lock_guard lock(hook_mutex);
        if (hook_table && channel >= 0 && static_cast<std::size_t>(channel) < hook_table->size()) {
            (*hook_table)[static_cast<std::size_t>(channel)] = no_sound;
        }
    }
    // Wakes a loop that sleeps, so that it can rest the device once nothing plays. Without an
    // event queue (no window yet) the push fails and nothing happens.
    SDL_Event event{};
    event.type = SdlSound::sound_ended_event();
    if (event.type != static_cast<Uint32>(-1)) SDL_PushEvent(&event);
}

// Sets up the channels of a device just opened, at least `wanted` of them with the soundtracks'
// kept apart (the mixer opens every device with its few default channels); gives how many.
int set_up_channels(int wanted) {
    int count = Mix_AllocateChannels(-1);
    if (count < wanted) count = Mix_AllocateChannels(wanted);
    Mix_ReserveChannels(SdlSound::reserved_channels);
    return count;
}

}  // namespace

SdlSound::SdlSound(std::filesystem::path application_folder)
    : folder_(std::move(application_folder)) {
    {
        std::lock_guard lock(hook_mutex);
        if (hook_owner) {
            std::fprintf(stderr, "sound: another sound output is live; this one stays silent\n");
            return;
        }
        hook_owner = this;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "sound: no audio (%s); sounds stay silent\n", SDL_GetError());
    } else {
        sdl_audio_ = true;
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
            Mix_Init(MIX_INIT_MP3);
            if (Mix_OpenAudio(device_frequency, MIX_DEFAULT_FORMAT, device_channels,
                              device_buffer_samples) == 0) {
                own_device_ = true;
                Mix_QuerySpec(&frequency_, &format_, &channels_);
            } else {
                std::fprintf(stderr, "sound: cannot open the audio device (%s); sounds stay silent\n",
                             Mix_GetError());
                Mix_Quit();
            }
        }
        active_ = own_device_ || Mix_QuerySpec(&frequency, &format, &channels) != 0;
    }
    if (!active_) {
        if (sdl_audio_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            sdl_audio_ = false;
        }
        std::lock_guard lock(hook_mutex);
        hook_owner = nullptr;
        return;
    }

    const int count = set_up_channels(reserved_channels + initial_sound_channels);
    {
        std::lock_guard lock(hook_mutex);
        channel_playback_.assign(static_cast<std::size_t>(count), no_sound);
        hook_table = &channel_playback_;
    }
    sound_ended_event();  // registered before the hook can use it
    Mix_ChannelFinished(channel_finished);
}

Uint32 SdlSound::sound_ended_event() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

void SdlSound::rest() {
    if (!active_ || !own_device_ || resting_ || Mix_Playing(-1) > 0) return;
    // Closing halts nothing, as nothing plays; the record is cleared all the same, so that no
    // query asks the mixer about a channel while it has none.
    Mix_CloseAudio();
    resting_ = true;
    std::lock_guard lock(hook_mutex);
    std::fill(channel_playback_.begin(), channel_playback_.end(), no_sound);
}

bool SdlSound::wake() {
    if (!active_) return false;
    if (!resting_) return true;
    if (Mix_OpenAudio(device_frequency, MIX_DEFAULT_FORMAT, device_channels, device_buffer_samples) != 0) {
        std::fprintf(stderr, "sound: cannot open the audio device again (%s)\n", Mix_GetError());
        return false;
    }
    resting_ = false;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    if (frequency != frequency_ || format != format_ || channels != channels_) {
        // Another device with another format: the kept sounds were decoded for the old one.
        for (auto& [path, decoded] : chunks_) Mix_FreeChunk(decoded);
        chunks_.clear();
        frequency_ = frequency, format_ = format, channels_ = channels;
    }
    const int count = set_up_channels(static_cast<int>(channel_playback_.size()));
    {
        std::lock_guard lock(hook_mutex);
        channel_playback_.resize(static_cast<std::size_t>(count), no_sound);
    }
    Mix_ChannelFinished(channel_finished);
    return true;
}

SdlSound::~SdlSound() {
    if (!active_) return;
    stop_all();
    // Takes the mixer's audio lock: once it returns, the hook is not running and never will.
    Mix_ChannelFinished(nullptr);
    {
        std::lock_guard lock(hook_mutex);
        hook_table = nullptr;
        hook_owner = nullptr;
    }
    if (own_device_ && !resting_) Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    if (own_device_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (sdl_audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSound::chunk(const std::string& relative_path) {
    if (auto found = chunks_.find(relative_path); found != chunks_.end()) return found->second;
    if (relative_path.empty()) return nullptr;
    const FolderFile resolved = resolve_in_folder(folder_, relative_path);
    const std::filesystem::path file = resolved.path;
    if (!resolved) return nullptr;  // it may appear later
    std::error_code time_error, size_error;
    const FileStamp stamp{std::filesystem::last_write_time(file, time_error),
                          std::filesystem::file_size(file, size_error)};
    if (time_error || size_error || stamp.size == 0) return nullptr;
    if (auto failed = failed_.find(relative_path); failed != failed_.end() && failed->second == stamp) return nullptr;
    // The stream is ours to close: the mixer leaves a stream it was given open when it fails on
    // some short files, and each failure would keep a file descriptor.
    Mix_Chunk* decoded = nullptr;
    if (SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb")) {
        decoded = Mix_LoadWAV_RW(stream, 0);
        SDL_RWclose(stream);
    }
    if (decoded && decoded->alen == 0) {  // decodes to nothing: as silent as a missing file
        Mix_FreeChunk(decoded);
        decoded = nullptr;
    }
    if (!decoded) {
        failed_[relative_path] = stamp;
        return nullptr;
    }
    failed_.erase(relative_path);
    chunks_.emplace(relative_path, decoded);
    return decoded;
}

int SdlSound::free_channel() {
    std::vector<SoundHandle> record;
    {
        std::lock_guard lock(hook_mutex);
        record = channel_playback_;
    }
    const std::size_t count = record.size();
    for (std::size_t c = reserved_channels; c < count; ++c) {
        // An entry is cleared by the hook just after its channel stops playing; an entry seen
        // set may have just been cleared, which only costs skipping that channel this time.
        if (record[c] == no_sound && !Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
    }
    // All busy: grow. The record grows first, so the hook never sees a channel it cannot hold.
    const std::size_t wanted = count * 2;
    if (wanted > static_cast<std::size_t>(max_channels)) return -1;
    {
        std::lock_guard lock(hook_mutex);
        channel_playback_.resize(wanted, no_sound);
    }
    const int allocated = Mix_AllocateChannels(static_cast<int>(wanted));
    if (allocated < static_cast<int>(wanted)) {
        std::lock_guard lock(hook_mutex);
        channel_playback_.resize(static_cast<std::size_t>(allocated > 0 ? allocated : 0));
        return -1;
    }
    return static_cast<int>(count);
}

SoundHandle SdlSound::play(const std::string& relative_path) {
    if (!wake()) return no_sound;
    Mix_Chunk* decoded = chunk(relative_path);
    if (!decoded) return no_sound;
    const int channel = free_channel();
    if (channel < 0) return no_sound;
    const SoundHandle handle = (next_serial_++ << channel_bits) | static_cast<SoundHandle>(channel);
    // Recorded before the playback starts, so that its end (reported by the hook on the audio
    // thread) always comes after the record and clears it.
    {
        std::lock_guard lock(hook_mutex);
        channel_playback_[static_cast<std::size_t>(channel)] = handle;
    }
    if (Mix_PlayChannel(channel, decoded, 0) != channel) {
        // A sound that cannot start is silent; the course reports no failure.
        std::lock_guard lock(hook_mutex);
        if (channel_playback_[static_cast<std::size_t>(channel)] == handle) {
            channel_playback_[static_cast<std::size_t>(channel)] = no_sound;
        }
        return no_sound;
    }
    return handle;
}

bool SdlSound::current(SoundHandle handle, int channel) const {
    if (handle == no_sound || channel < reserved_channels) return false;
    std::lock_guard lock(hook_mutex);
    return static_cast<std::size_t>(channel) < channel_playback_.size() &&
           channel_playback_[static_cast<std::size_t>(channel)] == handle;
}

void SdlSound::stop(SoundHandle handle) {
    if (!active_) return;
    const int channel = channel_in(handle);
    // Only this thread starts playbacks, so the channel cannot be taken by another one
    // between the check and the halt; at most the playback ends by itself meanwhile.
    if (current(handle, channel)) Mix_HaltChannel(channel);
}

void SdlSound::stop_all() {
    if (!active_) return;
    std::vector<int> busy;
    {
        std::lock_guard lock(hook_mutex);
        for (std::size_t c = reserved_channels; c < channel_playback_.size(); ++c) {
            if (channel_playback_[c] != no_sound) busy.push_back(static_cast<int>(c));
        }
    }
    for (int channel : busy) Mix_HaltChannel(channel);
}

bool SdlSound::playing(SoundHandle handle) const {
    if (!active_) return false;
    const int channel = channel_in(handle);
    return current(handle, channel) && Mix_Playing(channel) != 0;
}

int SdlSound::channel_of(SoundHandle handle) const {
    if (!active_) return -1;
    const int channel = channel_in(handle);
    return current(handle, channel) ? channel : -1;
}

}  // namespace abc
