// Reads the input as a movie file. Whatever it holds, the reader gives a movie or a fault and
// never crashes; a movie it gives writes out and reads back the same.
#include <cstdlib>

#include "fuzz_input.h"
#include "platform/movie.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    abc::MovieReadResult read = abc::parse_movie(text, "fuzz");
    if (read.movie) {
        const std::string written = abc::serialize_movie(*read.movie);
        abc::MovieReadResult again = abc::parse_movie(written, "fuzz");
        if (!again.movie || abc::serialize_movie(*again.movie) != written) std::abort();
    } else if (read.fault == abc::MovieFault::None || read.reason.empty()) {
        std::abort();  // a failed read always says what failed
    }
    return 0;
}
