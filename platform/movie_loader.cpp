#include "movie_loader.h"

#include <fstream>
#include <sstream>

namespace abc {

namespace {
// Larger files are not movies of this course; reading them would only waste memory.
constexpr std::streamoff max_movie_file_size = 64 << 20;
}

MovieParseResult read_movie_file(const std::string& absolute_path, const std::string& movie_name) {
    std::ifstream in(absolute_path, std::ios::binary);
    if (!in) return {nullptr, "cannot open " + absolute_path};
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0 || size > max_movie_file_size) return {nullptr, "unreadable size: " + absolute_path};
    in.seekg(0);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), size)) return {nullptr, "cannot read " + absolute_path};
    return parse_movie(text, movie_name);
}

MovieLoader::MovieLoader() : worker_([this] { work(); }) {}

MovieLoader::~MovieLoader() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

std::shared_ptr<PendingLoad> MovieLoader::request(const std::string& absolute_path, const std::string& movie_name) {
    auto load = std::make_shared<PendingLoad>();
    load->path = absolute_path;
    load->movie_name = movie_name;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(load);
        ++in_flight_;
    }
    wake_.notify_one();
    return load;
}

void MovieLoader::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
        if (quit_) return;
        std::weak_ptr<PendingLoad> weak = queue_.front();
        queue_.pop_front();
        std::shared_ptr<PendingLoad> load = weak.lock();
        if (load) {
            // The path and name never change after the request, so they are read unlocked.
            lock.unlock();
            MovieParseResult result = read_movie_file(load->path, load->movie_name);
            lock.lock();
            load->movie = std::move(result.movie);
            load->done = true;
            finished_.push_back(load);
        }
        --in_flight_;
        idle_.notify_all();
        if (load && on_finished_) {
            auto callback = on_finished_;
            lock.unlock();
            callback();
            lock.lock();
        }
    }
}

std::vector<std::shared_ptr<PendingLoad>> MovieLoader::take_finished() {
    std::vector<std::shared_ptr<PendingLoad>> wanted;
    std::lock_guard lock(mutex_);
    for (auto& weak : finished_)
        if (auto load = weak.lock()) wanted.push_back(std::move(load));
    finished_.clear();
    return wanted;
}

void MovieLoader::wait_idle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return in_flight_ == 0; });
}

void MovieLoader::set_finished_callback(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    on_finished_ = std::move(callback);
}

bool MovieLoader::busy() const {
    std::lock_guard lock(mutex_);
    return in_flight_ > 0;
}

}  // namespace abc
