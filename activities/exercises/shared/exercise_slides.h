// Where the exercise clips of the course sit: each clip is given a slide of its lesson movie
// and a place in that slide's activity area, beside the sound cards' slides rather than under
// their panels.
#pragma once

#include <string>
#include <vector>

#include "lessons/slide_activities.h"
#include "platform/movie.h"

namespace abc::exercises {

// One exercise clip of the course, ready to be placed.
struct ExerciseClip {
    std::string movie;           // the lesson movie that holds it: "Unit_10_4_6"
    std::string class_name;      // its class, also the id of its symbol
    std::vector<Symbol> symbols; // its own symbol first, then every symbol it places
    Box box;                     // what its art covers, in its own coordinates
    std::string name;            // instance name on the slide; empty for none
    // The players that start with sound by themselves once the clip is shown, by symbol id.
    std::vector<std::string> voices = {};
    std::vector<std::string> words = {};  // the words whose pictures it shows (sound names)
};

// Places the clips in their order: each on the slide of its movie without sound cards that holds
// the fewest exercises so far (the start slide after the others at equal count); slides with
// cards only when there is nothing else. Clips sharing a slide share the activity area left of
// the video column in the grid that shows them largest, each scaled down to fit its cell.
lessons::ActivityContribution place_exercises(const std::vector<ExerciseClip>& clips,
                                              const lessons::ActivityContribution& cards);

}  // namespace abc::exercises
