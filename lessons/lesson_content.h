// What each lesson movie's layout needs: what the lesson teaches, from the course's catalogue,
// with the named clips that its layout places and the video files of its root video players.
// Keyed by lesson movie, like the slide table; the slide player never reads it.
#pragma once

#include <string>
#include <vector>

#include "catalogue/catalogue.h"

namespace abc::lessons {

using catalogue::LessonKind;
using catalogue::word_text;

struct LessonContent : catalogue::Lesson {
    std::vector<std::string> named_clips;  // placed clips that no frame action addresses
    std::vector<std::string> videos;       // files of the root video players, in order
};

const std::vector<LessonContent>& lesson_contents();
const LessonContent& lesson_content(const std::string& movie);

}  // namespace abc::lessons
