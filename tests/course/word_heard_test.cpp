// The word heard, in the built course with real video decoding: when a picture board, a word
// reveal or a drag board shows a picture word, the word's video plays with its soundtrack in the
// clip that shows it, and it is said again when the child asks again.
#include <gtest/gtest.h>

#include "tests/course/course_walk.h"

namespace abc::test {
namespace {

struct Shown {
    std::string movie;
    std::string clip;     // the activity clip on a slide
    std::string control;  // clicked; or, for a drag board, the item dropped on `target`
    std::string target;
    std::string shows;    // the child clip that shows the word
    std::string video;
};

// The player in a clip that shows a word, and the file it plays.
const VideoPlayer* player_in(const Instance& clip, std::string* file = nullptr) {
    for (const auto& c : clip.children())
        if (auto* v = dynamic_cast<const VideoPlayer*>(c->video())) {
            if (file) *file = c->symbol().video.file;
            return v;
        }
    return nullptr;
}

class WordHeard : public ::testing::TestWithParam<Shown> {};

TEST_P(WordHeard, TheWordsVideoSaysItOnceShown) {
    const Shown& s = GetParam();
    CourseRun run;
    std::string error;
    ASSERT_TRUE(run.open_lesson(s.movie, &error)) << error;
    Instance* clip = run.find_clip(s.clip);
    ASSERT_NE(clip, nullptr) << s.clip << " is on no slide";
    Instance* shows = clip->child(s.shows);
    ASSERT_NE(shows, nullptr) << s.shows;
    EXPECT_EQ(player_in(*shows), nullptr) << "said before it is shown";

    ASSERT_TRUE(run.use(*clip, s.control, s.target)) << s.control << " cannot be used";
    run.driver().tick(12);
    std::string file;
    const VideoPlayer* player = player_in(*shows, &file);
    ASSERT_NE(player, nullptr) << "nothing says the word";
    EXPECT_EQ(file, s.video);
    EXPECT_TRUE(player->has_video());
    EXPECT_TRUE(player->playing());
    EXPECT_NE(player->soundtrack(), nullptr) << "a video without a voice";
    const double at = player->position();
    run.driver().tick(6);
    const double later = player->position();
    EXPECT_GT(later, at);

    if (!s.target.empty()) return;  // a placed item is gone: it cannot be dropped again
    ASSERT_TRUE(run.use(*clip, s.control));
    run.driver().tick(12);
    const VideoPlayer* again = player_in(*shows);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->playing());
    EXPECT_LT(again->position(), later) << "the word is not said from its start again";
}

INSTANTIATE_TEST_SUITE_P(
    Course, WordHeard,
    ::testing::Values(Shown{"Unit_22_1_3", "Symbol1_14", "tree_btn", "", "tree", "video/word_tree.webm"},
                      Shown{"Unit_5_4_6", "mov_ad_65", "button_19", "", "d_w_1", "video/word_dog.webm"},
                      Shown{"Unit_6_4_6", "cc_movi_68", "button_23", "", "a_w_1", "video/word_apple.webm"},
                      Shown{"Unit_24_4_6", "Symbol1_22", "drag_n", "hit_n", "ans_n", "video/word_net.webm"}),
    [](const ::testing::TestParamInfo<Shown>& info) { return info.param.movie + "_" + info.param.shows; });

}  // namespace
}  // namespace abc::test
