// The symbols of the exercise clips, checked one kind at a time: each clip once per (movie,
// class), its own symbol first with the class as its id and class name, a box to be placed by,
// and symbol ids unique within each movie, each beginning with the clip's class or with the class
// of a video holder of its movie that the clip holds.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "platform/movie.h"

namespace abc::test {

class ExerciseSymbols {
public:
    // Checks one clip of the kind; gives its own symbol, or nullptr when it has none.
    const Symbol* check(const exercises::ExerciseClip& clip);
    // The same for the symbols of one class of a movie, without a box.
    const Symbol* check(const std::string& movie, const std::string& class_name, const std::vector<Symbol>& symbols);

private:
    std::map<std::string, std::set<std::string>> ids_;  // symbol ids by movie
    std::set<std::pair<std::string, std::string>> classes_;
};

// A button proper whose hit area is large enough for small hands: 64 px each way.
void expect_large_button(const Symbol& button);

}  // namespace abc::test
