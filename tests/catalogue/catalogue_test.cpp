// The catalogue of the course: one record per lesson movie, read by the shell and the lessons,
// that agrees with the unit table, the slide table, the letters of the letter lessons and the
// sounds that each lesson's cards and boards play.
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "activities/sound_cards/card_table.h"
#include "lessons/slide_table.h"
#include "shell/unit_table.h"

namespace abc {
namespace {

using catalogue::LessonKind;

TEST(Catalogue, HoldsTheLessonMovieOfEveryLessonPageAndSlideRow) {
    std::set<std::string> catalogued;
    for (const catalogue::Lesson& lesson : catalogue::lessons()) {
        EXPECT_TRUE(catalogued.insert(lesson.movie).second) << "two records of " << lesson.movie;
        EXPECT_FALSE(lesson.words.empty()) << lesson.movie;
        EXPECT_FALSE(lesson.picture.empty()) << lesson.movie;
    }
    std::set<std::string> pages;
    for (const shell::UnitRecord& record : shell::unit_table())
        for (int half : {1, 2}) {
            const catalogue::Lesson& lesson = catalogue::lesson_of(record.unit, half);
            EXPECT_EQ(lesson.unit, record.unit);
            EXPECT_EQ(lesson.half, half);
            EXPECT_EQ(lesson.movie, (half == 1 ? record.lessons_1_3 : record.lessons_4_6).lesson_movie);
            pages.insert(lesson.movie);
        }
    std::set<std::string> rows;
    for (const lessons::SlideRow& row : lessons::slide_table()) rows.insert(row.movie);
    EXPECT_EQ(catalogued, pages);
    EXPECT_EQ(catalogued, rows);
    EXPECT_EQ(catalogue::find_lesson("Unit_31_1_3"), nullptr);
    EXPECT_EQ(catalogue::find_lesson("main"), nullptr);
}

// The letters of the letter lessons and their picture words, two to each letter.
struct LetterLesson {
    const char* movie;
    const char* letters;
    std::vector<std::string> words;
};
const std::vector<LetterLesson> letter_lessons = {
    {"Unit_2_4_6", "a", {"apple", "ant"}},       {"Unit_3_4_6", "b", {"ball", "balloon"}},
    {"Unit_4_4_6", "c", {"cap", "cat"}},         {"Unit_5_4_6", "d", {"duck", "dog"}},
    {"Unit_6_4_6", "e", {"egg", "elephant"}},    {"Unit_8_4_6", "f", {"fan", "fish"}},
    {"Unit_9_4_6", "g", {"goat", "girl"}},       {"Unit_10_4_6", "h", {"hen", "hut"}},
    {"Unit_11_4_6", "i", {"icecream", "insect"}}, {"Unit_12_4_6", "j", {"jam", "juice"}},
    {"Unit_14_4_6", "k", {"kite", "kettle"}},    {"Unit_15_4_6", "l", {"lamp", "lock"}},
    {"Unit_16_4_6", "m", {"moon", "mat"}},       {"Unit_17_4_6", "n", {"nest", "net"}},
    {"Unit_18_4_6", "o", {"ox", "owl"}},         {"Unit_20_4_6", "p", {"pot", "pencil"}},
    {"Unit_21_4_6", "qr", {"queen", "quilt", "rat", "rain"}},
    {"Unit_22_4_6", "s", {"sun", "ship"}},       {"Unit_23_4_6", "t", {"tiger", "tap"}},
    {"Unit_25_4_6", "u", {"umbrella", "uniform"}}, {"Unit_26_4_6", "v", {"vase", "van"}},
    {"Unit_27_4_6", "w", {"wall", "water"}},     {"Unit_28_4_6", "xy", {"xerox", "x-ray", "yolk", "yoke"}},
    {"Unit_29_1_3", "z", {"zoo", "zebra"}},
};

std::set<std::string> sorted(const std::vector<std::string>& words) { return {words.begin(), words.end()}; }

TEST(Catalogue, LetterLessonsTeachTheirLettersAndWords) {
    std::set<std::string> letter_movies;
    for (const LetterLesson& expected : letter_lessons) {
        SCOPED_TRACE(expected.movie);
        letter_movies.insert(expected.movie);
        const catalogue::Lesson* lesson = catalogue::find_lesson(expected.movie);
        ASSERT_NE(lesson, nullptr);
        EXPECT_EQ(lesson->kind, LessonKind::letter);
        EXPECT_EQ(lesson->letters, expected.letters);
        EXPECT_EQ(sorted(lesson->words), sorted(expected.words));
    }
    for (const catalogue::Lesson& lesson : catalogue::lessons()) {
        EXPECT_EQ(lesson.kind == LessonKind::letter, letter_movies.count(lesson.movie) == 1) << lesson.movie;
    }
}

// What a lesson's cards and boards say is what the catalogue says it teaches: the letter and
// word cards of a letter lesson play its letters and words and every one of them; the cards and
// boards of the other lessons play only the lesson's words.
TEST(Catalogue, AgreesWithTheSoundsOfEveryLessonsCards) {
    for (const catalogue::Lesson& lesson : catalogue::lessons()) {
        SCOPED_TRACE(lesson.movie);
        std::set<std::string> allowed = sorted(lesson.words), heard;
        for (char letter : lesson.letters) {
            allowed.insert(std::string("big_") + letter);
            allowed.insert(std::string("small_") + letter);
        }
        for (const sound_cards::CardClass& card : sound_cards::card_table()) {
            if (card.movie != lesson.movie) continue;
            // A letter lesson's one-button cards and boards may also play its letter with a word
            // ("a_apple") and words of other letters; its letter-word and review cards do not.
            using enum sound_cards::CardLayout;
            const bool own_words_only =
                lesson.kind == LessonKind::free_form || card.layout == letter_word || card.layout == letter_review;
            for (const sound_cards::ArmingFrame& frame : card.arming)
                for (const sound_cards::CardObjectEntry& object : frame.objects) {
                    if (object.sound.empty()) continue;  // the first arming of `t_2`, which names no sound
                    EXPECT_TRUE(!own_words_only || allowed.count(object.sound))
                        << card.class_name << " plays " << object.sound;
                    heard.insert(object.sound);
                }
        }
        if (lesson.kind != LessonKind::letter) continue;
        for (const std::string& sound : allowed) {
            EXPECT_TRUE(heard.count(sound)) << "no card plays " << sound;
        }
    }
}

TEST(Catalogue, UnitLettersAreTheLettersOfTheUnitsLetterLessons) {
    const std::vector<std::pair<int, std::string>> cases = {
        {2, "Aa"}, {10, "Hh"}, {21, "Qq Rr"}, {28, "Xx Yy"}, {29, "Zz"},
        {1, ""},   {7, ""},    {13, ""},      {19, ""},      {24, ""},    {30, ""},
    };
    for (const auto& [unit, letters] : cases) EXPECT_EQ(catalogue::unit_letters(unit), letters) << "unit " << unit;
}

TEST(Catalogue, WordsReadAsTheyAreSaid) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"hen", "hen"},
        {"com_sitdown", "sit down"},
        {"com-stand_up", "stand up"},
        {"com_point_window", "point to the window"},
        {"tiger_1", "tiger"},
        {"cat_in_hat", "cat in hat"},
        {"x-ray", "x-ray"},
    };
    for (const auto& [sound, text] : cases) EXPECT_EQ(catalogue::word_text(sound), text) << sound;
}

}  // namespace
}  // namespace abc
