// The activity clips that sit on the slides of the lesson movies: sound cards and exercises.
// Each part of the course that makes activity clips contributes their symbols to a lesson
// movie's library and lists where each is placed; the lesson layout places every listed clip
// over the frames of its slide (from the slide's entry frame to its stop frame, as one
// instance), so that it comes anew whenever its slide is entered from another slide.
#pragma once

#include <string>
#include <vector>

#include "lessons/slide_table.h"
#include "platform/movie.h"

namespace abc::lessons {

// The part of a slide that activity clips may use: below the heading, above the navigator,
// clear of the page home button at the top left.
inline constexpr Box activity_area{40, 130, 1200, 480};
// The column at the right of the activity area where a slide's root video players stand, when
// the slide has any; exercise clips keep out of it.
inline constexpr Box video_column{900, 130, 340, 480};

struct SlideActivity {
    std::string movie;   // "Unit_10_4_6"
    int slide = 0;       // 0 is the start slide
    std::string symbol;  // id of the activity's symbol in the movie's library (as a rule its class name)
    std::string name;    // instance name; may be empty
    double x = 0;        // stage position of the clip's origin on the slide
    double y = 0;
    double scale = 1;
    int depth = 0;       // stacking among the slide's activities, higher in front
    // Frames of the slide over which the clip is placed, counted from the slide's entry frame
    // (0 = the entry frame); -1 for last_offset means up to the slide's stop frame.
    int first_offset = 0;
    int last_offset = -1;
    // The clip starts a video player with sound by itself when it is shown. A slide has one
    // voice at a time: the lesson's own players on that slide then wait for a click.
    bool speaks = false;
    // The words whose pictures or sounds the clip shows, as sound names; the slide's heading
    // and its videos follow them. Empty where the clip shows no word of the lesson.
    std::vector<std::string> words = {};
};

// The slide of each of a lesson's root video players, in order: first every slide without
// activity clips, then the slides whose clips have no voice of their own, those with the fewest
// clips first, as many as three players to a slide need, the players spread over them in turn;
// where those slides are too few, up to six share a column; slides whose clips speak take
// players last. A title frame keeps its slide for the lesson's picture. The lesson layout places
// the players so, and the activity clips keep the video column free on those slides.
std::vector<int> video_player_slides(const SlideRow& row, const std::vector<SlideActivity>& activities);

// What one part of the course adds to the lesson movies.
struct ActivityContribution {
    std::vector<std::pair<std::string, Symbol>> symbols;  // (movie, symbol) for each movie's library
    std::vector<SlideActivity> placements;
};

}  // namespace abc::lessons
