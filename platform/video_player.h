// Video players: the playback of one video file of the application folder with its control skin,
// on the stage's clock, and its soundtrack as the mixer pulls it.
//
// A player's file, skin and play options come from its VideoSpec; nothing else starts, pauses or
// seeks it. The learner's presses on its skin do:
//   PlayOverPicture  a round play/pause button in the middle of the picture, shown while paused
//                    (and, faintly, while playing under the pointer); only the button takes
//                    presses, the rest of the picture is left to whatever holds the player.
//   PlayOnPicture    the whole picture is one play/pause button, with the same round button
//                    drawn over its middle: for small players, whose picture is a larger
//                    target than any button inside it.
//   PlayBar          the whole bar beneath the picture is one play/pause button.
//   FullBar          play/pause, back to the start, a seek bar (press and drag), the time
//                    counter, mute and a volume slider (press and drag).
// Every control is at least 64 px in both directions, for small hands.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "geometry.h"
#include "movie.h"
#include "video.h"
#include "video_decoder.h"

typedef struct _PangoLayout PangoLayout;

namespace abc {

// [SECTION] Soundtrack

// The sound of one playback, pulled by the mixer on its own thread: interleaved stereo 16-bit
// frames at VideoDecoder::audio_rate, scaled by the player's volume (zero while muted).
class Soundtrack {
public:
    // Gives up to `frames` frames of the video's sound from the current sound position; fewer
    // when not decoded yet. Called from the mixer thread.
    using Reader = std::function<std::size_t(std::int16_t* out, std::size_t frames)>;

    explicit Soundtrack(Reader read) : read_(std::move(read)) {}

    // Mixer thread: writes exactly `frames` frames, the sound read scaled by the gain and
    // silence where none was decoded yet. Muted sound is still read, so that it stays in step
    // with the pictures.
    void fill(std::int16_t* out, std::size_t frames);
    // Reads and drops up to `frames` frames: the sound of a playback that plays unheard.
    void skip(std::size_t frames);

    // Main thread. 1 is the sound as recorded, 0 silence.
    void set_gain(double gain);
    double gain() const { return gain_.load(std::memory_order_relaxed); }
    // How many frames the mixer has taken so far.
    std::uint64_t frames_filled() const { return filled_.load(std::memory_order_relaxed); }

private:
    Reader read_;
    std::atomic<float> gain_{1.0f};
    std::atomic<std::uint64_t> filled_{0};
};

// Where soundtracks are heard: a mixer with a few channels kept for them. A playback holds a
// channel only while it plays.
class SoundtrackOutput {
public:
    virtual ~SoundtrackOutput() = default;
    // Starts pulling the soundtrack on a channel of its own (true at once when it already has
    // one); false when every channel is taken or nothing can be heard.
    virtual bool start(Soundtrack& soundtrack) = 0;
    // Stops pulling it and frees its channel. When it returns the mixer no longer reads from it
    // and never will unless started again. Nothing happens when it holds no channel.
    virtual void stop(Soundtrack& soundtrack) = 0;
};

// [SECTION] Skins

// Where each part of a skin lies in the player's own coordinates; parts a skin lacks are empty.
struct VideoSkinLayout {
    Box picture;  // the whole box of the picture; the video is letterboxed inside it
    Box bar;      // the bar beneath the picture
    Box play;     // play/pause: the round button over the picture (its square), the picture, or the bar's
    Box button;   // the round button drawn over the picture (its square); empty for the bars
    Box back, seek, counter, mute, volume;
};
// A full bar narrower than all its parts drops the volume slider first, then the counter, so
// that the seek bar keeps a usable length.
VideoSkinLayout video_skin_layout(const VideoSpec& spec);

// "m:ss", whole seconds rounded down.
std::string format_video_time(double seconds);

// [SECTION] Playback

class VideoPlayer : public VideoPlayback {
public:
    // Without a decoder (the file was missing or undecodable) the player shows its empty box
    // with its skin and plays nothing. Without an output its soundtrack is not heard. With
    // wait_for_pictures each tick waits until its picture is decoded, so that headless runs
    // repeat exactly; otherwise a tick takes the latest decoded picture and never waits.
    VideoPlayer(const VideoSpec& spec, std::unique_ptr<VideoDecoder> decoder, SoundtrackOutput* output,
                bool wait_for_pictures);
    // Takes the soundtrack off the mixer before the decoder and its thread go.
    ~VideoPlayer() override;
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    void advance(double seconds) override;
    bool changed() const override { return changed_; }
    void draw(cairo_t* cr) override;
    bool press(Point local) override;
    bool move(Point local) override;
    bool release(Point local) override;

    // What the player is doing, for tools and checks: the course never reads a player.
    bool has_video() const { return decoder_ != nullptr; }
    bool playing() const override { return playing_; }
    double position() const { return clock_; }
    double duration() const { return duration_; }
    double volume() const { return volume_; }
    bool muted() const { return muted_; }
    // "0:03 / 0:12"
    std::string counter_text() const;
    // The time of the picture shown; negative while there is none.
    double picture_time() const { return picture_ ? picture_->time : -1; }
    const Soundtrack* soundtrack() const { return soundtrack_.get(); }
    // Whether the soundtrack holds a mixer channel now.
    bool heard() const { return heard_; }
    // How many players hold an open video file, with its decoding thread, in the whole program.
    static int open_videos() { return open_videos_.load(); }

private:
    enum class Part { None, Picture, Play, Back, Seek, Mute, Volume, Bar };
    enum class Drag { None, Seek, Volume };

    Part part_at(Point local) const;
    void toggle_play();
    void seek_to(double t);
    void seek_to_x(double x);
    void set_volume_from_x(double x);
    void update_soundtrack();
    void take_picture();
    void draw_picture(cairo_t* cr) const;
    void draw_play_sign(cairo_t* cr, Box box, double size) const;
    void draw_round_button(cairo_t* cr) const;
    void draw_bar(cairo_t* cr);
    void draw_counter(cairo_t* cr);
    // The seek bar follows the clock while playing; the picture is fetched on every tick.
    bool running() const { return playing_ && drag_ != Drag::Seek; }

    static inline std::atomic<int> open_videos_{0};

    VideoSpec spec_;
    VideoSkinLayout layout_;
    // Declared before the soundtrack: the soundtrack's reader uses it, so it goes last.
    std::unique_ptr<VideoDecoder> decoder_;
    std::unique_ptr<Soundtrack> soundtrack_;  // only with a decoder that has sound
    SoundtrackOutput* output_;
    bool wait_for_pictures_;
    double duration_ = 0;

    double clock_ = 0;
    bool playing_ = false;
    const VideoFrame* picture_ = nullptr;  // valid until the next frame_at
    bool heard_ = false;
    double unheard_frames_ = 0;  // sound owed to the clock while unheard, below one frame
    double volume_ = 1;
    bool muted_ = false;

    Part hovered_ = Part::None;
    Drag drag_ = Drag::None;
    bool changed_ = true;

    struct LayoutFree {
        void operator()(PangoLayout* layout) const;
    };
    std::unique_ptr<PangoLayout, LayoutFree> counter_layout_;
    std::string counter_shown_;
};

struct VideoPlayerOptions {
    SoundtrackOutput* soundtracks = nullptr;  // none: the players are not heard
    bool wait_for_pictures = false;           // headless runs that must repeat exactly
};

// Opens players on the video files of an application folder.
class VideoPlayerBackend : public VideoBackend {
public:
    explicit VideoPlayerBackend(std::string application_folder, VideoPlayerOptions options = {});
    // Waits for the decoding module's loading under way, if any.
    ~VideoPlayerBackend() override;
    VideoPlayerBackend(const VideoPlayerBackend&) = delete;
    VideoPlayerBackend& operator=(const VideoPlayerBackend&) = delete;

    std::unique_ptr<VideoPlayback> open(const VideoSpec& spec) override;
    // Loads the video decoding module on a thread of its own, unless it is loaded or being
    // loaded, so that the first player to open finds it ready (or waits only for the rest).
    // Never waits.
    void prepare();

private:
    std::string folder_;
    VideoPlayerOptions options_;
    std::thread preparing_;
    std::atomic<bool> prepared_{true};  // the preparing thread, if any, has finished
};

}  // namespace abc
