// The sound cards in the built course: every lesson movie is opened from the application folder,
// paged with its next control to each slide that holds cards, and every object of every card is
// clicked through the real hit test once the card has armed it. Each click must request its own
// sounds, and each file must be there.
#include <algorithm>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "activities/sound_cards/card_layout.h"
#include "activities/sound_cards/card_plan.h"
#include "activities/sound_cards/card_table.h"
#include "activities/sound_cards/sound_resources.h"
#include "app/course.h"
#include "platform/driver.h"

namespace abc::test {
namespace {

using namespace abc::sound_cards;

// Both levels are ordered maps, so a lesson's slides come out ascending whatever order the
// placements have; the test that pages through a lesson depends on this, as it goes forward only.
std::map<std::string, std::map<int, std::vector<std::string>>> cards_by_lesson() {
    std::map<std::string, std::map<int, std::vector<std::string>>> lessons;
    for (const lessons::SlideActivity& a : card_placements()) lessons[a.movie][a.slide].push_back(a.name);
    return lessons;
}

class CourseCards : public ::testing::TestWithParam<std::string> {};

TEST_P(CourseCards, EveryObjectOfEveryCardSpeaksOnItsSlide) {
    const std::string movie = GetParam();
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(ABC_APP_FOLDER) / movie_file_name(movie)))
        << "build the course folder first";
    BehaviourRegistry registry;
    register_course(registry);
    Driver driver(ABC_APP_FOLDER, registry);
    std::string error;
    ASSERT_TRUE(driver.open(movie, &error)) << error;
    const auto lessons = cards_by_lesson();
    // The count starts at 0, the slide a movie opens on, and carries over from one group of cards
    // to the next: with cards on slides 1 and 3 it clicks next once, then twice.
    int slide = 0;
    for (const auto& [card_slide, cards] : lessons.at(movie)) {
        while (slide < card_slide) {
            ASSERT_TRUE(driver.click("nxt_btn")) << "next on slide " << slide;
            ++slide;
            driver.tick();
        }
        for (const std::string& name : cards) {
            SCOPED_TRACE(name + " on slide " + std::to_string(slide));
            const CardClass& row = *find_card(movie, name);
            Instance* card = driver.find(name);
            ASSERT_NE(card, nullptr);
            // The card may have run on while earlier cards of the slide were waited for, so the
            // wait goes by the card's own frame. After 400 ticks the loop gives up and the
            // assertion below fails instead of the test hanging.
            for (int guard = 0; guard < 400 && card->current_frame() < row.last_arming_frame(); ++guard) driver.tick();
            ASSERT_GE(card->current_frame(), row.last_arming_frame());
            for (const PlannedObject& o : card_plan(row).objects) {
                // The log still holds the events of earlier clicks, so only those from this index
                // on belong to the coming one.
                std::size_t before = driver.sound().events().size();
                ASSERT_TRUE(driver.click(name + "/" + o.name)) << o.name << " cannot be clicked";
                std::vector<std::string> heard, expected;
                const auto& events = driver.sound().events();
                for (std::size_t i = before; i < events.size(); ++i) {
                    // Exclusive buttons also log a stop; only plays are compared here.
                    if (events[i].kind != RecordingSound::Kind::Play) continue;
                    heard.push_back(events[i].path);
                    // A play must give no_sound for the empty name's path and for no other, so a
                    // sound file that could not be played shows up here.
                    EXPECT_EQ(events[i].handle == no_sound, events[i].path == sound_path("")) << events[i].path;
                }
                // All handlers are armed by now, so none is filtered by frame; their order in the
                // plan is the order in which the plays must come.
                for (const PlannedHandler& h : card_plan(row).handlers)
                    if (h.object == o.name) expected.push_back(sound_path(h.sound));
                EXPECT_EQ(heard, expected) << o.name;
            }
        }
    }
}

// The lesson places each card over its slide as one instance: next and previous make it anew.
TEST(CourseCardsOnTheirSlides, ACardLeftAndComeBackToIsNewAndDeadUntilItsArmingFrame) {
    BehaviourRegistry registry;
    register_course(registry);
    Driver driver(ABC_APP_FOLDER, registry);
    ASSERT_TRUE(driver.open("Unit_10_4_6"));
    ASSERT_TRUE(driver.click("nxt_btn"));
    const CardClass& hen = *find_card("Unit_10_4_6", "Symbol3_11");
    driver.tick(hen.last_arming_frame());
    ASSERT_TRUE(driver.click("Symbol3_11/hen_picture"));
    EXPECT_EQ(driver.sound().sounding(), std::vector<std::string>{"snd/hen.mp3"});
    ASSERT_TRUE(driver.click("nxt_btn"));
    EXPECT_EQ(driver.find("Symbol3_11"), nullptr);
    ASSERT_TRUE(driver.click("pre_btn"));
    Instance* again = driver.find("Symbol3_11");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->current_frame(), 1);
    // The new card stands on frame 1, so these ticks bring it to the frame just before its last
    // arming: for a last arming frame of 20, 1 + 18 = 19. The single tick further down takes it to
    // 20.
    driver.tick(hen.last_arming_frame() - 2);
    std::size_t before = driver.sound().events().size();
    Box box = driver.find("Symbol3_11/big_h")->stage_bounds();
    driver.click_at({box.x + box.width / 2, box.y + box.height / 2});
    EXPECT_EQ(driver.sound().events().size(), before) << "dead before its arming frame";
    driver.tick();
    ASSERT_TRUE(driver.click("Symbol3_11/big_h"));
    EXPECT_EQ(driver.sound().events().back().path, "snd/big_h.mp3");
}

std::vector<std::string> lessons_with_cards() {
    std::vector<std::string> names;
    for (const auto& [movie, slides] : cards_by_lesson()) names.push_back(movie);
    return names;
}

// The movie name itself becomes the test's name, so it has to consist of letters, digits and
// underscores, with no two alike.
INSTANTIATE_TEST_SUITE_P(EveryLesson, CourseCards, ::testing::ValuesIn(lessons_with_cards()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace abc::test
