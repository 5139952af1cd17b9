// Quiz clips and their reaction clips. A quiz stops on each question frame and waits for an
// answer button; each answer button plays one reaction clip, looked up by its instance name at
// the moment of the click, from frame 2. A reaction clip waits on frame 1, may stop all sounds
// on one frame, and on its end frame stops and, for a right answer, sets the quiz (its parent)
// to the next question frame. That parent jump is the only way a reaction clip reaches the clip
// above it. One quiz also has a word button per question, a sound card's click handler.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "activities/sound_cards/card_mechanism.h"
#include "platform/behaviour.h"
#include "platform/instance.h"

namespace abc::exercises {

// One answer button and the reaction clip it plays (both instance names inside the quiz).
struct QuizAnswer {
    std::string button;
    std::string reaction;
};

// One question frame of a quiz: what it arms, and what it shows.
struct QuizQuestion {
    int frame;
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
    std::string holder = {};         // a video holder held up to the end frame, which it moves to
};

// One reaction clip class: the quiz that holds it, under which instance name and on which of
// the quiz's frames.
struct ReactionRow {
    std::string movie;
    std::string class_name;
    std::string quiz;
    std::string name;
    int quiz_frame;
    bool happy;
    int silence_frame;    // 0: none
    int end_frame;        // stops there
    int parent_target;    // 0: no parent jump
    bool parent_plays;    // the parent jump: jump-and-play, or jump-and-stop
};

const std::vector<QuizRow>& quiz_rows();
const std::vector<ReactionRow>& reaction_rows();
const QuizRow* find_quiz(const std::string& movie, const std::string& class_name);
const ReactionRow* find_reaction(const std::string& movie, const std::string& class_name);

// The one behaviour of every quiz clip.
class Quiz : public Behaviour {
public:
    Quiz(Instance& quiz, const QuizRow& row);

private:
    void answer(const std::string& reaction);

    Instance& quiz_;
    // One per question with a word button, in question order.
    std::vector<std::unique_ptr<sound_cards::SoundClick>> words_;
};

// The one behaviour of every reaction clip.
class Reaction : public Behaviour {
public:
    Reaction(Instance& reaction, const ReactionRow& row);
};

// The quiz's symbols: its own first, then its buttons and its reaction clips with their players.
std::vector<Symbol> quiz_symbols(const QuizRow& row);
std::vector<ExerciseClip> quiz_clips_clips();
void register_quiz_clips(BehaviourRegistry& registry);

}  // namespace abc::exercises
