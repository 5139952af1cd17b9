// What each lesson movie teaches, for the layout of its slides: its heading, the letters and
// words that its slides show, the video files of its root video players and the named clips that
// its layout places. Keyed by lesson movie, like the slide table; the slide player never reads it.
#pragma once

#include <string>
#include <vector>

namespace abc::lessons {

enum class LessonKind {
    letter,     // the letter lesson layout: capital, small letter, picture words, review
    free_form,  // a title slide, then the lesson's words spread over the other slides
};

struct LessonContent {
    std::string movie;
    LessonKind kind = LessonKind::free_form;
    std::string heading;
    std::string letters;  // the letters taught or revised, in lower case: "h", "qr"
    std::vector<std::string> words;  // sound names of the lesson's pictures and words
    std::string title_picture;       // free-form lessons: the word whose picture opens the lesson
    std::vector<std::string> named_clips;  // placed clips that no frame action addresses
    std::vector<std::string> videos;       // files of the root video players, in order
};

const std::vector<LessonContent>& lesson_contents();
const LessonContent& lesson_content(const std::string& movie);

// How a sound name reads on a slide: "com_sitdown" -> "sit down", "tiger_1" -> "tiger".
std::string word_text(const std::string& sound_name);

}  // namespace abc::lessons
