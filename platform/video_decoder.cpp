#include "platform/video_decoder.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>

namespace abc {

namespace {

// The decoding module's opener, loaded once; null when the module cannot be loaded. The module
// is found by the program's search path (beside the program) and is never unloaded, as decoders
// and their threads may live until the end.
VideoDecoderOpener module_opener() {
    static std::once_flag loaded;
    static VideoDecoderOpener opener = nullptr;
    std::call_once(loaded, [] {
        void* module = dlopen(video_decoder_module, RTLD_NOW | RTLD_LOCAL);
        if (module) opener = reinterpret_cast<VideoDecoderOpener>(dlsym(module, video_decoder_opener));
        if (!opener) {
            const char* reason = dlerror();
            std::fprintf(stderr, "video: cannot load %s (%s); videos show empty players\n", video_decoder_module,
                         reason ? reason : "no opener");
        }
    });
    return opener;
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path) {
    VideoDecoderOpener opener = module_opener();
    return std::unique_ptr<VideoDecoder>(opener ? opener(path.c_str()) : nullptr);
}

}  // namespace abc
