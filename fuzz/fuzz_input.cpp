/*
 * Makes a temporary folder on first use and writes files under it; an empty path means the folder
 * could not be made, and writes then return false.
 */
#include "fuzz_input.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace abc::fuzz {

namespace {

struct Scratch {
    std::string path;
    Scratch() {
        // mkdtemp overwrites the trailing Xs in place, so the pattern must be a mutable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "abc-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::string& scratch_folder() {
    static const Scratch scratch;
    return scratch.path;
}

bool write_scratch(const std::string& relative, std::string_view contents) {
    if (scratch_folder().empty()) return false;
    const std::filesystem::path file = std::filesystem::path(scratch_folder()) / relative;
    std::error_code ignored;
    // A failure here surfaces below, when the file cannot open.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Flushing first makes buffered write errors count.
    return static_cast<bool>(out.flush());
}

}  // namespace abc::fuzz
