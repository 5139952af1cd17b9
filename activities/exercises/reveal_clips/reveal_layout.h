// How a reveal clip looks: a grid of cells, each a child clip above its button, with a band on
// top for the hint clip or the restart button.
#pragma once

#include <string>
#include <vector>

#include "activities/exercises/reveal_clips/reveal_table.h"
#include "platform/movie.h"

namespace abc::exercises {

// The class (and symbol id) of a child clip built here: "<class>.<child>".
std::string reveal_child_class(const RevealRow& row, const RevealPair& pair);
// What the clip's art covers, in its own coordinates.
Box reveal_box(const RevealRow& row);
// The clip's symbols: its own first, then its buttons, its child clips (with the symbols of any
// waiting video holder among them) and its hint clip; every id of ours begins with the class.
std::vector<Symbol> reveal_symbols(const RevealRow& row);

}  // namespace abc::exercises
