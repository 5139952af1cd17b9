// Exercise clips go to their lesson's slides without sound cards first, one to a slide while
// slides last, and share a slide in rows when they must, each as large as its targets allow.
#include <gtest/gtest.h>

#include <map>

#include "activities/exercises/shared/exercise_slides.h"
#include "lessons/slide_table.h"

namespace abc::test {
namespace {

exercises::ExerciseClip clip(const std::string& movie, const std::string& name, double width) {
    exercises::ExerciseClip c;
    c.movie = movie;
    c.class_name = name;
    Symbol s;
    s.id = name;
    c.symbols = {s};
    c.box = {0, 0, width, 400};
    return c;
}

TEST(ExerciseSlides, CardFreeSlidesFirstThenSharedInColumns) {
    // "Unit_10_4_6" has seven slides; cards on slides 1 to 3.
    lessons::ActivityContribution cards;
    for (int slide : {1, 2, 3}) cards.placements.push_back({"Unit_10_4_6", slide, "card", "", 0, 0});
    std::vector<exercises::ExerciseClip> clips;
    for (int i = 0; i < 5; ++i) clips.push_back(clip("Unit_10_4_6", "ex" + std::to_string(i), 500));
    clips.push_back(clip("not a lesson", "lost", 500));

    lessons::ActivityContribution placed = exercises::place_exercises(clips, cards);
    ASSERT_EQ(placed.placements.size(), 5u);
    std::vector<int> slides;
    for (const auto& a : placed.placements) slides.push_back(a.slide);
    std::sort(slides.begin(), slides.end());
    EXPECT_EQ(slides, (std::vector<int>{0, 4, 4, 5, 6}));  // slides 4 to 6, the start slide, then shared
    EXPECT_EQ(placed.symbols.size(), 5u);
    // The slides that hold the lesson's root video players keep their column free.
    std::vector<lessons::SlideActivity> all = cards.placements;
    all.insert(all.end(), placed.placements.begin(), placed.placements.end());
    const std::vector<int> players = lessons::video_player_slides(*lessons::slide_row("Unit_10_4_6"), all);
    ASSERT_FALSE(players.empty());
    for (const auto& a : placed.placements) {
        const Box& area = lessons::activity_area;
        double width = 500 * a.scale;
        bool beside_players = std::count(players.begin(), players.end(), a.slide) > 0;
        EXPECT_GE(a.x, area.x - 1e-9) << a.symbol;
        EXPECT_LE(a.x + width, (beside_players ? lessons::video_column.x : area.x + area.width) + 1e-9) << a.symbol;
        EXPECT_GE(a.y, area.y - 1e-9);
        EXPECT_LE(a.y + 400 * a.scale, area.y + area.height + 1e-9);
        EXPECT_GT(a.depth, 0);
    }
}

TEST(ExerciseSlides, ClipsSharingASlideFormTheRowsThatShowThemLargest) {
    const lessons::SlideRow* row = lessons::slide_row("Unit_3_1_3");
    ASSERT_NE(row, nullptr);
    lessons::ActivityContribution cards;
    for (int slide = 0; slide < row->slides(); ++slide)
        if (slide != 2) cards.placements.push_back({"Unit_3_1_3", slide, "card"});
    std::vector<exercises::ExerciseClip> clips;
    for (int i = 0; i < 5; ++i) clips.push_back(clip("Unit_3_1_3", "ex" + std::to_string(i), 500));
    auto placed = exercises::place_exercises(clips, cards);
    ASSERT_EQ(placed.placements.size(), 5u);
    for (std::size_t i = 0; i < placed.placements.size(); ++i) {
        const auto& a = placed.placements[i];
        EXPECT_EQ(a.slide, 2);
        // A row of three over a row of two, as large as the area's height allows, beats one row
        // of five: (480 - 16) / 800.
        EXPECT_NEAR(a.scale, 0.58, 1e-6);
        Box mine{a.x, a.y, 500 * a.scale, 400 * a.scale};
        for (std::size_t j = 0; j < i; ++j) {
            const auto& b = placed.placements[j];
            EXPECT_FALSE(mine.overlaps({b.x, b.y, 500 * b.scale, 400 * b.scale})) << i << " and " << j;
        }
    }
}

TEST(ExerciseSlides, WhenCardsHoldEveryOtherSlideTheStartSlideComesBeforeACardSlide) {
    const lessons::SlideRow* row = lessons::slide_row("Unit_3_1_3");
    ASSERT_NE(row, nullptr);
    lessons::ActivityContribution cards;
    for (int slide = 1; slide < row->slides(); ++slide) cards.placements.push_back({"Unit_3_1_3", slide, "card"});
    auto placed = exercises::place_exercises({clip("Unit_3_1_3", "ex", 300)}, cards);
    ASSERT_EQ(placed.placements.size(), 1u);
    EXPECT_EQ(placed.placements[0].slide, 0);
    EXPECT_DOUBLE_EQ(placed.placements[0].scale, 1.0);
    cards.placements.push_back({"Unit_3_1_3", 0, "card"});
    placed = exercises::place_exercises({clip("Unit_3_1_3", "ex", 300)}, cards);
    EXPECT_EQ(placed.placements[0].slide, 1);  // nothing else is left
}

// A clip whose player starts by itself takes a slide where no other voice does; where none is
// left, its players wait for a click.
TEST(ExerciseSlides, OneVoiceASlide) {
    const lessons::SlideRow* row = lessons::slide_row("Unit_3_1_3");
    ASSERT_NE(row, nullptr);
    lessons::ActivityContribution cards;
    for (int slide = 1; slide < row->slides(); ++slide)
        if (slide != 2 && slide != 3) cards.placements.push_back({"Unit_3_1_3", slide, "card"});
    cards.placements.push_back({.movie = "Unit_3_1_3", .slide = 3, .symbol = "talking card", .speaks = true});
    auto speaking = [](const std::string& name) {
        exercises::ExerciseClip c = clip("Unit_3_1_3", name, 300);
        Symbol player;
        player.id = name + ".video";
        player.kind = SymbolKind::Video;
        c.symbols.push_back(player);
        c.voices = {player.id};
        return c;
    };
    auto placed = exercises::place_exercises({speaking("a"), clip("Unit_3_1_3", "quiet", 300), speaking("b"),
                                              speaking("c")},
                                             cards);
    std::map<std::string, const lessons::SlideActivity*> by_name;
    for (const auto& a : placed.placements) by_name[a.symbol] = &a;
    std::map<std::string, bool> autoplay;
    for (const auto& [movie, s] : placed.symbols)
        if (s.kind == SymbolKind::Video) autoplay[s.id] = s.video.autoplay;
    ASSERT_EQ(by_name.size(), 4u);
    EXPECT_EQ(by_name["a"]->slide, 2);  // slide 3's card has the voice there
    EXPECT_EQ(by_name["b"]->slide, 0);
    EXPECT_TRUE(by_name["a"]->speaks && by_name["b"]->speaks);
    EXPECT_TRUE(autoplay["a.video"] && autoplay["b.video"]);
    // No slide is left without a voice: c shares one and waits.
    EXPECT_FALSE(by_name["c"]->speaks);
    EXPECT_FALSE(autoplay["c.video"]);
    EXPECT_FALSE(by_name["quiet"]->speaks);
}

}  // namespace
}  // namespace abc::test
