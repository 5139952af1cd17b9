// How the media movies look: each a video, or two in turn, with a butterfly or a flower moving
// around it; the logo's letters with a flower spinning in.
#pragma once

#include <vector>

#include "platform/movie.h"

namespace abc::exercises {

// "in_ani", "logo", the five butterfly movies and "saying_goodbye_2".
std::vector<Movie> media_movies();

}  // namespace abc::exercises
