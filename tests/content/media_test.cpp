// The media of the built application folder: every sound resource the course requests exists
// and decodes to a real sound, every video file that a movie file names exists and decodes, and the
// videos of words and faces each open on a picture of their own.
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "activities/sound_cards/sound_resources.h"
#include "platform/movie_loader.h"
#include "platform/video_decoder.h"

namespace abc::test {
namespace {

namespace fs = std::filesystem;

// Decodes the first audio stream of a file to its end; the seconds of sound it holds, or a
// negative number when the file cannot be decoded.
double decoded_seconds(const std::string& path) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return -1;
    double seconds = -1;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int stream = -1;
    if (avformat_find_stream_info(format, nullptr) >= 0)
        stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (stream >= 0) {
        const AVCodec* decoder = avcodec_find_decoder(format->streams[stream]->codecpar->codec_id);
        codec = decoder ? avcodec_alloc_context3(decoder) : nullptr;
        if (codec && avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) >= 0 &&
            avcodec_open2(codec, decoder, nullptr) >= 0) {
            long long samples = 0;
            auto drain = [&] {
                while (avcodec_receive_frame(codec, frame) >= 0) samples += frame->nb_samples;
            };
            while (av_read_frame(format, packet) >= 0) {
                if (packet->stream_index == stream && avcodec_send_packet(codec, packet) >= 0) drain();
                av_packet_unref(packet);
            }
            avcodec_send_packet(codec, nullptr);
            drain();
            if (codec->sample_rate > 0) seconds = double(samples) / codec->sample_rate;
        }
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return seconds;
}

TEST(CourseMedia, EverySoundResourceExistsAndHoldsASound) {
    std::set<std::string> expected;
    for (const auto& sound : sound_cards::sound_names()) {
        if (sound.name.empty()) continue;  // names no file
        std::string path = std::string(ABC_APP_FOLDER) + "/" + sound_cards::sound_path(sound.name);
        expected.insert(fs::path(path).filename().string());
        double seconds = decoded_seconds(path);
        EXPECT_GE(seconds, 0.2) << path;
    }
    EXPECT_EQ(expected.size(), 162u);
    std::set<std::string> shipped;
    for (const auto& entry : fs::directory_iterator(std::string(ABC_APP_FOLDER) + "/snd"))
        shipped.insert(entry.path().filename().string());
    EXPECT_EQ(shipped, expected);
    EXPECT_FALSE(fs::exists(std::string(ABC_APP_FOLDER) + "/snd/.mp3"));
}

TEST(CourseMedia, EveryVideoThatAMovieNamesExistsAndDecodes) {
    std::set<std::string> videos;
    int movies = 0;
    for (const auto& entry : fs::directory_iterator(ABC_APP_FOLDER)) {
        std::string file = entry.path().filename().string();
        const std::string extension = movie_file_name("");
        if (file.size() <= extension.size() || file.compare(file.size() - extension.size(), extension.size(), extension))
            continue;
        MovieReadResult read = read_movie_file(ABC_APP_FOLDER, file, file.substr(0, file.size() - extension.size()));
        ASSERT_TRUE(read.movie) << file << ": " << read.message();
        ++movies;
        for (const auto& [id, symbol] : read.movie->symbols)
            if (symbol.kind == SymbolKind::Video) videos.insert(symbol.video.file);
    }
    EXPECT_GE(movies, 69);  // the main movie, 60 lessons and the media movies
    ASSERT_FALSE(videos.empty());
    for (const std::string& video : videos) {
        auto decoder = VideoDecoder::open(std::string(ABC_APP_FOLDER) + "/" + video);
        ASSERT_NE(decoder, nullptr) << video;
        EXPECT_GT(decoder->duration(), 0.9) << video;
        EXPECT_NE(decoder->frame_at(0, true), nullptr) << video;
    }
}

// A video's first picture in blocks of 8 by 8 pixels, each block's mean of every colour channel.
std::vector<double> first_picture_blocks(const std::string& path) {
    auto decoder = VideoDecoder::open(path);
    const VideoFrame* frame = decoder ? decoder->frame_at(0, true) : nullptr;
    if (!frame) return {};
    constexpr int block = 8;
    int columns = frame->width / block, rows = frame->height / block;
    std::vector<double> blocks(static_cast<std::size_t>(columns * rows * 4));
    for (int y = 0; y < rows * block; ++y)
        for (int x = 0; x < columns * block; ++x)
            for (int c = 0; c < 4; ++c)
                blocks[static_cast<std::size_t>(((y / block) * columns + x / block) * 4 + c)] +=
                    frame->pixels[static_cast<std::size_t>(y * frame->stride + x * 4 + c)] / double(block * block);
    return blocks;
}

// A player that waits shows its video's first picture, so that picture must already show what
// the video says: every word video, the happy and the sad face and the goodbye open on a picture
// of their own, not on the empty meadow that all of them are drawn over.
TEST(CourseMedia, VideosOfWordsAndFacesOpenOnTheirOwnPicture) {
    std::vector<std::string> names = {"happy", "sad", "goodbye"};
    for (const auto& entry : fs::directory_iterator(std::string(ABC_APP_FOLDER) + "/video")) {
        std::string name = entry.path().stem().string();
        if (name.rfind("word_", 0) == 0) names.push_back(name);
    }
    EXPECT_EQ(names.size(), 100u);
    std::vector<std::vector<double>> pictures;
    for (const std::string& name : names) {
        pictures.push_back(first_picture_blocks(std::string(ABC_APP_FOLDER) + "/video/" + name + ".webm"));
        EXPECT_FALSE(pictures.back().empty()) << name;
    }
    // Pairs whose pictures differ nowhere by more than 8 of 255 in a block: the same picture, give
    // or take what encoding changes.
    std::vector<std::string> same;
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (pictures[i].size() != pictures[j].size()) continue;
            double most = 0;
            for (std::size_t k = 0; k < pictures[i].size(); ++k)
                most = std::max(most, std::abs(pictures[i][k] - pictures[j][k]));
            if (most < 8) same.push_back(names[i] + " and " + names[j]);
        }
    std::string listed;
    for (std::size_t i = 0; i < same.size() && i < 10; ++i) listed += "\n  " + same[i];
    EXPECT_TRUE(same.empty()) << same.size() << " pairs open on the same picture, among them:" << listed;
}

}  // namespace
}  // namespace abc::test
