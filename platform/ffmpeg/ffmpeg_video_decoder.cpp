// The decoding module: VideoDecoder on FFmpeg, built as libabc_ffmpeg.so and loaded when the
// first video is opened. It exports one function, abc_open_video_decoder.
#include "platform/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

namespace abc {

class FfmpegVideoDecoder final : public VideoDecoder {
public:
    static std::unique_ptr<VideoDecoder> open(const std::string& path);
    ~FfmpegVideoDecoder() override;

    double duration() const override;
    int width() const override;
    int height() const override;
    double frame_rate() const override;
    bool has_audio() const override;
    const VideoFrame* frame_at(double t, bool wait) override;
    void seek(double t) override;
    std::size_t read_audio(std::int16_t* out, std::size_t frames) override;
    bool at_end(double t) const override;

private:
    struct State;
    explicit FfmpegVideoDecoder(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

namespace {

// The worker decodes ahead of the clock by a third of a second at 24 fps at most. When the queue
// is full it waits until the queue is down to the refill level, then decodes in a burst: the
// main thread wakes it once every few ticks, not on every tick (a wake is a system call).
constexpr std::size_t picture_queue_frames = 8;
constexpr std::size_t picture_refill_level = 4;
// Consecutive failed reads or decodes after which the stream counts as ended, so that a damaged
// file ends instead of cycling through its errors.
constexpr int max_consecutive_errors = 64;
// WebM rounds timestamps to the millisecond: a frame due at 1/24 s is stored at 0.042 s. A frame
// counts as due this much before its stored time, so a 24 fps clock meets every frame on its tick.
constexpr double timestamp_slack = 0.001;
constexpr double no_target = -std::numeric_limits<double>::infinity();
// The largest picture shown: a full HD one (the course's are 640 x 360 at most). A damaged file
// may claim pictures of thousands of pixels a side, each of which would take hundreds of MB
// to queue and seconds to draw; such a file, or picture, is taken as undecodable.
constexpr std::int64_t max_picture_pixels = 1920 * 1080;

bool picture_size_ok(int width, int height) {
    return av_image_check_size(width, height, 0, nullptr) >= 0 &&
           std::int64_t{width} * height <= max_picture_pixels;
}

bool due(double frame_time, double t) { return frame_time <= t + timestamp_slack; }

struct FormatCloser {
    void operator()(AVFormatContext* p) const { avformat_close_input(&p); }
};
struct CodecFreer {
    void operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
};
struct FrameFreer {
    void operator()(AVFrame* p) const { av_frame_free(&p); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScalerFreer {
    void operator()(SwsContext* p) const { sws_freeContext(p); }
};
struct ResamplerFreer {
    void operator()(SwrContext* p) const { swr_free(&p); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using ScalerPtr = std::unique_ptr<SwsContext, ScalerFreer>;
using ResamplerPtr = std::unique_ptr<SwrContext, ResamplerFreer>;

CodecPtr open_codec(const AVStream* stream, const AVCodec* codec) {
    if (!codec) return {};
    CodecPtr context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0) return {};
    context->pkt_timebase = stream->time_base;
    context->max_pixels = max_picture_pixels;  // larger pictures are not even decoded
    if (avcodec_open2(context.get(), codec, nullptr) < 0) return {};
    return context;
}

// libswscale keeps the source's alpha as it is; cairo wants every colour scaled by its alpha.
void premultiply(VideoFrame& frame) {
    for (std::size_t i = 0; i + 4 <= frame.pixels.size(); i += 4) {
        std::uint32_t pixel;
        std::memcpy(&pixel, &frame.pixels[i], 4);
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 255) continue;
        auto scaled = [alpha](std::uint32_t colour) { return (colour * alpha + 127) / 255; };
        pixel = alpha << 24 | scaled(pixel >> 16 & 255) << 16 | scaled(pixel >> 8 & 255) << 8 |
                scaled(pixel & 255);
        std::memcpy(&frame.pixels[i], &pixel, 4);
    }
}

// Interleaved stereo sound, bounded: when full, the oldest frames make room for the newest.
class SoundRing {
public:
    static constexpr std::size_t channels = VideoDecoder::audio_channels;

    explicit SoundRing(std::size_t capacity) : samples_(capacity * channels), capacity_(capacity) {}

    void push(const std::int16_t* in, std::size_t frames) {
        if (frames > capacity_) {
            in += (frames - capacity_) * channels;
            frames = capacity_;
        }
        const std::size_t overflow = size_ + frames > capacity_ ? size_ + frames - capacity_ : 0;
        start_ = (start_ + overflow) % capacity_;
        size_ -= overflow;
        const std::size_t end = (start_ + size_) % capacity_;
        const std::size_t first = std::min(frames, capacity_ - end);
        std::copy_n(in, first * channels, samples_.begin() + end * channels);
        std::copy_n(in + first * channels, (frames - first) * channels, samples_.begin());
        size_ += frames;
    }

    std::size_t pop(std::int16_t* out, std::size_t frames) {
        frames = std::min(frames, size_);
        const std::size_t first = std::min(frames, capacity_ - start_);
        std::copy_n(samples_.begin() + start_ * channels, first * channels, out);
        std::copy_n(samples_.begin(), (frames - first) * channels, out + first * channels);
        start_ = (start_ + frames) % capacity_;
        size_ -= frames;
        return frames;
    }

    void clear() { start_ = size_ = 0; }

private:
    std::vector<std::int16_t> samples_;
    std::size_t capacity_;
    std::size_t start_ = 0, size_ = 0;  // in frames
};

}  // namespace

struct FfmpegVideoDecoder::State {
    ~State();
    bool open_file(const std::string& path);

    // The worker thread's side. Each function returning bool gives false when the work in hand
    // was abandoned because a seek or the destructor came.
    void run();
    void read_packet();
    bool decode(AVCodecContext* codec, const AVPacket* packet);
    bool receive_frames(AVCodecContext* codec);
    bool take_picture(AVFrame* decoded);
    bool emit_held();
    bool emit_picture(const AVFrame* decoded, double time);
    bool take_sound(const AVFrame* decoded);
    bool configure_resampler(const AVFrame* decoded);
    void restart_at(double t);
    void finish();
    void note_error() { ++errors; }
    // Keeps a pixel buffer for the worker to fill again. Freeing a picture's memory on the main
    // thread costs it a system call that stops every thread of the process. The spares need no
    // bound: the worker makes a buffer only when none is spare, so at most the queue's capacity
    // and two more (shown, being converted) ever exist.
    void recycle(std::vector<std::uint8_t>&& pixels) { spare_pixels.push_back(std::move(pixels)); }
    double stream_time(const AVFrame* decoded, const AVStream* stream) const {
        return decoded->best_effort_timestamp * av_q2d(stream->time_base) - origin;
    }

    // Set by open_file, then read-only.
    FormatPtr format;
    CodecPtr video_codec, audio_codec;
    int video_index = -1, audio_index = -1;
    double origin = 0;  // the video stream's start, in seconds: time 0 of pictures and sound
    double duration = 0, frame_rate = 0;
    int width = 0, height = 0;

    // The worker's own.
    std::thread worker;
    FramePtr decoded_frame, held_frame;
    PacketPtr packet;
    ScalerPtr scaler;
    ResamplerPtr resampler;
    AVChannelLayout resampler_layout{};
    int resampler_rate = 0, resampler_format = -1;
    std::vector<std::int16_t> converted;
    bool holding = false;  // held_frame holds the latest picture due at picture_target
    double held_time = 0;
    double picture_target = no_target;  // after a seek: pictures due before it are skipped
    double sound_target = 0;   // sound before it is dropped (sound before the first picture too)
    double previous_time = 0;  // for a picture without a timestamp
    double latest_time = -1;   // the latest picture time decoded (-1: none yet)
    int errors = 0;

    // Shared between the threads, under mutex.
    std::mutex mutex;
    std::condition_variable worker_wake;    // room in the queue, a seek, or stop
    std::condition_variable picture_ready;  // a picture queued or the stream ended
    std::deque<VideoFrame> pictures;
    bool waiting_for_room = false;  // the worker waits for the queue to reach the refill level
    std::vector<std::vector<std::uint8_t>> spare_pixels;
    SoundRing sound{audio_buffer_frames};
    bool stop = false;
    bool seek_pending = false;
    double seek_time = 0;
    bool ended = false;
    double end_time = -1;                // the end of the last picture, once the worker has met it
    std::atomic<bool> interrupt{false};  // aborts FFmpeg's reading at stop

    // The main thread's own.
    VideoFrame shown;
    bool has_shown = false;
};

FfmpegVideoDecoder::State::~State() {
    if (worker.joinable()) {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        interrupt = true;
        worker_wake.notify_one();
        worker.join();
    }
    av_channel_layout_uninit(&resampler_layout);
}

bool FfmpegVideoDecoder::State::open_file(const std::string& path) {
    AVFormatContext* opened = avformat_alloc_context();
    if (!opened) return false;
    opened->interrupt_callback.callback = [](void* state) -> int {
        return static_cast<State*>(state)->interrupt.load() ? 1 : 0;
    };
    opened->interrupt_callback.opaque = this;
    if (avformat_open_input(&opened, path.c_str(), nullptr, nullptr) < 0) return false;  // frees it
    format.reset(opened);
    if (avformat_find_stream_info(opened, nullptr) < 0) return false;

    const AVCodec* codec = nullptr;
    video_index = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (video_index < 0) return false;
    const AVStream* video = opened->streams[video_index];
    if (video->disposition & AV_DISPOSITION_ATTACHED_PIC) return false;  // a sound file's cover
    video_codec = open_codec(video, codec);
    if (!video_codec) return false;
    width = video_codec->width;
    height = video_codec->height;
    if (!picture_size_ok(width, height)) return false;

    const AVCodec* sound_codec = nullptr;
    const int sound_index =
        av_find_best_stream(opened, AVMEDIA_TYPE_AUDIO, -1, video_index, &sound_codec, 0);
    if (sound_index >= 0) {
        audio_codec = open_codec(opened->streams[sound_index], sound_codec);
        if (audio_codec) audio_index = sound_index;  // undecodable sound: the pictures play mute
    }
    for (unsigned i = 0; i < opened->nb_streams; ++i) {
        const int index = static_cast<int>(i);
        if (index != video_index && index != audio_index)
            opened->streams[i]->discard = AVDISCARD_ALL;
    }

    if (video->start_time != AV_NOPTS_VALUE) origin = video->start_time * av_q2d(video->time_base);
    if (opened->duration != AV_NOPTS_VALUE && opened->duration > 0)
        duration = static_cast<double>(opened->duration) / AV_TIME_BASE;
    const AVRational rate = av_guess_frame_rate(opened, opened->streams[video_index], nullptr);
    if (rate.num > 0 && rate.den > 0) frame_rate = av_q2d(rate);

    decoded_frame.reset(av_frame_alloc());
    held_frame.reset(av_frame_alloc());
    packet.reset(av_packet_alloc());
    return decoded_frame && held_frame && packet;
}

void FfmpegVideoDecoder::State::run() {
    for (;;) {
        bool restart = false;
        double restart_time = 0;
        {
            std::unique_lock lock(mutex);
            worker_wake.wait(lock, [this] { return stop || seek_pending || !ended; });
            if (stop) return;
            if (seek_pending) {
                seek_pending = false;
                restart = true;
                restart_time = seek_time;
            }
        }
        try {
            if (restart)
                restart_at(restart_time);
            else if (errors >= max_consecutive_errors)
                finish();
            else
                read_packet();
        } catch (const std::exception&) {  // out of memory: end the stream, keep answering
            std::lock_guard lock(mutex);
            if (!seek_pending) ended = true;
            picture_ready.notify_all();
        }
    }
}

// Reads and decodes one packet. The end of the file and a read error alike end the stream, so a
// truncated file plays up to its cut.
void FfmpegVideoDecoder::State::read_packet() {
    const int read = av_read_frame(format.get(), packet.get());
    if (read == AVERROR(EAGAIN)) {
        note_error();
        return;
    }
    if (read < 0) {
        finish();
        return;
    }
    if (packet->stream_index == video_index)
        decode(video_codec.get(), packet.get());
    else if (packet->stream_index == audio_index)
        decode(audio_codec.get(), packet.get());
    av_packet_unref(packet.get());
}

// Sends one packet (nullptr: the end, so the decoder gives out what it still holds) and takes
// every frame the decoder gives back.
bool FfmpegVideoDecoder::State::decode(AVCodecContext* codec, const AVPacket* input) {
    int sent = avcodec_send_packet(codec, input);
    if (sent == AVERROR(EAGAIN)) {  // the decoder wants its output taken first
        if (!receive_frames(codec)) return false;
        sent = avcodec_send_packet(codec, input);
    }
    if (sent < 0 && sent != AVERROR_EOF) note_error();
    return receive_frames(codec);
}

bool FfmpegVideoDecoder::State::receive_frames(AVCodecContext* codec) {
    for (;;) {
        const int received = avcodec_receive_frame(codec, decoded_frame.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
        if (received < 0) {
            note_error();
            return true;
        }
        const bool kept = codec == video_codec.get() ? take_picture(decoded_frame.get())
                                                     : take_sound(decoded_frame.get());
        av_frame_unref(decoded_frame.get());
        if (!kept) return false;
    }
}

// After a seek, decoding starts at the keyframe before the target: of the pictures up to the
// target only the latest is converted and queued, the one to show at the target.
bool FfmpegVideoDecoder::State::take_picture(AVFrame* decoded) {
    const double time = decoded->best_effort_timestamp != AV_NOPTS_VALUE
                            ? stream_time(decoded, format->streams[video_index])
                            : previous_time + (frame_rate > 0 ? 1 / frame_rate : 0);
    previous_time = time;
    latest_time = std::max(latest_time, time);
    errors = 0;
    if (due(time, picture_target)) {
        av_frame_unref(held_frame.get());
        av_frame_move_ref(held_frame.get(), decoded);
        held_time = time;
        holding = true;
        return true;
    }
    picture_target = no_target;
    return emit_held() && emit_picture(decoded, time);
}

bool FfmpegVideoDecoder::State::emit_held() {
    if (!holding) return true;
    holding = false;
    const bool kept = emit_picture(held_frame.get(), held_time);
    av_frame_unref(held_frame.get());
    return kept;
}

// Converts a picture to cairo's layout and queues it, waiting while the queue is full.
bool FfmpegVideoDecoder::State::emit_picture(const AVFrame* decoded, double time) {
    if (!picture_size_ok(decoded->width, decoded->height)) {
        note_error();
        return true;
    }
    const auto source = static_cast<AVPixelFormat>(decoded->format);
    scaler.reset(sws_getCachedContext(scaler.release(), decoded->width, decoded->height, source,
                                      decoded->width, decoded->height, AV_PIX_FMT_RGB32,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) {
        note_error();
        return true;
    }
    VideoFrame frame;
    {
        std::lock_guard lock(mutex);
        if (!spare_pixels.empty()) {
            frame.pixels = std::move(spare_pixels.back());
            spare_pixels.pop_back();
        }
    }
    frame.width = decoded->width;
    frame.height = decoded->height;
    frame.stride = decoded->width * 4;
    frame.time = time;
    frame.pixels.resize(static_cast<std::size_t>(frame.stride) * frame.height);
    std::uint8_t* planes[4] = {frame.pixels.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {frame.stride, 0, 0, 0};
    if (sws_scale(scaler.get(), decoded->data, decoded->linesize, 0, decoded->height, planes,
                  strides) <= 0) {
        note_error();
        return true;
    }
    const AVPixFmtDescriptor* description = av_pix_fmt_desc_get(source);
    if (description && description->flags & AV_PIX_FMT_FLAG_ALPHA) premultiply(frame);

    std::unique_lock lock(mutex);
    if (pictures.size() >= picture_queue_frames) {
        waiting_for_room = true;
        worker_wake.wait(lock, [this] {
            return stop || seek_pending || pictures.size() <= picture_refill_level;
        });
        waiting_for_room = false;
    }
    if (stop || seek_pending) return false;
    pictures.push_back(std::move(frame));
    picture_ready.notify_all();
    return true;
}

// Resamples to stereo 16-bit at audio_rate and adds the sound to the ring; never waits.
bool FfmpegVideoDecoder::State::take_sound(const AVFrame* decoded) {
    if (!configure_resampler(decoded)) {
        note_error();
        return true;
    }
    const int room = swr_get_out_samples(resampler.get(), decoded->nb_samples);
    if (room < 0) {
        note_error();
        return true;
    }
    converted.resize(static_cast<std::size_t>(room) * audio_channels);
    std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(converted.data())};
    const int made =
        swr_convert(resampler.get(), out, room,
                    const_cast<const std::uint8_t**>(decoded->extended_data), decoded->nb_samples);
    if (made < 0) {
        note_error();
        return true;
    }
    errors = 0;
    std::size_t skipped = 0;
    if (sound_target != no_target) {
        if (decoded->best_effort_timestamp != AV_NOPTS_VALUE) {
            const double time = stream_time(decoded, format->streams[audio_index]);
            const double late = std::max(0.0, (sound_target - time) * audio_rate);
            skipped = std::min(static_cast<std::size_t>(std::llround(late)),
                               static_cast<std::size_t>(made));
        }
        if (skipped < static_cast<std::size_t>(made)) sound_target = no_target;
    }

    std::lock_guard lock(mutex);
    if (stop || seek_pending) return false;
    sound.push(converted.data() + skipped * audio_channels,
               static_cast<std::size_t>(made) - skipped);
    return true;
}

// The resampler follows the decoded sound's layout, which may differ from the stream's header
// and may change in the middle of a stream.
bool FfmpegVideoDecoder::State::configure_resampler(const AVFrame* decoded) {
    if (resampler && decoded->sample_rate == resampler_rate &&
        decoded->format == resampler_format &&
        av_channel_layout_compare(&decoded->ch_layout, &resampler_layout) == 0)
        return true;
    resampler.reset();
    av_channel_layout_uninit(&resampler_layout);
    if (decoded->sample_rate <= 0 || decoded->ch_layout.nb_channels <= 0) return false;
    if (av_channel_layout_copy(&resampler_layout, &decoded->ch_layout) < 0) return false;
    resampler_rate = decoded->sample_rate;
    resampler_format = decoded->format;

    AVChannelLayout input{};
    if (decoded->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&input, decoded->ch_layout.nb_channels);
    else if (av_channel_layout_copy(&input, &decoded->ch_layout) < 0)
        return false;
    AVChannelLayout stereo{};
    av_channel_layout_default(&stereo, audio_channels);
    SwrContext* made = nullptr;
    const int set = swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, audio_rate, &input,
                                        static_cast<AVSampleFormat>(decoded->format),
                                        decoded->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&input);
    resampler.reset(made);
    if (set < 0 || swr_init(resampler.get()) < 0) {
        resampler.reset();
        return false;
    }
    return true;
}

// Moves the file to the keyframe at or before t and forgets everything decoded before.
void FfmpegVideoDecoder::State::restart_at(double t) {
    const AVStream* stream = format->streams[video_index];
    const auto timestamp =
        static_cast<std::int64_t>(std::llround((t + origin) / av_q2d(stream->time_base)));
    const int moved =
        avformat_seek_file(format.get(), video_index, std::numeric_limits<std::int64_t>::min(),
                           timestamp, timestamp, 0);
    avcodec_flush_buffers(video_codec.get());
    if (audio_codec) avcodec_flush_buffers(audio_codec.get());
    resampler.reset();  // drops the sound it buffered
    av_frame_unref(held_frame.get());
    holding = false;
    picture_target = t;
    sound_target = t;
    previous_time = t;
    errors = 0;
    if (moved < 0) finish();  // a file that cannot seek ends where it is
}

// The end of the stream: takes what the decoders still hold, then marks the end.
void FfmpegVideoDecoder::State::finish() {
    if (!decode(video_codec.get(), nullptr)) return;
    if (audio_codec && !decode(audio_codec.get(), nullptr)) return;
    if (!emit_held()) return;
    std::lock_guard lock(mutex);
    if (stop || seek_pending) return;
    ended = true;
    end_time = latest_time < 0 ? 0 : latest_time + (frame_rate > 0 ? 1 / frame_rate : 0);
    picture_ready.notify_all();
}

FfmpegVideoDecoder::FfmpegVideoDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}

FfmpegVideoDecoder::~FfmpegVideoDecoder() = default;

std::unique_ptr<VideoDecoder> FfmpegVideoDecoder::open(const std::string& path) {
    // A damaged or missing video shows an empty player and nothing else: FFmpeg's own messages
    // about it would only reach the terminal.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    auto state = std::make_unique<State>();
    if (!state->open_file(path)) return nullptr;
    try {
        state->worker = std::thread(&State::run, state.get());
    } catch (const std::system_error&) {
        return nullptr;
    }
    return std::unique_ptr<VideoDecoder>(new FfmpegVideoDecoder(std::move(state)));
}

double FfmpegVideoDecoder::duration() const { return state_->duration; }
int FfmpegVideoDecoder::width() const { return state_->width; }
int FfmpegVideoDecoder::height() const { return state_->height; }
double FfmpegVideoDecoder::frame_rate() const { return state_->frame_rate; }
bool FfmpegVideoDecoder::has_audio() const { return state_->audio_index >= 0; }

const VideoFrame* FfmpegVideoDecoder::frame_at(double t, bool wait) {
    State& s = *state_;
    std::unique_lock lock(s.mutex);
    bool wake_worker = false;
    for (;;) {
        while (!s.pictures.empty() && due(s.pictures.front().time, t)) {
            if (s.has_shown) s.recycle(std::move(s.shown.pixels));
            s.shown = std::move(s.pictures.front());
            s.pictures.pop_front();
            s.has_shown = true;
        }
        if (s.waiting_for_room && s.pictures.size() <= picture_refill_level) {
            s.waiting_for_room = false;  // one wake is enough
            wake_worker = true;
        }
        // A queued picture not yet due proves that the shown one is the latest due at t.
        if (!wait || !s.pictures.empty() || s.ended) break;
        if (wake_worker) s.worker_wake.notify_one();
        wake_worker = false;
        s.picture_ready.wait(lock);
    }
    lock.unlock();
    if (wake_worker) s.worker_wake.notify_one();
    return s.has_shown ? &s.shown : nullptr;
}

void FfmpegVideoDecoder::seek(double t) {
    State& s = *state_;
    {
        std::lock_guard lock(s.mutex);
        s.seek_pending = true;
        s.seek_time = std::max(0.0, t);
        for (VideoFrame& frame : s.pictures) s.recycle(std::move(frame.pixels));
        s.pictures.clear();
        s.sound.clear();
        s.ended = false;
    }
    s.worker_wake.notify_one();
}

std::size_t FfmpegVideoDecoder::read_audio(std::int16_t* out, std::size_t frames) {
    std::lock_guard lock(state_->mutex);
    return state_->sound.pop(out, frames);
}

bool FfmpegVideoDecoder::at_end(double t) const {
    const State& s = *state_;
    std::lock_guard lock(state_->mutex);
    if (s.end_time >= 0) return t + timestamp_slack >= s.end_time;
    return s.duration > 0 && t + timestamp_slack >= s.duration;
}

}  // namespace abc

// The module's one export, found by name when the module is loaded.
extern "C" __attribute__((visibility("default"))) abc::VideoDecoder* abc_open_video_decoder(const char* path) {
    if (!path) return nullptr;
    try {
        return abc::FfmpegVideoDecoder::open(path).release();
    } catch (...) {  // nothing is thrown across the module's edge
        return nullptr;
    }
}
