// Plays the input as a sound file through the mixer, and as a video file through a video
// player with its decoder and soundtrack: opened, played, drawn, sought and closed. The real
// decoders run; the audio device is SDL's dummy one, opened once for the whole run, so that
// each input costs no opening of the device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <cairo.h>

#include <cstdlib>

#include "fuzz_input.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/video_soundtrack.h"
#include "platform/video_player.h"

namespace {

constexpr int video_ticks = 12;
constexpr double tick_seconds = 1.0 / 24;

void play_sound(abc::SdlSound& sound, const std::string& name) {
    const abc::SoundHandle handle = sound.play(name);
    SDL_Delay(1);  // lets the mixer's thread take some of it
    sound.stop(handle);
}

void play_video(abc::SdlSound& sound, const std::string& name) {
    abc::SdlSoundtracks soundtracks(sound);
    abc::VideoPlayerBackend videos(abc::fuzz::scratch_folder(), {.soundtracks = &soundtracks, .wait_for_pictures = true});
    abc::VideoSpec spec;
    spec.file = name;
    spec.skin = abc::VideoSkin::FullBar;
    std::unique_ptr<abc::VideoPlayback> player = videos.open(spec);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 160, 140);
    cairo_t* cr = cairo_create(target);
    cairo_scale(cr, 0.5, 0.5);
    for (int tick = 0; tick < video_ticks; ++tick) {
        player->advance(tick_seconds);
        if (tick == video_ticks / 2) {  // a click on the seek bar, past the middle
            const abc::Box box = abc::video_player_box(spec);
            player->press({box.width * 0.7, box.height - 8});
            player->release({box.width * 0.7, box.height - 8});
        }
        player->draw(cr);
    }
    player.reset();
    cairo_destroy(cr);
    cairo_surface_destroy(target);
}

}  // namespace

// The audio device opens before the first input and stays open for the whole run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(abc::SdlSound::device_frequency, MIX_DEFAULT_FORMAT, abc::SdlSound::device_channels,
                      abc::SdlSound::device_buffer_samples) != 0)
        std::abort();
    std::atexit([] {
        Mix_CloseAudio();
        SDL_Quit();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Made anew for each input, so that nothing decoded for one input is kept for the next.
    abc::SdlSound sound(abc::fuzz::scratch_folder());
    if (abc::fuzz::write_scratch("snd/fuzz.mp3", input)) play_sound(sound, "snd/fuzz.mp3");
    if (abc::fuzz::write_scratch("video/fuzz.webm", input)) play_video(sound, "video/fuzz.webm");
    return 0;
}
