// How a self-play clip looks: its subject, a word's picture or letters, that hops and sways over
// the clip's run, above its Play button.
#pragma once

#include <vector>

#include "activities/exercises/self_play/self_play_table.h"
#include "platform/movie.h"

namespace abc::exercises {

// The size of every self-play clip, in its own coordinates.
// A compact panel, so that several share a slide with their buttons still large.
inline constexpr double self_play_width = 340;
inline constexpr double self_play_height = 320;

// The clip's symbols: its own first, then its animated subject and its button.
std::vector<Symbol> self_play_symbols(const SelfPlayRow& row);

}  // namespace abc::exercises
