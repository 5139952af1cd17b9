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
    // The smallest scale at which what a child aims at stays 64 px, where the clip's kind knows
    // it better than its symbols tell (0: the smallest button, player or named picture in them).
    double need = 0;
};

// Places the clips in their order: each on a slide of its movie without sound cards (slides with
// cards only when there is nothing else), a clip whose players start by themselves where no
// other voice does (where none is left, its players wait for a click), then where the clips come
// out largest for their targets, then on the slide with the fewest exercises, the start slide
// after the others. Clips sharing a slide stand in rows, each grown over the scale that keeps its
// targets at 64 px as far as the area allows, none beyond its own size: the whole activity area,
// or the part left of the video column on the slides that hold the lesson's root video players.
lessons::ActivityContribution place_exercises(const std::vector<ExerciseClip>& clips,
                                              const lessons::ActivityContribution& cards);

}  // namespace abc::exercises
