// Reads and parses movie files on a worker thread; the stage attaches what arrived between ticks.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "movie.h"

namespace abc {

// Names one request for as long as it lives; never used twice by one loader.
using LoadTicket = std::uint64_t;

// Where the worker stands in its round through one request. A hook may hold it at each point
// (tests use this to finish a read at a moment of their choosing).
enum class LoadStep {
    Reading,    // taken from the queue, before the file is opened
    Read,       // read and parsed, before it is handed over
    HandedOver  // waiting for take_finished, before the finished callback runs
};

class MovieLoader {
public:
    MovieLoader();
    ~MovieLoader();
    MovieLoader(const MovieLoader&) = delete;
    MovieLoader& operator=(const MovieLoader&) = delete;

    // Reads the movie file named inside the folder.
    LoadTicket request(const std::string& folder, const std::string& file_name, const std::string& movie_name);
    // The request is no longer wanted: a queued one is never read, one being read or already
    // read is dropped. Unknown tickets are ignored.
    void cancel(LoadTicket ticket);

    struct Arrived {
        LoadTicket ticket;
        MoviePtr movie;  // empty when the file could not be read
    };
    // The requests finished since the last call and not cancelled, in the order they finished.
    std::vector<Arrived> take_finished();
    // Blocks until no request is queued or being read.
    void wait_idle();
    // Whether a request is queued or being read.
    bool busy() const;

    // Runs on the worker thread after each wanted request has been handed over, so that a
    // window's loop can wake up and attach the movie at once rather than at the next tick.
    // Returns once no earlier callback is still running, so that what it reached may go.
    void set_finished_callback(std::function<void()> callback);
    // Runs on the worker thread at each step of every request, without the loader's lock.
    void set_step_hook(std::function<void(LoadStep)> hook);

private:
    struct Request {
        LoadTicket ticket;
        std::string folder;
        std::string file_name;
        std::string movie_name;
    };
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Request> queue_;
    std::vector<Arrived> finished_;
    LoadTicket next_ticket_ = 1;
    LoadTicket reading_ = 0;      // the request being read, 0 when none
    bool reading_wanted_ = false;  // cleared when the request being read is cancelled
    bool calling_back_ = false;    // the finished callback is running
    std::function<void()> on_finished_;
    std::function<void(LoadStep)> step_hook_;
    bool quit_ = false;
    std::thread worker_;
};

}  // namespace abc
