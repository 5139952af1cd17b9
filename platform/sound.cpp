/*
 * Keeps a log of requests and a list of live playbacks in place of making sound. Each play is
 * logged, but only one with a real handle joins the live list; stop() and stop_all() log first and
 * then take entries off it, while finish() takes one off without logging. Clearing the log leaves
 * the live list alone.
 */
#include "sound.h"

#include <algorithm>
#include <filesystem>

#include "folder_file.h"

namespace abc {

RecordingSound::RecordingSound(std::string application_folder) : folder_(std::move(application_folder)) {}

SoundHandle RecordingSound::play(const std::string& relative_path) {
    std::error_code error;
    FolderFile file = resolve_in_folder(folder_, relative_path);
    bool readable = file && std::filesystem::file_size(file.path, error) > 0;
    // The counter moves on only for a readable file: three plays with an empty file second give 1,
    // no_sound and 2.
    SoundHandle handle = readable ? next_++ : no_sound;
    events_.push_back({Kind::Play, relative_path, handle, tick_});
    if (handle != no_sound) live_.emplace_back(handle, relative_path);
    return handle;
}

void RecordingSound::stop(SoundHandle handle) {
    events_.push_back({Kind::Stop, "", handle, tick_});
    // An ended or unknown handle matches nothing here, yet its stop stays logged.
    finish(handle);
}

void RecordingSound::stop_all() {
    events_.push_back({Kind::StopAll, "", no_sound, tick_});
    live_.clear();
}

void RecordingSound::finish(SoundHandle handle) {
    live_.erase(std::remove_if(live_.begin(), live_.end(), [&](const auto& l) { return l.first == handle; }),
                live_.end());
}

bool RecordingSound::playing(SoundHandle handle) const {
    return std::any_of(live_.begin(), live_.end(), [&](const auto& l) { return l.first == handle; });
}

std::vector<std::string> RecordingSound::sounding() const {
    std::vector<std::string> paths;
    for (const auto& l : live_) paths.push_back(l.second);
    return paths;
}

std::vector<std::string> RecordingSound::played_paths() const {
    std::vector<std::string> paths;
    for (const Event& e : events_)
        if (e.kind == Kind::Play) paths.push_back(e.path);
    return paths;
}

}  // namespace abc
