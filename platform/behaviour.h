// Behaviour of a timeline: the frame actions and handlers of one class of the course, bound to
// instances through a registry keyed by (movie name, class name), since class names belong to
// their movie.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace abc {

class Instance;

// The state and code of one instance's class. It is made when its instance is made, after the
// instance's frame 1 children exist, and attaches its frame actions in its constructor. It is
// destroyed with its instance, never while one of its actions or handlers runs.
class Behaviour {
public:
    virtual ~Behaviour() = default;
};

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>(Instance&)>;

class BehaviourRegistry {
public:
    void add(const std::string& movie, const std::string& class_name, BehaviourFactory factory);
    // Registers `T`, constructed as T(Instance&).
    template <class T>
    void add(const std::string& movie, const std::string& class_name) {
        add(movie, class_name, [](Instance& instance) { return std::make_unique<T>(instance); });
    }
    // Registers `T` for one row of a table, keyed by the row's movie and class_name and
    // constructed as T(Instance&, const Row&). Rows of the course's tables live for the run.
    template <class T, class Row>
    void add_row(const Row& row) {
        const Row* kept = &row;
        add(row.movie, row.class_name, [kept](Instance& instance) { return std::make_unique<T>(instance, *kept); });
    }
    const BehaviourFactory* find(const std::string& movie, const std::string& class_name) const;
    std::size_t size() const { return factories_.size(); }

private:
    std::map<std::pair<std::string, std::string>, BehaviourFactory, std::less<>> factories_;
};

// The row of a table keyed by (movie, class), as every table of the course is; nullptr when the
// table has none.
template <class Row>
const Row* find_row(const std::vector<Row>& rows, const std::string& movie, const std::string& class_name) {
    for (const Row& row : rows)
        if (row.movie == movie && row.class_name == class_name) return &row;
    return nullptr;
}

}  // namespace abc
