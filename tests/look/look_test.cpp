// The shared look: text fitted to its box on one line, and a picture for every word of the
// course, drawn by the fonts on this machine.
#include "look/look.h"

#include <gtest/gtest.h>

#include "activities/sound_cards/card_table.h"
#include "catalogue/catalogue.h"
#include "platform/renderer.h"

namespace abc {
namespace {

TEST(LookText, ComesDownInSizeUntilItFitsItsBoxOnOneLine) {
    struct Case {
        const char* words;
        double width, height, size;
        bool shrinks;
    };
    const Case cases[] = {
        {"moon", 60, 40, 40, true},             // a short word in a narrow tile
        {"queen", 80, 60, 48, true},
        {"point to the window", 160, 40, 30, true},  // a phrase stays on one line
        {"hen", 300, 80, 40, false},            // room enough: the size stays
        {"water", 400, 20, 40, true},           // a low box brings it down too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        Art a = look::text(c.words, 0, 0, c.width, c.height, c.size);
        EXPECT_EQ(a.size < c.size, c.shrinks) << a.size;
        EXPECT_TRUE(look::text_fits(a));
        TextMeasure m = measure_text(a);
        EXPECT_EQ(m.lines, 1);
        EXPECT_LE(m.width, c.width);
        EXPECT_LE(m.line_height, c.height + 0.5);
    }
    // Lines of their own stay lines of their own.
    Art two = look::text("Capital\nA", 0, 0, 100, 200, 60);
    EXPECT_TRUE(look::text_fits(two));
    EXPECT_EQ(measure_text(two).lines, 2);
}

TEST(LookText, TextThatWrapsOrRunsOverItsBoxDoesNotFit) {
    Art word = look::text("umbrella", 0, 0, 400, 80, 40);
    word.box.width = 50;  // the box made narrow after fitting: the word runs over, unbroken
    EXPECT_FALSE(look::text_fits(word));
    EXPECT_FALSE(measure_text(word).word_broken);
    EXPECT_EQ(measure_text(word).lines, 1);

    Art phrase = look::text("go to the door", 0, 0, 400, 80, 40);
    phrase.box.width = 90;  // wraps between its words
    EXPECT_FALSE(look::text_fits(phrase));
    EXPECT_GT(measure_text(phrase).lines, 1);
}

// Every word that the course names: the catalogue's words and pictures, the sound names of the
// cards, and the words that the layouts show beside them.
std::vector<std::string> course_words() {
    std::vector<std::string> words;
    for (const catalogue::Lesson& lesson : catalogue::lessons()) {
        words.insert(words.end(), lesson.words.begin(), lesson.words.end());
        words.push_back(lesson.picture);
    }
    for (const sound_cards::CardClass& card : sound_cards::card_table())
        for (const sound_cards::ArmingFrame& frame : card.arming)
            for (const sound_cards::CardObjectEntry& object : frame.objects)
                if (object.sound.find("big_") != 0 && object.sound.find("small_") != 0 && !object.sound.empty())
                    words.push_back(object.sound);
    return words;
}

bool is_number(const std::string& word) {
    for (const char* n : {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"})
        if (word == n) return true;
    return false;
}

TEST(LookPictures, EveryWordOfTheCourseHasAPictureTheFontsDraw) {
    for (const std::string& word : course_words()) {
        if (is_number(word)) continue;  // numbers show as digits and dots
        SCOPED_TRACE(word);
        EXPECT_TRUE(look::has_picture(word));
        ArtList art = look::picture(word, 0, 0, 100);
        ASSERT_FALSE(art.empty());
        for (const Art& a : art) {
            EXPECT_FALSE(look::is_missing_picture(a));
            EXPECT_TRUE(look::text_fits(a)) << a.text;
        }
    }
}

TEST(LookPictures, AWordWithoutAPictureShowsTheMissingMark) {
    EXPECT_FALSE(look::has_picture("spaceship"));
    ArtList art = look::picture("spaceship", 10, 20, 100);
    ASSERT_EQ(art.size(), 1u);
    EXPECT_TRUE(look::is_missing_picture(art[0]));
    // A word drawn with shapes, a composed one and an emoji one are none of them the mark.
    for (const char* word : {"mat", "sit_down", "hen", "tiger_1"})
        for (const Art& a : look::picture(word, 0, 0, 100)) EXPECT_FALSE(look::is_missing_picture(a)) << word;
    EXPECT_EQ(look::emoji_for("tiger_1"), look::emoji_for("tiger"));
}

}  // namespace
}  // namespace abc
