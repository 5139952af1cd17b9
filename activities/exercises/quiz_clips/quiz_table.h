// The quiz tables: every quiz clip class and every reaction clip class of every lesson movie as
// one row of data for the one quiz behaviour and the one reaction behaviour (quiz_behaviour.h).
#pragma once

#include <string>
#include <vector>

namespace abc::exercises {

// One answer button and the reaction clip it plays (both instance names inside the quiz).
struct QuizAnswer {
    std::string button;
    std::string reaction;
};

// One question frame of a quiz: what it arms, and what it shows.
struct QuizQuestion {
    int frame = 1;
    std::vector<QuizAnswer> answers;  // attached on this frame, in this order
    std::string word_button;          // empty: none; armed on this frame with its word's sound
    std::string word;                 // the question's word: spoken by the word button, shown
    std::vector<std::string> choices; // the pictures beneath the answer buttons, in their order
};

// One quiz clip class of one lesson movie.
struct QuizRow {
    std::string movie;
    std::string class_name;
    std::vector<QuizQuestion> questions;
    int end_frame = 0;               // 0: none; a frame after the questions that only stops
    bool buttons_proper = false;     // the answer buttons: buttons proper, or clips used as buttons
    std::string holder;              // a video holder held up to the end frame, which it moves to
};

// One reaction clip class: the quiz that holds it, under which instance name and on which of
// the quiz's frames.
struct ReactionRow {
    std::string movie;
    std::string class_name;
    std::string quiz;
    std::string name;
    int quiz_frame = 0;         // 0: every frame of the quiz
    bool happy = false;
    int silence_frame = 0;      // 0: none
    int end_frame = 1;          // stops there
    int parent_target = 0;      // 0: no parent jump
    bool parent_plays = false;  // the parent jump: jump-and-play, or jump-and-stop
};

const std::vector<QuizRow>& quiz_rows();
const std::vector<ReactionRow>& reaction_rows();
const QuizRow* find_quiz(const std::string& movie, const std::string& class_name);
const ReactionRow* find_reaction(const std::string& movie, const std::string& class_name);

}  // namespace abc::exercises
