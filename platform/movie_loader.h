// Reads and parses movie files on a worker thread; the stage attaches what arrived between ticks.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "movie.h"

namespace abc {

class Instance;

// One request: the worker fills `movie` (or leaves it empty when the file cannot be read) and
// sets `done`. The instance that asked drops its pointer when it leaves the display, which
// abandons the request.
struct PendingLoad {
    std::string path;  // absolute
    std::string movie_name;
    MoviePtr movie;
    bool done = false;
    Instance* requester = nullptr;  // read and written on the main thread only
};

class MovieLoader {
public:
    MovieLoader();
    ~MovieLoader();
    std::shared_ptr<PendingLoad> request(const std::string& absolute_path, const std::string& movie_name);
    // The requests finished since the last call, still wanted by someone.
    std::vector<std::shared_ptr<PendingLoad>> take_finished();
    void wait_idle();
    bool busy() const;
    // Called on the worker thread after each request finishes, so that a window's loop can wake
    // up and attach the movie at once rather than at the next tick.
    void set_finished_callback(std::function<void()> callback);

private:
    void work();
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::weak_ptr<PendingLoad>> queue_;
    std::vector<std::weak_ptr<PendingLoad>> finished_;
    std::function<void()> on_finished_;
    int in_flight_ = 0;
    bool quit_ = false;
    std::thread worker_;
};

// Reads and parses a movie file at once; used for the main movie and by the worker.
MovieParseResult read_movie_file(const std::string& absolute_path, const std::string& movie_name);

}  // namespace abc
