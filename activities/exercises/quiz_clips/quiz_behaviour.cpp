#include "activities/exercises/quiz_clips/quiz_behaviour.h"

#include "platform/stage.h"

namespace abc::exercises {

// Each question frame arms its word button, attaches its answer handlers and stops; the end
// frame only stops. Answer buttons attached on frame 1 serve every later question as well.
Quiz::Quiz(Instance& quiz, const QuizRow& row) : quiz_(quiz) {
    for (const QuizQuestion& q : row.questions) {
        sound_cards::SoundClick* word = nullptr;
        if (!q.word_button.empty()) {
            words_.push_back(std::make_unique<sound_cards::SoundClick>(q.word, sound_cards::Play::overlapping));
            word = words_.back().get();
        }
        const QuizQuestion* question = &q;
        quiz.set_frame_action(q.frame, [this, question, word] {
            if (word) word->arm(quiz_.child(question->word_button));
            for (const QuizAnswer& a : question->answers)
                if (Instance* button = quiz_.child(a.button)) {
                    const std::string* reaction = &a.reaction;
                    button->attach(PointerEvent::Click, {this, "answer"}, [this, reaction] { answer(*reaction); });
                }
            quiz_.stop();
        });
    }
    if (row.end_frame > 0) quiz.set_frame_action(row.end_frame, [this] { quiz_.stop(); });
}

// The reaction clip is whichever clip holds the name on the frame where the quiz stands now.
void Quiz::answer(const std::string& reaction) {
    if (Instance* clip = quiz_.child(reaction)) clip->goto_and_play(2);
}

// Frame 1 waits; the silence frame stops all sounds; the end frame stops and then moves the
// parent, last of all, since the jump may take this clip off the display.
Reaction::Reaction(Instance& reaction, const ReactionRow& row) {
    Instance* r = &reaction;
    reaction.set_frame_action(1, [r] { r->stop(); });
    if (row.silence_frame > 0 && row.silence_frame != row.end_frame)
        reaction.set_frame_action(row.silence_frame, [r] { r->stage().sound().stop_all(); });
    const int target = row.parent_target;
    const bool plays = row.parent_plays;
    reaction.set_frame_action(row.end_frame, [r, target, plays] {
        r->stop();
        if (target == 0) return;
        // Shown without a parent, or under one too short for the frame, nothing moves.
        if (Instance* parent = r->parent()) {
            if (plays)
                parent->goto_and_play(target);
            else
                parent->goto_and_stop(target);
        }
    });
}

}  // namespace abc::exercises
