/*
 * Turns a name from outside into the path of a regular file inside one folder, or a reason for
 * refusing it. Cheap checks on the text come first, then both the folder and the joined path are
 * resolved through their links and compared, and last the file's type is read. An empty path in
 * the result means refusal.
 */
#include "folder_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <utility>

namespace abc {

namespace {

FolderFile refused(std::string why, bool missing = false) { return {"", std::move(why), missing}; }

// The path with every link followed, or empty with whether nothing has that name.
std::string real_path(const std::string& path, bool* missing = nullptr) {
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
    // ENOTDIR counts as missing too: for "a.txt/b" with a.txt a plain file, nothing can have that
    // name.
    if (!real && missing) *missing = errno == ENOENT || errno == ENOTDIR;
    return real ? std::string(real.get()) : std::string();
}

bool has_parent_part(std::string_view name) {
    std::size_t start = 0;
    // Only a whole part equal to ".." matches, so "a..b/c" passes and "a/../b" does not.
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        if (slash == std::string_view::npos) slash = name.size();
        if (name.substr(start, slash - start) == "..") return true;
        start = slash + 1;
    }
    return false;
}

}  // namespace

FolderFile resolve_in_folder(const std::string& folder, std::string_view name) {
    if (name.empty()) return refused("has no name", true);
    if (name.front() == '/') return refused("is not a name inside the application folder");
    // c_str() ends at the first NUL, so the file system would see a shorter name than the one
    // checked here.
    if (name.find('\0') != std::string_view::npos) return refused("holds a NUL");
    if (has_parent_part(name)) return refused("leads out of the application folder");

    const std::string joined = folder + "/" + std::string(name);
    const std::string real_folder = real_path(folder);
    if (real_folder.empty()) return refused("has no application folder", true);
    bool missing = false;
    const std::string real = real_path(joined, &missing);
    if (real.empty()) return refused(missing ? "no such file" : "cannot be reached", missing);
    // A shared prefix is not enough: with the folder "/app", "/apple/x" starts the same but has
    // 'l' at index 4 where a '/' must stand.
    if (real.compare(0, real_folder.size(), real_folder) != 0 || real.size() <= real_folder.size() ||
        (real_folder != "/" && real[real_folder.size()] != '/'))
        return refused("leads out of the application folder");
    struct stat info {};
    if (stat(real.c_str(), &info) != 0) return refused("cannot be reached");
    if (!S_ISREG(info.st_mode)) return refused("is not a regular file");
    return {real, "", false};
}

}  // namespace abc
