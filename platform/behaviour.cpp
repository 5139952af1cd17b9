/*
 * Keeps one factory for each pair of movie and class name; adding a pair again replaces its
 * factory, and find() gives nullptr for unknown pairs.
 */
#include "behaviour.h"

namespace abc {

void BehaviourRegistry::add(const std::string& movie, const std::string& class_name, BehaviourFactory factory) {
    factories_[{movie, class_name}] = std::move(factory);
}

const BehaviourFactory* BehaviourRegistry::find(const std::string& movie, const std::string& class_name) const {
    auto found = factories_.find(std::pair<std::string, std::string>{movie, class_name});
    return found == factories_.end() ? nullptr : &found->second;
}

}  // namespace abc
