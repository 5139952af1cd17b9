// The road of one click through the real course: from the unit menu to a lesson of unit 10, a
// slide, a card that speaks, and back to the unit page.
#include <gtest/gtest.h>

#include "app/course.h"
#include "lessons/slide_player.h"
#include "tests/support/test_movies.h"

namespace abc::test {
namespace {

TEST(RoadOfOneClick, FromTheMenuToTheHenAndBack) {
    TestApp app;
    register_course(app.registry);
    for (const Movie& m : course_movies()) write_movie(app.folder, m);
    app.folder.write("snd/hen.mp3", "a recording");
    app.driver = std::make_unique<Driver>(app.folder.path(), app.registry);
    ASSERT_TRUE(app->open());
    Instance& shell = *app->stage().root();
    auto stop_alls = [&] {
        std::size_t n = 0;
        for (const auto& e : app->sound().events()) n += e.kind == RecordingSound::Kind::StopAll;
        return n;
    };

    ASSERT_TRUE(app->click("skip"));
    app->tick(8);
    ASSERT_TRUE(app->click("uBtn_10"));
    EXPECT_EQ(shell.current_frame(), 174);
    std::size_t before = stop_alls();
    ASSERT_TRUE(app->click("lessBtn_10_2"));
    EXPECT_EQ(shell.current_frame(), 186);
    EXPECT_EQ(stop_alls(), before + 1);

    // The lesson arrives on the next tick and its frame 1 sets the navigator up.
    app->tick();
    Instance* lesson = nullptr;
    for (Instance* i : app->stage().instances())
        if (i->kind() == InstanceKind::Loader && i->load_path() == "Unit_10_4_6.movie.json") lesson = i->loaded_root();
    ASSERT_NE(lesson, nullptr);
    auto* player = lesson->behaviour_as<lessons::SlidePlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->slide_jamping, 0);
    EXPECT_EQ(stop_alls(), before + 2);
    EXPECT_TRUE(lesson->child("nxt_btn")->visible());
    EXPECT_FALSE(lesson->child("pre_btn")->visible());
    EXPECT_FALSE(lesson->child("reloadBtn")->visible());
    app->tick(10);
    EXPECT_FALSE(lesson->playing());  // the start slide waits on its stop frame
    EXPECT_EQ(lesson->child("button_13")->handler_count(PointerEvent::Click), 1u);

    ASSERT_TRUE(app->click("nxt_btn"));
    EXPECT_EQ(player->slide_jamping, 1);
    EXPECT_EQ(stop_alls(), before + 3);
    EXPECT_TRUE(lesson->child("pre_btn")->visible());
    EXPECT_TRUE(lesson->child("reloadBtn")->visible());

    // The hen answers once its card has reached its arming frame.
    EXPECT_TRUE(app->click("hen_picture"));
    EXPECT_TRUE(app->sound().played_paths().empty());
    app->tick(80);
    ASSERT_TRUE(app->click("hen_picture"));
    EXPECT_EQ(app->sound().played_paths(), (std::vector<std::string>{"snd/hen.mp3"}));
    EXPECT_EQ(app->sound().sounding(), (std::vector<std::string>{"snd/hen.mp3"}));

    ASSERT_TRUE(app->click("home_3010_2"));
    EXPECT_EQ(shell.current_frame(), 174);
    EXPECT_TRUE(app->sound().sounding().empty());
    EXPECT_TRUE(shell.child("lessBtn_10_2")->visible());
}

}  // namespace
}  // namespace abc::test
