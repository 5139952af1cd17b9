// Reveal clips on a small lesson stage, clicked through the real hit test: nothing answers
// before the arming frame; then each button plays its own child clip from its start frame,
// again on every click; the hint clip goes on the first click, self-hiding buttons go when
// clicked, the restart button sends the clip back to frame 1 to arm again; no sound is touched.
#include <gtest/gtest.h>

#include "tests/exercises/reveal_stage.h"

namespace abc::test {
namespace {

const RevealRow& row_of(const std::string& movie, const std::string& class_name) {
    const RevealRow* row = exercises::find_reveal(movie, class_name);
    EXPECT_NE(row, nullptr) << movie << " " << class_name;
    return *row;
}

TEST(RevealRows, EveryClipHasItsSymbolsButtonsAndChildren) {
    EXPECT_EQ(exercises::reveal_rows().size(), 20u);
    expect_clip_symbols(exercises::reveal_rows(), exercises::reveal_clips());
}

TEST(RevealClips, EachButtonPlaysItsOwnChildOnceArmed) { expect_each_button_plays_its_own_child(exercises::reveal_rows()); }

TEST(RevealClips, RepeatedClicksStartTheChildAgain) { expect_repeated_clicks_start_again(exercises::reveal_rows()); }

// The video player below a child clip, if it shows one.
Instance* word_player(Instance* child) {
    if (!child) return nullptr;
    for (const auto& c : child->children())
        if (c->kind() == InstanceKind::Video) return c.get();
    return nullptr;
}

// A revealed picture word says itself: once its picture has grown the child shows the word's
// video, which starts by itself; every click places it anew, so the word is said again. A word
// without a video of its own stays a picture.
TEST(RevealClips, ARevealedWordSaysItselfWithItsVideo) {
    const RevealRow& row = row_of("Unit_22_1_3", "Symbol1_14");
    RevealStage stage(row);
    stage.arm();
    const RevealPair& tree = row.pairs[0];
    const RevealPair& house = row.pairs[1];
    ASSERT_EQ(tree.subject, "tree");
    ASSERT_EQ(house.subject, "house");
    EXPECT_EQ(word_player(stage.part(tree.child)), nullptr);  // waiting: nothing said

    ASSERT_TRUE(stage.click(tree.button));
    stage.driver().tick(8);
    Instance* player = word_player(stage.part(tree.child));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->symbol().video.file, "video/word_tree.webm");
    EXPECT_TRUE(player->symbol().video.autoplay);
    EXPECT_EQ(player->symbol().video.skin, VideoSkin::PlayOverPicture);

    ASSERT_TRUE(stage.click(tree.button));
    stage.driver().tick(1);
    EXPECT_EQ(word_player(stage.part(tree.child)), nullptr);  // back at the start frame
    stage.driver().tick(8);
    EXPECT_NE(word_player(stage.part(tree.child)), nullptr);  // and said again

    ASSERT_TRUE(stage.click(house.button));
    stage.driver().tick(12);
    EXPECT_EQ(word_player(stage.part(house.child)), nullptr);
}

TEST(RevealClips, NamedChildrenAndStartFrames) {
    const std::vector<RevealCase> cases = {
        {"Unit_16_1_3", "loader_1_25", "button_1", "standd", 2},
        {"Unit_7_4_6", "con_loader_3_38", "button_22", "big_a", 5},
        {"Unit_7_4_6", "con_loader_3_38", "button_21", "big_c", 5},
        {"Unit_22_1_3", "Symbol1_14", "gots_btn", "kitten", 2},
        {"Unit_22_1_3", "Symbol1_14", "plants_btn", "garden", 2},
        {"Unit_29_4_6", "a_e_all1aa_11", "button_14", "n_2", 2},
        {"Unit_29_4_6", "a_e_all1aa_11", "button_25", "y_end", 2},
    };
    expect_cases(exercises::reveal_rows(), cases);
}

// The hint clip goes on the first click of an armed button and stays gone; placed buttons that no
// arming names do nothing; a new placement shows the hint again with every child waiting.
TEST(RevealClips, HintClipGoesOnTheFirstClickOnly) {
    for (const RevealRow& row : exercises::reveal_rows()) {
        if (row.variant != RevealVariant::Hint) continue;
        SCOPED_TRACE(row.movie + " " + row.class_name);
        RevealStage stage(row);
        stage.arm();
        EXPECT_TRUE(stage.part(row.extra)->visible());
        for (const std::string& button : row.unarmed) {
            EXPECT_EQ(stage.part(button)->handler_count(PointerEvent::Click), 0u);
            ASSERT_TRUE(stage.click(button));
        }
        EXPECT_TRUE(stage.part(row.extra)->visible());
        stage.expect_waiting();
        ASSERT_TRUE(stage.click(row.pairs.back().button));
        ASSERT_TRUE(stage.click(row.pairs.front().button));
        stage.driver().tick(30);
        EXPECT_FALSE(stage.part(row.extra)->visible());
        stage.reenter();
        EXPECT_TRUE(stage.part(row.extra)->visible());
        stage.expect_waiting();
    }
    EXPECT_EQ(row_of("Unit_22_1_3", "Symbol1_14").unarmed.size(), 2u);
}

TEST(RevealClips, SelfHidingButtonsTakeOneClickEach) {
    const RevealRow& row = row_of("Unit_27_1_3", "all_obcopy_1");
    RevealStage stage(row);
    stage.arm();
    for (const RevealPair& pair : row.pairs) {
        ASSERT_TRUE(stage.click(pair.button));
        EXPECT_FALSE(stage.part(pair.button)->visible());
        EXPECT_FALSE(stage.click(pair.button)) << "a hidden button took a click";
        EXPECT_EQ(stage.child_frame(pair), pair.start);
        EXPECT_TRUE(stage.part(pair.child)->playing());
    }
    for (const RevealPair& pair : row.pairs) EXPECT_FALSE(stage.driver().reachable_point(row.class_name + "/" + pair.button));
    stage.reenter();
    for (const RevealPair& pair : row.pairs) EXPECT_TRUE(stage.part(pair.button)->visible());
    stage.expect_waiting();
}

TEST(RevealClips, RestartArmsTheBoardAgain) {
    const RevealRow& row = row_of("Unit_13_4_6", "a_e_all1aacopy_34");
    RevealStage stage(row);
    stage.arm();
    stage.driver().tick(3);
    EXPECT_EQ(stage.clip()->current_frame(), 2);
    EXPECT_FALSE(stage.clip()->playing());
    ASSERT_TRUE(stage.click(row.extra));
    EXPECT_EQ(stage.clip()->current_frame(), 1);
    stage.driver().tick();
    EXPECT_EQ(stage.clip()->current_frame(), 2);
    EXPECT_FALSE(stage.clip()->playing());
    stage.driver().tick(2);
    EXPECT_EQ(stage.clip()->current_frame(), 2);
    EXPECT_EQ(stage.part(row.extra)->handler_count(PointerEvent::Click), 1u);
    for (const RevealPair& pair : row.pairs) {
        EXPECT_EQ(stage.part(pair.button)->handler_count(PointerEvent::Click), 1u);
        ASSERT_TRUE(stage.click(pair.button));
        stage.driver().tick();
        EXPECT_EQ(stage.child_frame(pair), pair.start + 1);
    }
}

}  // namespace
}  // namespace abc::test
