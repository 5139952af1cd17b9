// How a quiz looks: the question's word on the left above the reaction's video, three large
// answer frames over the pictures of the choices on the right (or one button proper beneath the
// picture of the word).
#pragma once

#include <vector>

#include "activities/exercises/quiz_clips/quiz_table.h"
#include "platform/movie.h"

namespace abc::exercises {

// The size of every quiz, in its own coordinates.
inline constexpr double quiz_width = 1160;
inline constexpr double quiz_height = 460;

// The quiz's symbols: its own first, then its buttons and its reaction clips with their players.
std::vector<Symbol> quiz_symbols(const QuizRow& row);

}  // namespace abc::exercises
