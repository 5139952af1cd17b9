// The video decoder on the small videos of tests/data (made by make_test_videos.sh). Each
// picture there tells its frame number: band i of eight vertical bands in the top 200 rows is
// white when bit i is set, black otherwise; the bottom 40 rows are red.
#include "platform/video_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace abc {
namespace {

constexpr double tick = 1.0 / 24;  // the player's clock step
constexpr int last_frame = 47;     // test_video*.webm hold frames 0..47

std::string data_file(const std::string& name) { return std::string(ABC_TEST_DATA) + "/" + name; }

struct Colour {
    int a, r, g, b;
};

Colour pixel(const VideoFrame& frame, int x, int y) {
    std::uint32_t argb;
    std::memcpy(&argb, &frame.pixels[static_cast<std::size_t>(y) * frame.stride + x * 4], 4);
    return {static_cast<int>(argb >> 24), static_cast<int>(argb >> 16 & 255),
            static_cast<int>(argb >> 8 & 255), static_cast<int>(argb & 255)};
}

// The frame number the picture shows, or -1 when a band is neither clearly white nor black.
int frame_number(const VideoFrame& frame) {
    int number = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const Colour c = pixel(frame, frame.width * (2 * bit + 1) / 16, frame.height * 100 / 240);
        const int grey = (c.r + c.g + c.b) / 3;
        if (grey > 200)
            number |= 1 << bit;
        else if (grey > 55)
            return -1;
    }
    return number;
}

// The number shown at t, waiting for it; -1 without a picture.
int number_at(VideoDecoder& decoder, double t) {
    const VideoFrame* frame = decoder.frame_at(t, true);
    return frame ? frame_number(*frame) : -1;
}

struct Sound {
    std::vector<std::int16_t> samples;  // interleaved stereo
    std::size_t frames() const { return samples.size() / 2; }
};

// Everything the decoder has decoded and not yet given out.
Sound read_all_sound(VideoDecoder& decoder) {
    Sound sound;
    std::int16_t chunk[1024 * 2];
    for (std::size_t got; (got = decoder.read_audio(chunk, 1024)) > 0;)
        sound.samples.insert(sound.samples.end(), chunk, chunk + got * 2);
    return sound;
}

// Zero crossings per second of the left channel.
double crossing_rate(const Sound& sound) {
    int crossings = 0;
    for (std::size_t i = 1; i < sound.frames(); ++i)
        if ((sound.samples[2 * i - 2] < 0) != (sound.samples[2 * i] < 0)) ++crossings;
    return crossings / (static_cast<double>(sound.frames()) / VideoDecoder::audio_rate);
}

void expect_tone(const Sound& sound) {
    ASSERT_GT(sound.frames(), 0u);
    int peak = 0;
    bool channels_equal = true;
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(sound.samples[2 * i])));
        channels_equal = channels_equal && sound.samples[2 * i] == sound.samples[2 * i + 1];
    }
    EXPECT_GT(peak, 1000) << "the tone is missing";
    EXPECT_TRUE(channels_equal) << "the mono tone belongs on both channels";
    EXPECT_NEAR(crossing_rate(sound), 2 * 440.0, 2 * 440.0 * 0.05) << "not a 440 Hz tone";
}

// --- Pictures, on both test videos ---------------------------------------------------------------

struct VideoFile {
    const char* name;
    bool has_audio;
};

class VideoPictures : public testing::TestWithParam<VideoFile> {
protected:
    void SetUp() override {
        decoder = VideoDecoder::open(data_file(GetParam().name));
        ASSERT_NE(decoder, nullptr);
    }
    std::unique_ptr<VideoDecoder> decoder;
};

TEST_P(VideoPictures, DescribesTheFile) {
    EXPECT_EQ(decoder->width(), 320);
    EXPECT_EQ(decoder->height(), 240);
    EXPECT_NEAR(decoder->frame_rate(), 24.0, 1e-6);
    EXPECT_NEAR(decoder->duration(), 2.0, 0.01);
    EXPECT_EQ(decoder->has_audio(), GetParam().has_audio);
}

TEST_P(VideoPictures, PictureFollowsTheClock) {
    double t = 0;
    for (int i = 0; i <= last_frame; ++i, t += tick) {
        const VideoFrame* frame = decoder->frame_at(t, true);
        ASSERT_NE(frame, nullptr) << "at " << t;
        ASSERT_EQ(frame->width, 320);
        ASSERT_EQ(frame->height, 240);
        ASSERT_EQ(frame->stride, 320 * 4);
        ASSERT_EQ(frame->pixels.size(), 320u * 4 * 240);
        EXPECT_EQ(frame_number(*frame), i) << "at " << t;
        EXPECT_NEAR(frame->time, i * tick, 0.001);
        EXPECT_FALSE(decoder->at_end(t)) << "at " << t;
    }
    EXPECT_TRUE(decoder->at_end(t)) << "at " << t;
}

TEST_P(VideoPictures, ColoursArriveInCairoLayout) {
    const VideoFrame* frame = decoder->frame_at(0, true);
    ASSERT_NE(frame, nullptr);
    const Colour red = pixel(*frame, 160, 220);
    EXPECT_EQ(red.a, 255);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 60);
    EXPECT_LT(red.b, 60);
}

TEST_P(VideoPictures, SeekMovesThePicture) {
    ASSERT_EQ(number_at(*decoder, 1.0), 24);
    struct Seek {
        double to;
        int shows;
    };
    // In order on one decoder: back, forward between keyframes (every 12 frames), past the end.
    const Seek seeks[] = {{0.0, 0},   {1.3, 31}, {0.5, 12}, {1.0, 24},
                          {1.99, 47}, {0.1, 2},  {5.0, 47}};
    for (const Seek& seek : seeks) {
        decoder->seek(seek.to);
        EXPECT_EQ(number_at(*decoder, seek.to), seek.shows) << "after a seek to " << seek.to;
        const int later = std::min(seek.shows + 3, last_frame);
        EXPECT_EQ(number_at(*decoder, seek.to + 3 * tick), later) << "after a seek to " << seek.to;
    }
    EXPECT_TRUE(decoder->at_end(2.0));
}

TEST_P(VideoPictures, ThePictureBeforeASeekStaysUntilTheNextIsDecoded) {
    ASSERT_EQ(number_at(*decoder, 1.0), 24);
    decoder->seek(0.0);
    const VideoFrame* frame = decoder->frame_at(0.0);
    ASSERT_NE(frame, nullptr) << "an empty box after a seek";
    const int shown = frame_number(*frame);
    EXPECT_TRUE(shown == 24 || shown == 0) << shown;
    EXPECT_EQ(number_at(*decoder, 0.0), 0);
}

TEST_P(VideoPictures, WithoutWaitingNoPictureComesEarly) {
    for (double t = 0; t < 2; t += tick / 3) {
        const VideoFrame* frame = decoder->frame_at(t);
        if (frame) {
            EXPECT_LE(frame->time, t + 0.001);
        }
    }
    EXPECT_EQ(number_at(*decoder, 2.0), last_frame);
}

INSTANTIATE_TEST_SUITE_P(Files, VideoPictures,
                         testing::Values(VideoFile{"test_video.webm", true},
                                         VideoFile{"test_video_silent.webm", false}),
                         [](const auto& info) {
                             return info.param.has_audio ? std::string("Vp8WithSound")
                                                         : std::string("Vp9Silent");
                         });

TEST(VideoPicturesWithAlpha, ArePremultiplied) {
    auto decoder = VideoDecoder::open(data_file("alpha_video.mkv"));
    ASSERT_NE(decoder, nullptr);
    const VideoFrame* frame = decoder->frame_at(0, true);
    ASSERT_NE(frame, nullptr);
    const Colour c = pixel(*frame, 32, 24);  // white at half opacity
    EXPECT_NEAR(c.a, 128, 3);
    EXPECT_NEAR(c.r, c.a, 2);
    EXPECT_NEAR(c.g, c.a, 2);
    EXPECT_NEAR(c.b, c.a, 2);
}

// --- Sound ---------------------------------------------------------------------------------------

struct SoundCase {
    const char* name;
    double played;               // the pictures played this far, the sound left unread
    std::optional<double> seek;  // then a seek there, or none
    double start() const { return seek.value_or(0.0); }
};

class VideoSound : public testing::TestWithParam<SoundCase> {
protected:
    void SetUp() override {
        decoder = VideoDecoder::open(data_file("test_video.webm"));
        ASSERT_NE(decoder, nullptr);
        ASSERT_TRUE(decoder->has_audio());
        if (GetParam().played > 0) number_at(*decoder, GetParam().played);
        if (GetParam().seek) decoder->seek(*GetParam().seek);
    }
    std::unique_ptr<VideoDecoder> decoder;
};

TEST_P(VideoSound, IsTheToneFromThePosition) {
    // Decoding the pictures a quarter second on decodes the sound that lies before them.
    number_at(*decoder, GetParam().start() + 0.25);
    std::vector<std::int16_t> samples(8820 * 2);  // 0.2 s
    ASSERT_EQ(decoder->read_audio(samples.data(), 8820), 8820u);
    expect_tone({samples});
}

TEST_P(VideoSound, RunsFromThePositionToTheEnd) {
    ASSERT_EQ(number_at(*decoder, 2.0), last_frame);
    ASSERT_TRUE(decoder->at_end(2.0));
    const Sound rest = read_all_sound(*decoder);
    // Nobody read the sound meanwhile: what is left is the end, at most one buffer of it.
    const double expected = std::min((2.0 - GetParam().start()) * VideoDecoder::audio_rate,
                                     static_cast<double>(VideoDecoder::audio_buffer_frames));
    EXPECT_NEAR(static_cast<double>(rest.frames()), expected, 0.03 * VideoDecoder::audio_rate);
    expect_tone(rest);
    EXPECT_EQ(read_all_sound(*decoder).frames(), 0u) << "sound after the end";
}

INSTANTIATE_TEST_SUITE_P(Positions, VideoSound,
                         testing::Values(SoundCase{"AfterOpen", 0.0, std::nullopt},
                                         SoundCase{"AfterSeekForwardToAKeyframe", 0.5, 1.5},
                                         SoundCase{"AfterSeekBetweenKeyframes", 0.5, 1.3},
                                         SoundCase{"AfterSeekBack", 1.9, 1.25},
                                         SoundCase{"AfterSeekBackToTheStart", 1.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VideoSoundSilent, GivesNoSound) {
    auto decoder = VideoDecoder::open(data_file("test_video_silent.webm"));
    ASSERT_NE(decoder, nullptr);
    EXPECT_FALSE(decoder->has_audio());
    ASSERT_EQ(number_at(*decoder, 1.0), 24);
    std::int16_t samples[64 * 2];
    EXPECT_EQ(decoder->read_audio(samples, 64), 0u);
}

// The mixer pulls sound on its own thread while the main thread plays and seeks.
TEST(VideoSoundMixerThread, PullsSoundWhileThePicturesPlayAndSeek) {
    auto decoder = VideoDecoder::open(data_file("test_video.webm"));
    ASSERT_NE(decoder, nullptr);
    std::atomic<bool> playing{true};
    std::atomic<std::size_t> loud{0};
    std::thread mixer([&] {
        std::int16_t chunk[512 * 2];
        while (playing) {
            const std::size_t got = decoder->read_audio(chunk, 512);
            for (std::size_t i = 0; i < got * 2; ++i) loud += std::abs(chunk[i]) > 1000;
            std::this_thread::yield();
        }
    });
    for (double start : {0.0, 1.2, 0.4, 1.7}) {
        decoder->seek(start);
        for (int i = 0; i < 8; ++i) {
            const int expected =
                std::min(static_cast<int>(std::floor(start * 24 + 1e-9)) + i, last_frame);
            EXPECT_EQ(number_at(*decoder, start + i * tick), expected) << "from " << start;
        }
    }
    number_at(*decoder, 2.0);
    // The sound after the last seek stays buffered until the mixer has read it; on a busy
    // machine its thread may only get there now.
    for (int wait = 0; wait < 500 && loud == 0; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    playing = false;
    mixer.join();
    EXPECT_GT(loud.load(), 0u);
}

// --- Bad and damaged files -----------------------------------------------------------------------

struct BadFile {
    const char* name;
    std::string path;
};

class VideoBadFiles : public testing::TestWithParam<BadFile> {};

TEST_P(VideoBadFiles, DoNotOpen) { EXPECT_EQ(VideoDecoder::open(GetParam().path), nullptr); }

INSTANTIATE_TEST_SUITE_P(Files, VideoBadFiles,
                         testing::Values(BadFile{"Missing", data_file("no_such_video.webm")},
                                         BadFile{"Text", data_file("not_a_video.webm")},
                                         BadFile{"Folder", data_file("")},
                                         BadFile{"PicturesLargerThanFullHd", data_file("huge_picture.webm")}),
                         [](const auto& info) { return std::string(info.param.name); });

// Plays a decoder's whole clock and a little beyond, waiting for every picture, and checks what
// any file must give: pictures never from the future, the end met, no sound after it.
void play_through(VideoDecoder& decoder) {
    const int ticks = 60;  // 2.5 s
    for (int i = 0; i <= ticks; ++i) {
        const double t = i * tick;
        const VideoFrame* frame = decoder.frame_at(t, true);
        if (frame) {
            EXPECT_LE(frame->time, t + 0.001);
            EXPECT_EQ(frame->pixels.size(),
                      static_cast<std::size_t>(frame->stride) * frame->height);
        }
    }
    EXPECT_TRUE(decoder.at_end(ticks * tick));
    read_all_sound(decoder);
    decoder.seek(0.5);
    decoder.frame_at(0.6, true);
}

TEST(VideoTruncated, PlaysUpToTheCut) {
    auto decoder = VideoDecoder::open(data_file("truncated.webm"));
    ASSERT_NE(decoder, nullptr) << "the start of a cut file is still a video";
    int last = -1;
    for (int i = 0; i <= last_frame; ++i) {
        const int shown = number_at(*decoder, i * tick);
        if (shown == i)
            last = i;
        else
            EXPECT_EQ(shown, last) << "at frame " << i << ": after the cut the last picture stays";
    }
    EXPECT_GE(last, 12) << "frames before the cut are lost";
    EXPECT_LT(last, last_frame);
    EXPECT_TRUE(decoder->at_end((last + 1) * tick));
    EXPECT_FALSE(decoder->at_end(last * tick));
    expect_tone(read_all_sound(*decoder));

    decoder->seek(0.25);
    EXPECT_EQ(number_at(*decoder, 0.25), 6);
    decoder->seek(1.8);  // past the cut
    EXPECT_EQ(number_at(*decoder, 1.8), last);
    EXPECT_TRUE(decoder->at_end(1.8));
}

// Copies of test_video.webm damaged in different ways, written to a temporary folder.
class VideoDamaged : public testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(data_file("test_video.webm"), std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_GT(original.size(), 4000u);
        folder = std::filesystem::temp_directory_path() /
                 ("abc_video_decoder_test_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string write(const std::string& name, const std::vector<char>& bytes) {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::vector<char> original;
    std::filesystem::path folder;
};

TEST_F(VideoDamaged, PlayCleanlyOrDoNotOpen) {
    const std::size_t size = original.size();
    std::mt19937 random(7);
    // A copy with the bytes from `from` to `to`, every `step`th one, replaced (by 0 or noise).
    auto damaged = [&](std::size_t from, std::size_t to, std::size_t step, bool noise) {
        std::vector<char> bytes = original;
        for (std::size_t i = from; i < to; i += step)
            bytes[i] = noise ? static_cast<char>(random()) : 0;
        return bytes;
    };
    struct Damage {
        const char* name;
        std::vector<char> bytes;
    };
    const Damage damages[] = {
        {"noise_in_the_middle", damaged(size * 2 / 5, size * 3 / 5, 1, true)},
        {"noise_after_the_header", damaged(300, size, 1, true)},
        {"zeros_in_the_middle", damaged(size / 3, size / 2, 1, false)},
        {"scattered_bytes", damaged(500, size, 97, true)},
        {"only_the_header", std::vector<char>(original.begin(), original.begin() + 200)},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        auto decoder = VideoDecoder::open(write(std::string(damage.name) + ".webm", damage.bytes));
        if (decoder) play_through(*decoder);
    }
    EXPECT_EQ(VideoDecoder::open(write("empty.webm", {})), nullptr);
}

// --- Lifetime ------------------------------------------------------------------------------------

struct Moment {
    const char* name;
    void (*before_destruction)(VideoDecoder&);
};

class VideoDestruction : public testing::TestWithParam<Moment> {};

// The destructor returns (and the sanitizers stay quiet) whatever the worker is doing: decoding,
// waiting on a full queue, seeking, waiting at the end. Repeated to meet the worker at different
// points of its work.
TEST_P(VideoDestruction, IsCleanAt) {
    for (int round = 0; round < 20; ++round) {
        auto decoder = VideoDecoder::open(data_file("test_video.webm"));
        ASSERT_NE(decoder, nullptr);
        GetParam().before_destruction(*decoder);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, VideoDestruction,
    testing::Values(Moment{"RightAfterOpen", [](VideoDecoder&) {}},
                    Moment{"WhileDecodingAhead", [](VideoDecoder& d) { d.frame_at(0.0); }},
                    Moment{"WithAFullQueue", [](VideoDecoder& d) { d.frame_at(0.0, true); }},
                    Moment{"RightAfterASeek", [](VideoDecoder& d) { d.seek(1.2); }},
                    Moment{"AtTheEnd", [](VideoDecoder& d) { d.frame_at(2.0, true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The decoding module -------------------------------------------------------------------------

// Whether a library whose file name holds `name` is mapped into this process.
bool library_mapped(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(name) != std::string::npos) return true;
    return false;
}

// FFmpeg goes only once no decoder is left, and comes back with the next video, which plays
// picture and sound as the first did.
TEST(VideoDecodingModule, GoesWhenNoDecoderIsLeftAndComesBackForTheNext) {
    auto first = VideoDecoder::open(data_file("test_video.webm"));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(number_at(*first, 0.5), 12);
    EXPECT_FALSE(VideoDecoder::unload_module_if_unused());
    EXPECT_TRUE(VideoDecoder::module_loaded());
    EXPECT_EQ(number_at(*first, 1.0), 24) << "the decoder alive still decodes";
    // A file that does not open holds nothing of the module.
    EXPECT_EQ(VideoDecoder::open(data_file("no_such_video.webm")), nullptr);
    first.reset();

    EXPECT_TRUE(VideoDecoder::unload_module_if_unused());
    EXPECT_FALSE(VideoDecoder::module_loaded());
    EXPECT_FALSE(library_mapped("libavcodec.so")) << "FFmpeg stays mapped";
    EXPECT_FALSE(library_mapped(video_decoder_module));
    EXPECT_FALSE(VideoDecoder::unload_module_if_unused()) << "nothing left to unload";

    for (int round = 0; round < 2; ++round) {
        auto again = VideoDecoder::open(data_file("test_video.webm"));
        ASSERT_NE(again, nullptr) << "round " << round;
        EXPECT_TRUE(VideoDecoder::module_loaded());
        EXPECT_EQ(number_at(*again, 1.0), 24);
        again->seek(1.2);
        ASSERT_EQ(number_at(*again, 1.2), 28);
        expect_tone(read_all_sound(*again));
        again.reset();
        EXPECT_TRUE(VideoDecoder::unload_module_if_unused());
    }
}

}  // namespace
}  // namespace abc
