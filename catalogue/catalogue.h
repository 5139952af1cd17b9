// The catalogue of the course: for each of the 60 lesson movies, its unit and lesson half, what
// it teaches (its heading, its letters, its words) and the word whose picture stands for it.
// The course shell reads it for the unit menu and the unit pages, the lessons for their slides;
// nothing else writes a unit's letters, words or pictures down. It knows nothing of movies,
// drawing or sound: the words are sound names, and the look draws their pictures.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace abc::catalogue {

enum class LessonKind {
    letter,     // teaches one letter (two in two lessons) with two picture words each
    free_form,  // a lesson of words, commands, rhymes, counting or revision
};

struct Lesson {
    std::string movie;  // "Unit_10_4_6"
    int unit = 0;       // 1 to 30
    int half = 0;       // 1: lessons 1 to 3, 2: lessons 4 to 6
    LessonKind kind = LessonKind::free_form;
    std::string heading;  // free-form lessons; letter lessons head their slides by their letters
    // The letters taught (letter lessons) or revised (free-form lessons), in lower case: "h", "qr".
    std::string letters;
    std::vector<std::string> words;  // sound names of the lesson's picture words, in teaching order
    std::string picture;             // the word whose picture stands for the lesson
};

// The 60 lessons, in unit order, lessons 1 to 3 before lessons 4 to 6.
const std::vector<Lesson>& lessons();
// The lesson of a movie; none for a name that is no lesson movie.
const Lesson* find_lesson(std::string_view movie);
// The lesson of a unit's half (1 or 2); units 1 to 30.
const Lesson& lesson_of(int unit, int half);

// The letters that a unit teaches, as the menu writes them: "Hh", "Qq Rr"; empty for the units
// whose lessons teach no letter of their own.
std::string unit_letters(int unit);

// The words that the course says, in alphabetical order: each is a sound resource named after
// it ("hen", "x-ray", "icecream") and has a word video.
const std::array<std::string_view, 96>& spoken_words();

// The video that says a word, where the course has one: "video/word_hen.webm" for the words of
// the sound resources and "stream" ("tiger_1" says "tiger"), and the faces' and the greeting's
// own videos ("video/happy.webm"); empty for numbers, phrases, commands and the pictures that
// stand for a whole lesson.
std::string word_video(std::string_view word);

// How a sound name reads on a slide: "com_sitdown" -> "sit down", "tiger_1" -> "tiger".
std::string word_text(std::string_view sound_name);

}  // namespace abc::catalogue
