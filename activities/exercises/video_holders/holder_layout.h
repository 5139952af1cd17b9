// How a video holder looks: a panel around its players, shown in turn, with a butterfly that
// drifts across beneath them over the run. Clips of other kinds that hold a waiting holder (the
// quizzes, the drag-and-drop boards, the reveal clips) place it from here.
#pragma once

#include <string>
#include <vector>

#include "activities/exercises/video_holders/holder_table.h"
#include "platform/movie.h"

namespace abc::exercises {

// The holder's symbols: its own first (id and class name are the class), then its players
// and the animation around them, every id beginning with the class name. Clips that hold a
// waiting holder inside themselves add these to their own. Empty for a class not in the table.
std::vector<Symbol> video_holder_symbols(const VideoHolderRow& row);
std::vector<Symbol> video_holder_symbols(const std::string& movie, const std::string& class_name);
// What every holder's art covers, in its own coordinates.
Box video_holder_box();

}  // namespace abc::exercises
