#include "activities/exercises/quiz_clips/quiz_table.h"

#include "platform/behaviour.h"

namespace abc::exercises {

namespace {

// The answer buttons of the four-question quizzes are the same on every question, attached on
// frame 1.
std::vector<QuizAnswer> three_answers() {
    return {{.button = "btn_01", .reaction = "sad_01"},
            {.button = "btn_02", .reaction = "happy_01"},
            {.button = "btn_03", .reaction = "sad_02"}};
}

}  // namespace

const std::vector<QuizRow>& quiz_rows() {
    // The words and choices are ours: each question shows a word of the lesson, the picture of
    // that word sits under the middle button (the right answer), other words' under the others.
    static const std::vector<QuizRow> rows = {
        {.movie = "Unit_6_4_6",
         .class_name = "mmmmm_78",
         .questions = {{.frame = 1, .answers = three_answers(), .word = "egg", .choices = {"cat", "egg", "dog"}},
                       {.frame = 2, .word = "elephant", .choices = {"cow", "elephant", "hen"}},
                       {.frame = 3, .word = "eyes", .choices = {"hands", "eyes", "feet"}},
                       {.frame = 4, .word = "hen", .choices = {"duck", "hen", "egg"}}}},
        {.movie = "Unit_8_4_6",
         .class_name = "mmmjj_70",
         .questions = {{.frame = 1,
                        .answers = three_answers(),
                        .word_button = "btn_a",
                        .word = "fan",
                        .choices = {"sun", "fan", "cat"}},
                       {.frame = 2, .word_button = "btn_b", .word = "fish", .choices = {"bird", "fish", "dog"}},
                       {.frame = 3, .word_button = "btn_c", .word = "fat", .choices = {"rat", "fat", "cap"}},
                       {.frame = 4, .word_button = "btn_d", .word = "flower", .choices = {"tree", "flower", "fan"}}}},
        // One button proper per question, under the picture of its word.
        {.movie = "Unit_23_1_3",
         .class_name = "a_e_all1_58",
         .questions = {{.frame = 1, .answers = {{.button = "button_21", .reaction = "ans_goat"}}, .word = "goat"},
                       {.frame = 2, .answers = {{.button = "button_22", .reaction = "ans_cot"}}, .word = "cot"},
                       {.frame = 3, .answers = {{.button = "button_23", .reaction = "ans_fish"}}, .word = "fish"}},
         .end_frame = 4,
         .buttons_proper = true},
        // The clip that holds the video holder mmm_31: it waits on frame 1 beside the pond's
        // video until the holder sets it to frame 143, where it praises and stops. Ours.
        {.movie = "Unit_19_1_3",
         .class_name = "pond_31",
         .questions = {{.frame = 1, .word = "pond"}},
         .end_frame = 143,
         .holder = "mmm_31"},
    };
    return rows;
}

const std::vector<ReactionRow>& reaction_rows() {
    static const std::vector<ReactionRow> rows = {
        {.movie = "Unit_6_4_6", .class_name = "happycopy_88", .quiz = "mmmmm_78", .name = "happy_01", .quiz_frame = 1,
         .happy = true, .end_frame = 30, .parent_target = 2},
        {.movie = "Unit_6_4_6", .class_name = "happy2_91", .quiz = "mmmmm_78", .name = "happy_01", .quiz_frame = 2,
         .happy = true, .end_frame = 30, .parent_target = 3},
        {.movie = "Unit_6_4_6", .class_name = "happy3_93", .quiz = "mmmmm_78", .name = "happy_01", .quiz_frame = 3,
         .happy = true, .end_frame = 30, .parent_target = 4},
        // Ours: the last question's happy reaction ends without a jump, like happy_1_84.
        {.movie = "Unit_6_4_6", .class_name = "mmmmm_78_happy_4", .quiz = "mmmmm_78", .name = "happy_01",
         .quiz_frame = 4, .happy = true, .end_frame = 34},
        {.movie = "Unit_8_4_6", .class_name = "happy4_113", .quiz = "mmmjj_70", .name = "happy_01", .quiz_frame = 1,
         .happy = true, .end_frame = 30, .parent_target = 2},
        {.movie = "Unit_8_4_6", .class_name = "happy2_100", .quiz = "mmmjj_70", .name = "happy_01", .quiz_frame = 2,
         .happy = true, .end_frame = 30, .parent_target = 3},
        // Ours: question 3 moves on to frame 4, whose action arms btn_d, like happy3_93.
        {.movie = "Unit_8_4_6", .class_name = "mmmjj_70_happy_3", .quiz = "mmmjj_70", .name = "happy_01",
         .quiz_frame = 3, .happy = true, .end_frame = 30, .parent_target = 4},
        {.movie = "Unit_8_4_6", .class_name = "happy_1_84", .quiz = "mmmjj_70", .name = "happy_01", .quiz_frame = 4,
         .happy = true, .end_frame = 34},
        // Ours: the sad reactions play their three-second video and move nothing; they are the
        // same clips on every question.
        {.movie = "Unit_6_4_6", .class_name = "mmmmm_78_sad_01", .quiz = "mmmmm_78", .name = "sad_01", .quiz_frame = 0,
         .happy = false, .end_frame = 74},
        {.movie = "Unit_6_4_6", .class_name = "mmmmm_78_sad_02", .quiz = "mmmmm_78", .name = "sad_02", .quiz_frame = 0,
         .happy = false, .end_frame = 74},
        {.movie = "Unit_8_4_6", .class_name = "mmmjj_70_sad_01", .quiz = "mmmjj_70", .name = "sad_01", .quiz_frame = 0,
         .happy = false, .end_frame = 74},
        {.movie = "Unit_8_4_6", .class_name = "mmmjj_70_sad_02", .quiz = "mmmjj_70", .name = "sad_02", .quiz_frame = 0,
         .happy = false, .end_frame = 74},
        // Each class sits under the answer clip of the question that it moves on from, so the
        // quiz steps through its three questions (under the answer clip of its own word, the
        // first answer would end the quiz at once).
        {.movie = "Unit_23_1_3", .class_name = "cot_63", .quiz = "a_e_all1_58", .name = "ans_goat", .quiz_frame = 1,
         .happy = true, .silence_frame = 2, .end_frame = 16, .parent_target = 2, .parent_plays = true},
        {.movie = "Unit_23_1_3", .class_name = "fish_66", .quiz = "a_e_all1_58", .name = "ans_cot", .quiz_frame = 2,
         .happy = true, .silence_frame = 3, .end_frame = 16, .parent_target = 3, .parent_plays = true},
        {.movie = "Unit_23_1_3", .class_name = "goat_68", .quiz = "a_e_all1_58", .name = "ans_fish", .quiz_frame = 3,
         .happy = true, .silence_frame = 3, .end_frame = 16, .parent_target = 4},
    };
    return rows;
}

const QuizRow* find_quiz(const std::string& movie, const std::string& class_name) {
    return find_row(quiz_rows(), movie, class_name);
}

const ReactionRow* find_reaction(const std::string& movie, const std::string& class_name) {
    return find_row(reaction_rows(), movie, class_name);
}

}  // namespace abc::exercises
