// Word reveal clips on a small lesson stage: the letters d to p arm after their intro and rest
// there, q to z arm on frame 1 and play on; each button plays its own word clip from its start
// frame on every click, through the reveal clips' one mechanism and with none of its variants.
#include <gtest/gtest.h>

#include "tests/exercises/reveal_stage.h"

namespace abc::test {
namespace {

TEST(WordReveals, EveryLessonHasItsClip) {
    const std::vector<RevealRow>& rows = exercises::word_reveal_rows();
    EXPECT_EQ(rows.size(), 21u);
    std::set<std::string> names;
    for (const RevealRow& row : rows) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        EXPECT_EQ(row.variant, RevealVariant::None);
        EXPECT_TRUE(row.unarmed.empty());
        EXPECT_EQ(row.name.rfind("mov_", 0), 0u);
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        // Units 5 to 20 rest on an arming frame after their intro; 21 on arm on frame 1 and play on.
        const int unit = std::stoi(row.movie.substr(5));
        EXPECT_EQ(row.stops, unit <= 20);
        if (unit <= 20) {
            EXPECT_GE(row.arming_frame, 10);
            EXPECT_LE(row.arming_frame, 80);
        } else {
            EXPECT_EQ(row.arming_frame, 1);
        }
    }
    expect_clip_symbols(rows, exercises::word_reveals());
}

TEST(WordReveals, EachButtonPlaysItsOwnChildOnceArmed) { expect_each_button_plays_its_own_child(exercises::word_reveal_rows()); }

TEST(WordReveals, RepeatedClicksStartTheChildAgain) { expect_repeated_clicks_start_again(exercises::word_reveal_rows()); }

TEST(WordReveals, NamedChildrenAndStartFrames) {
    const std::vector<RevealCase> cases = {
        {"Unit_5_4_6", "mov_ad_65", "button_19", "d_w_1", 2},
        {"Unit_11_4_6", "mov_i_59", "button_19", "i_w_1", 2},
        {"Unit_11_4_6", "mov_i_59", "button_20", "e_w_2", 2},
        {"Unit_11_4_6", "mov_i_59", "button_21", "c_w_2", 5},
        {"Unit_20_4_6", "mov_p_64", "button_23", "c_w_2", 2},
        {"Unit_17_4_6", "mov_n_65", "button_19", "n_w_2", 2},
        {"Unit_17_4_6", "mov_n_65", "button_20", "n_w_1", 2},
        {"Unit_21_4_6", "mov_q_127", "button_20", "q_w_2", 2},
        {"Unit_21_4_6", "mov_q_127", "button_21", "q_w_1", 2},
        {"Unit_27_4_6", "mov_ww_68", "button_1", "w_w_2", 2},
        {"Unit_27_4_6", "mov_ww_68", "button_2", "w_w_1", 2},
        {"Unit_14_4_6", "ele_76", "ans_", "ans_6", 2},
        {"Unit_28_4_6", "mov_x_108", "x_10", "ans_10", 2},
        {"Unit_29_1_3", "mov_uz_56", "btn_6", "z_6", 2},
    };
    expect_cases(exercises::word_reveal_rows(), cases);
}

}  // namespace
}  // namespace abc::test
