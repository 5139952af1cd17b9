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

#include "activities/exercises/quiz_clips/quiz_table.h"
#include "activities/sound_cards/card_mechanism.h"
#include "platform/behaviour.h"
#include "platform/instance.h"

namespace abc::exercises {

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

}  // namespace abc::exercises
