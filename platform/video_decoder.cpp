#include "platform/video_decoder.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace abc {

namespace {

namespace fs = std::filesystem;

// The decoding module: loaded when a video opens, and let go again (with FFmpeg and the many
// libraries it brings, some 20 MB of resident pages) once no decoder is left and the course
// rests, so that a course resting where no video plays holds none of it. It is looked for beside
// the running program, then in the build's own folder, where the tests and tools of a build (in
// their subfolders) find it. Always by its whole path: a search path would not do, as the
// sanitizers' own dlopen takes the place of the caller whose search path counts.
class DecodingModule {
public:
    static DecodingModule& instance() {
        static DecodingModule module;
        return module;
    }

    // The opener, loading the module first if it is not loaded; null when it cannot be loaded
    // (said once). A caller that gets an opener holds a use of the module until it calls
    // end_use().
    VideoDecoderOpener begin_use() {
        std::lock_guard lock(mutex_);
        load();  // or waits for a loading under way elsewhere
        if (opener_) ++uses_;
        return opener_;
    }
    void end_use() {
        std::lock_guard lock(mutex_);
        --uses_;
    }

    bool load_now() {
        std::lock_guard lock(mutex_);
        load();
        return handle_ != nullptr;
    }

    bool unload_if_unused() {
        std::lock_guard lock(mutex_);
        if (!handle_ || uses_ > 0) return false;
        opener_ = nullptr;
        dlclose(handle_);
        handle_ = nullptr;
        return true;
    }

    bool loaded() {
        std::lock_guard lock(mutex_);
        return handle_ != nullptr;
    }

private:
    // Unless it is loaded, or could not be: with the lock held.
    void load() {
        if (handle_ || failed_) return;
        std::vector<fs::path> places;
        std::error_code error;
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        if (!error) places.push_back(program.parent_path());
#ifdef ABC_BUILD_FOLDER
        places.push_back(ABC_BUILD_FOLDER);
#endif
        std::string reason = "not found";
        for (const fs::path& place : places) {
            const fs::path module_file = place / video_decoder_module;
            if (!fs::is_regular_file(module_file, error)) continue;
            void* module = dlopen(module_file.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!module) {
                const char* failure = dlerror();
                reason = failure ? failure : "cannot load";
                continue;
            }
            opener_ = reinterpret_cast<VideoDecoderOpener>(dlsym(module, video_decoder_opener));
            if (opener_) {
                handle_ = module;
                keep_what_cannot_go();
                return;
            }
            reason = "no opener";
            dlclose(module);
        }
        // Not tried again: every video of the run would otherwise search and fail anew.
        failed_ = true;
        std::fprintf(stderr, "video: cannot load %s (%s); videos show empty players\n", video_decoder_module,
                     reason.c_str());
    }

    // Of the libraries that come with FFmpeg, these allocate when loaded what they never free
    // (libgcrypt, the OpenMP runtime, pixman's tables): unloaded, each load would lose that
    // anew. They stay once loaded. The program has pixman from cairo anyway; a test or tool
    // that draws nothing gets it from FFmpeg.
    static void keep_what_cannot_go() {
        for (const char* name : {"libgcrypt.so.20", "libgomp.so.1", "libpixman-1.so.0"}) {
            if (void* kept = dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(kept);
        }
    }

    std::mutex mutex_;
    void* handle_ = nullptr;
    VideoDecoderOpener opener_ = nullptr;
    int uses_ = 0;  // decoders alive, and openings under way
    bool failed_ = false;
};

// A decoder made by the module, holding the module loaded until it is gone: its code, and the
// code of its thread, live in the module.
class ModuleDecoder final : public VideoDecoder {
public:
    explicit ModuleDecoder(VideoDecoder* decoder) : decoder_(decoder) {}
    ~ModuleDecoder() override {
        delete decoder_;  // joins the decoding thread
        DecodingModule::instance().end_use();
    }

    double duration() const override { return decoder_->duration(); }
    int width() const override { return decoder_->width(); }
    int height() const override { return decoder_->height(); }
    double frame_rate() const override { return decoder_->frame_rate(); }
    bool has_audio() const override { return decoder_->has_audio(); }
    const VideoFrame* frame_at(double t, bool wait) override { return decoder_->frame_at(t, wait); }
    void seek(double t) override { decoder_->seek(t); }
    std::size_t read_audio(std::int16_t* out, std::size_t frames) override {
        return decoder_->read_audio(out, frames);
    }
    bool at_end(double t) const override { return decoder_->at_end(t); }

private:
    VideoDecoder* decoder_;
};

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path) {
    DecodingModule& module = DecodingModule::instance();
    VideoDecoderOpener opener = module.begin_use();
    if (!opener) return nullptr;
    VideoDecoder* decoder = opener(path.c_str());
    if (!decoder) {
        module.end_use();
        return nullptr;
    }
    try {
        return std::make_unique<ModuleDecoder>(decoder);
    } catch (...) {
        delete decoder;
        module.end_use();
        throw;
    }
}

bool VideoDecoder::load_module() { return DecodingModule::instance().load_now(); }

bool VideoDecoder::unload_module_if_unused() { return DecodingModule::instance().unload_if_unused(); }

bool VideoDecoder::module_loaded() { return DecodingModule::instance().loaded(); }

}  // namespace abc
