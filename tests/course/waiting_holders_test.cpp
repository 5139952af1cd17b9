// The waiting video holders that the course places inside the clips that start them: in the
// built course, each waits on its first frame with no player, and once its clip starts it (a
// reveal button clicked, a drag item dropped on its target) its video plays.
#include <gtest/gtest.h>

#include "tests/course/course_walk.h"

namespace abc::test {
namespace {

struct Start {
    std::string movie;
    std::string clip;    // the activity clip on a slide that holds the holder
    std::string holder;  // the holder's class, and its instance name in the clip
    std::string child;
    std::string button;  // clicked; or, for a drag board, the item dropped on `target`
    std::string target;
};

const VideoPlayer* player_in(const Driver& driver, const Instance& holder) {
    for (Instance* i : below(driver, holder))
        if (auto* v = dynamic_cast<const VideoPlayer*>(i->video())) return v;
    return nullptr;
}

class WaitingHolders : public ::testing::TestWithParam<Start> {};

TEST_P(WaitingHolders, WaitUntilTheirClipStartsThemThenPlayTheirVideo) {
    const Start& s = GetParam();
    CourseRun run;
    std::string error;
    ASSERT_TRUE(run.open_lesson(s.movie, &error)) << error;
    Instance* clip = run.find_clip(s.clip);
    ASSERT_NE(clip, nullptr) << s.clip << " is on no slide";
    Instance* holder = clip->child(s.child);
    ASSERT_NE(holder, nullptr) << s.child;
    EXPECT_EQ(holder->symbol().class_name, s.holder);
    EXPECT_EQ(holder->current_frame(), 1);
    EXPECT_FALSE(holder->playing());
    EXPECT_EQ(player_in(run.driver(), *holder), nullptr) << "a player before the start";

    ASSERT_TRUE(run.use(*clip, s.button, s.target)) << s.button << " cannot be used";
    run.driver().tick(4);
    const VideoPlayer* player = player_in(run.driver(), *holder);
    ASSERT_NE(player, nullptr) << "no player once started";
    EXPECT_TRUE(player->has_video());
    EXPECT_TRUE(player->playing());
    const double at = player->position();
    run.driver().tick(6);
    ASSERT_EQ(player_in(run.driver(), *holder), player);
    EXPECT_GT(player->position(), at);
    EXPECT_GE(player->picture_time(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Course, WaitingHolders,
    ::testing::Values(Start{"Unit_11_1_3", "show_11_54", "Symbol1_55", "show_1", "btn_book", ""},
                      Start{"Unit_11_1_3", "tex_01_24", "open_25", "close", "btn_close", ""},
                      Start{"Unit_16_1_3", "Symbol1copy_13", "Symbol4_27", "ans_2", "drag_2", "hit_2"}),
    [](const ::testing::TestParamInfo<Start>& info) { return info.param.holder; });

}  // namespace
}  // namespace abc::test
