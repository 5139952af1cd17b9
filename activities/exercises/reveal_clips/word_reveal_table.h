// Word reveal clips: the reveal clip of each letter lesson from d on, whose buttons each play one
// word clip of the lesson's letter or of an earlier letter. They use the reveal clips' one
// mechanism and none of its variants.
#pragma once

#include <vector>

#include "activities/exercises/reveal_clips/reveal_table.h"

namespace abc::exercises {

const std::vector<RevealRow>& word_reveal_rows();

}  // namespace abc::exercises
