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

// The decoding module's opener, loaded once; null when the module cannot be loaded. It is looked
// for beside the running program, then in the build's own folder, where the tests and tools of a
// build (in its subfolders) find it. Always by its whole path: a search path would not do, as the
// sanitizers' own dlopen takes the place of the caller whose search path counts. The module is
// never unloaded, as decoders and their threads may live until the end.
VideoDecoderOpener module_opener() {
    static std::once_flag loaded;
    static VideoDecoderOpener opener = nullptr;
    std::call_once(loaded, [] {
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
            if (module) opener = reinterpret_cast<VideoDecoderOpener>(dlsym(module, video_decoder_opener));
            if (opener) return;
            const char* failure = dlerror();
            reason = failure ? failure : "no opener";
        }
        std::fprintf(stderr, "video: cannot load %s (%s); videos show empty players\n", video_decoder_module,
                     reason.c_str());
    });
    return opener;
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path) {
    VideoDecoderOpener opener = module_opener();
    return std::unique_ptr<VideoDecoder>(opener ? opener(path.c_str()) : nullptr);
}

}  // namespace abc
