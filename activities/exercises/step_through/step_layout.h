// How a step-through clip looks: what its steps show (the pictures or letters being counted, or
// one face per frame), its step buttons, and the child clips that its last step plays.
#pragma once

#include <string>
#include <vector>

#include "activities/exercises/step_through/step_table.h"
#include "platform/movie.h"

namespace abc::exercises {

// The id (and, for a child clip, the class) of a symbol of the clip: "<class>.<name>".
std::string step_child_id(const StepThroughRow& row, const std::string& name);
// What the clip's art covers, in its own coordinates.
Box step_through_box(const StepThroughRow& row);
// The clip's symbols: its own first, then its step faces, its buttons and its child clips.
std::vector<Symbol> step_through_symbols(const StepThroughRow& row);

}  // namespace abc::exercises
