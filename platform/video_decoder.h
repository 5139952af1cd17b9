// Decoding of one video file for a video player on the stage: pictures ready for cairo, and the
// soundtrack as stereo 16-bit samples for the mixer.
//
// A worker thread decodes ahead of the player's clock into a small queue of pictures (a third of
// a second at most) and a ring of sound (one second), so the main thread only takes what is
// already decoded. The worker waits while the picture queue is full; it never waits for the sound
// to be read: when nobody reads the sound, the oldest sound is dropped and the pictures go on.
//
// The decoding itself is FFmpeg's, in a module of its own (libabc_ffmpeg.so, beside the program)
// that is loaded when a video is opened: a course that shows no video never loads FFmpeg and the
// many libraries it brings, and a course that has closed its videos can let them go again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace abc {

// One decoded picture, ready for cairo_image_surface_create_for_data.
struct VideoFrame {
    int width = 0, height = 0, stride = 0;  // stride in bytes
    std::vector<std::uint8_t> pixels;       // CAIRO_FORMAT_ARGB32: premultiplied native-endian ARGB
    double time = 0;                        // presentation time in seconds from the first picture
};

// Everything but read_audio is called from the main thread.
class VideoDecoder {
public:
    // The soundtrack's layout: interleaved stereo, signed 16-bit.
    static constexpr int audio_rate = 44100;
    static constexpr int audio_channels = 2;
    // How much decoded sound waits for the mixer at most (one second); beyond it the oldest goes.
    static constexpr std::size_t audio_buffer_frames = audio_rate;

    // nullptr when the file is missing, unreadable, not a video or has no decodable video stream,
    // and when the decoding module cannot be loaded.
    static std::unique_ptr<VideoDecoder> open(const std::string& path);
    // Loads the decoding module unless it is loaded; whether it is loaded. Any thread.
    static bool load_module();
    // Unloads the decoding module, and FFmpeg with it, when no decoder made by open is left;
    // the next open loads it again. Whether it was unloaded. Called from the main thread.
    static bool unload_module_if_unused();
    // Whether the decoding module is loaded now.
    static bool module_loaded();
    // Stops and joins the worker thread, frees everything. The mixer must have stopped calling
    // read_audio before.
    virtual ~VideoDecoder() = default;

    VideoDecoder() = default;
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    virtual double duration() const = 0;  // seconds (0 if unknown)
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual double frame_rate() const = 0;  // frames per second (0 if unknown)
    virtual bool has_audio() const = 0;

    // The picture to show at time t: the latest decoded frame whose time <= t (give or take the
    // millisecond to which WebM rounds its timestamps). Never waits for decoding unless wait is
    // true; then it blocks until that frame is decoded or the stream ended. nullptr before the
    // first frame exists. Between seeks t only moves forward. Right after a seek the picture from
    // before it stays until the first one from the new position is decoded, so the player shows
    // no empty box meanwhile. The frame stays valid and unchanged until the next frame_at.
    virtual const VideoFrame* frame_at(double t, bool wait = false) = 0;

    // Decoding restarts from t, picture and sound: queued pictures and sound are dropped.
    virtual void seek(double t) = 0;

    // The soundtrack from the current sound position on (audio_rate, audio_channels); called
    // from the mixer's thread. Returns how many frames were written to out: fewer than asked when
    // they are not decoded yet or at the end, 0 without a soundtrack.
    virtual std::size_t read_audio(std::int16_t* out, std::size_t frames) = 0;

    // Whether t is at or past the end of the last picture. Until the worker has reached the end
    // of the stream, the end is the duration the file states.
    virtual bool at_end(double t) const = 0;
};

// What the decoding module exports: opens a decoder as VideoDecoder::open does, or nullptr.
extern "C" {
using VideoDecoderOpener = VideoDecoder* (*)(const char* path);
inline constexpr const char* video_decoder_module = "libabc_ffmpeg.so";
inline constexpr const char* video_decoder_opener = "abc_open_video_decoder";
}

}  // namespace abc
