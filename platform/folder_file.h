// Names read from files (videos, sounds, movies) stand for files inside the application folder.
// Every opener resolves them here, so that no name reaches anything outside the folder and the
// main thread never opens anything that could block it.
#pragma once

#include <string>
#include <string_view>

namespace abc {

struct FolderFile {
    std::string path;     // absolute; empty when the name is refused
    std::string refusal;  // why it is refused
    bool missing = false;  // refused because no file has that name
    explicit operator bool() const { return !path.empty(); }
};

// The regular file a name stands for inside `folder`. Refused: an empty or absolute name, one
// with a ".." part or a NUL, one that leads out of the folder through a link, and anything but
// a regular file (a folder, FIFO or device, whose opening could block or never end). Only looks
// at the file system; opens nothing.
FolderFile resolve_in_folder(const std::string& folder, std::string_view name);

}  // namespace abc
