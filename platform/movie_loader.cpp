/*
 * A single worker thread takes requests in order, reads each file and leaves the result in a list
 * that take_finished empties. One mutex guards all shared state, but the worker releases it while
 * it reads or runs the hook or callback, so callers never wait on a file unless they ask to.
 * Cancelling works at any stage: queued, being read or finished.
 */
#include "movie_loader.h"

#include <algorithm>
#include <utility>

namespace abc {

// The worker is the last member declared, so the mutex, conditions and queue exist before it
// starts.
MovieLoader::MovieLoader() : worker_([this] { work(); }) {}

MovieLoader::~MovieLoader() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    // Waits out a read in progress and its callback; requests still queued are never read.
    worker_.join();
}

LoadTicket MovieLoader::request(const std::string& folder, const std::string& file_name, const std::string& movie_name) {
    LoadTicket ticket = 0;
    {
        std::lock_guard lock(mutex_);
        ticket = next_ticket_++;
        queue_.push_back({ticket, folder, file_name, movie_name});
    }
    wake_.notify_one();
    return ticket;
}

void MovieLoader::cancel(LoadTicket ticket) {
    // Declared before the lock, so it is destroyed after the lock is released.
    MoviePtr dropped;  // freed outside the lock
    std::lock_guard lock(mutex_);
    std::erase_if(queue_, [ticket](const Request& r) { return r.ticket == ticket; });
    // The read itself runs on; work() discards its result.
    if (reading_ == ticket) reading_wanted_ = false;
    auto arrived = std::find_if(finished_.begin(), finished_.end(), [ticket](const Arrived& a) { return a.ticket == ticket; });
    if (arrived != finished_.end()) {
        dropped = std::move(arrived->movie);
        finished_.erase(arrived);
    }
    idle_.notify_all();
}

void MovieLoader::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
        if (quit_) return;
        Request request = std::move(queue_.front());
        queue_.pop_front();
        reading_ = request.ticket;
        reading_wanted_ = true;
        auto hook = step_hook_;
        lock.unlock();
        if (hook) hook(LoadStep::Reading);
        MovieReadResult result = read_movie_file(request.folder, request.file_name, request.movie_name);
        if (hook) hook(LoadStep::Read);
        lock.lock();
        const bool wanted = reading_wanted_;
        // A failed read is handed over too, with an empty movie. Pushing before reading_ is
        // cleared, under one lock, means wait_idle cannot return ahead of the result.
        if (wanted) finished_.push_back({request.ticket, std::move(result.movie)});
        reading_ = 0;
        idle_.notify_all();
        if (!wanted) {
            lock.unlock();
            result.movie.reset();  // a movie nobody wants any more is freed outside the lock
            lock.lock();
            continue;
        }
        lock.unlock();
        if (hook) hook(LoadStep::HandedOver);
        lock.lock();
        if (!on_finished_) continue;
        auto callback = on_finished_;
        // Set under the same lock as the copy, so set_finished_callback cannot slip in between.
        calling_back_ = true;
        lock.unlock();
        callback();
        lock.lock();
        calling_back_ = false;
        idle_.notify_all();
    }
}

std::vector<MovieLoader::Arrived> MovieLoader::take_finished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void MovieLoader::wait_idle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && reading_ == 0; });
}

bool MovieLoader::busy() const {
    std::lock_guard lock(mutex_);
    return !queue_.empty() || reading_ != 0;
}

void MovieLoader::set_finished_callback(std::function<void()> callback) {
    std::unique_lock lock(mutex_);
    // Calling this from inside the callback would wait forever.
    idle_.wait(lock, [this] { return !calling_back_; });
    on_finished_ = std::move(callback);
}

void MovieLoader::set_step_hook(std::function<void(LoadStep)> hook) {
    std::lock_guard lock(mutex_);
    step_hook_ = std::move(hook);
}

}  // namespace abc
