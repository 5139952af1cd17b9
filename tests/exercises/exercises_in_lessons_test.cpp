// The exercise clips in the built lessons: on every slide that holds one, the navigator stays
// reachable and nothing else covers it.
#include <gtest/gtest.h>

#include <set>

#include "activities/exercises/exercises.h"
#include "activities/sound_cards/sound_cards.h"
#include "app/course.h"
#include "lessons/slide_table.h"
#include "tests/support/test_movies.h"

namespace abc::test {
namespace {

TEST(ExercisesInLessons, TheNavigatorStaysReachableOnEverySlideWithAnExercise) {
    TestApp app;
    register_course(app.registry);
    for (const Movie& m : course_movies()) write_movie(app.folder, m);
    // Which slide an exercise gets depends on the slides the sound cards already hold, so the
    // cards' contribution is passed in to work out the placements.
    lessons::ActivityContribution exercises =
        exercises::lesson_contribution(sound_cards::lesson_contribution());
    // With no placements the loop below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(exercises.placements.empty());
    // Exercises that share a slide collapse into one entry, so each slide is opened once.
    std::set<std::pair<std::string, int>> slides;
    for (const auto& a : exercises.placements) slides.insert({a.movie, a.slide});

    for (const auto& [movie, slide] : slides) {
        SCOPED_TRACE(movie + " slide " + std::to_string(slide));
        Driver driver(app.folder.path(), app.registry);
        ASSERT_TRUE(driver.open(movie));
        Instance& root = *driver.stage().root();
        // Slide 0 is where the movie opens and needs no jump; slide 3, for example, is reached by
        // the label "s3".
        if (slide > 0) root.goto_and_play("s" + std::to_string(slide));
        driver.tick(30);
        for (const char* control : {"nxt_btn", "pre_btn", "reloadBtn"}) {
            Instance* c = root.child(control);
            ASSERT_NE(c, nullptr) << control;
            // A control must exist on the slide, but one that is hidden there need not be
            // reachable.
            if (c->visible()) {
                EXPECT_TRUE(driver.reachable_point(control)) << control << " is covered";
            }
        }
        // The exercises of the slide are there, inside the stage.
        for (const auto& a : exercises.placements) {
            if (a.movie != movie || a.slide != slide) continue;
            bool found = false;
            // The parent check accepts only a clip placed directly on the root, not the same
            // symbol nested in another clip.
            for (Instance* i : driver.stage().instances())
                if (i->symbol().id == a.symbol && i->parent() == &root) found = true;
            EXPECT_TRUE(found) << a.symbol;
        }
    }
}

}  // namespace
}  // namespace abc::test
