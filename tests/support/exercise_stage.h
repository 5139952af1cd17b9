// A stage for testing one exercise clip: a lesson movie named like the clip's, whose two-frame
// root places the clip on frame 1 at the activity area's corner and stops on each frame, with the
// clip's behaviour bound through the real registration.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_movies.h"

namespace abc::test {

// The frames a clip showed on one run: each the next of the one before, from the frame after
// `start` to `stop`.
void expect_run(const std::vector<int>& frames, int start, int stop);

class ExerciseStage {
public:
    // `files` are written into the application folder (with some content) before the movie opens.
    ExerciseStage(const std::string& movie, const std::string& class_name, std::vector<Symbol> symbols,
                  const std::function<void(BehaviourRegistry&)>& registrations, double scale = 1.0,
                  const std::vector<std::string>& files = {});

    Driver& driver() { return *driver_; }
    Instance* root() { return driver_->stage().root(); }
    Instance* clip() {
        Instance* r = root();
        return r ? r->child(class_name_) : nullptr;
    }

protected:
    TempFolder folder_;
    BehaviourRegistry registry_;
    std::unique_ptr<Driver> driver_;

private:
    std::string class_name_;
};

}  // namespace abc::test
