// Quiz clips on a small lesson stage, clicked through the real hit test: wrong answers play
// their sad reaction and leave the quiz on its question, the right answer plays the question's
// happy reaction, which moves the quiz on at its end; word buttons speak on every click.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "activities/exercises/quiz_clips/quiz_behaviour.h"
#include "activities/exercises/quiz_clips/quiz_clips.h"
#include "activities/exercises/quiz_clips/quiz_layout.h"
#include "activities/exercises/video_holders/holder_layout.h"
#include "activities/exercises/video_holders/video_holders.h"
#include "lessons/slide_activities.h"
#include "platform/stage.h"
#include "tests/support/exercise_stage.h"
#include "tests/support/test_movies.h"
#include "tests/support/exercise_symbols.h"

namespace abc::test {
namespace {

using exercises::QuizRow;
using exercises::ReactionRow;
using Kind = RecordingSound::Kind;
using exercises::VideoHolderRow;

// The recordings of a quiz's question words.
std::vector<std::string> word_files(const QuizRow& row) {
    std::vector<std::string> files;
    for (const auto& q : row.questions) files.push_back("snd/" + q.word + ".mp3");
    return files;
}

// A lesson movie named like the row's, whose two-frame root shows the quiz on frame 1 and stops
// on each frame; the quiz and its reactions bind through the real registration.
class QuizStage : public ExerciseStage {
public:
    explicit QuizStage(const QuizRow& row, std::vector<Symbol> symbols = {})
        : ExerciseStage(row.movie, row.class_name, symbols.empty() ? exercises::quiz_symbols(row) : std::move(symbols),
                        [](BehaviourRegistry& r) {
                            exercises::register_quiz_clips(r);
                            exercises::register_video_holders(r);
                        },
                        1.0, word_files(row)),
          row_(row) {}

    RecordingSound& sound() { return driver_->sound(); }
    Instance* quiz() { return clip(); }
    Instance* child(const std::string& name) { return quiz() ? quiz()->child(name) : nullptr; }
    int frame() { return quiz()->current_frame(); }
    bool click(const std::string& name) { return driver_->click(row_.class_name + "/" + name); }
    std::size_t stop_alls() {
        const auto& e = sound().events();
        return static_cast<std::size_t>(std::count_if(e.begin(), e.end(), [](const auto& ev) { return ev.kind == Kind::StopAll; }));
    }

private:
    const QuizRow& row_;
};

// The reaction row that the quiz shows under the name on the frame.
const ReactionRow* reaction_on(const QuizRow& quiz, const std::string& name, int frame) {
    for (const ReactionRow& r : exercises::reaction_rows())
        if (r.movie == quiz.movie && r.quiz == quiz.class_name && r.name == name &&
            (r.quiz_frame == frame || r.quiz_frame == 0))
            return &r;
    return nullptr;
}

std::vector<const QuizRow*> three_button_quizzes() {
    std::vector<const QuizRow*> rows;
    for (const QuizRow& row : exercises::quiz_rows())
        if (!row.questions.empty() && row.questions.front().answers.size() == 3) rows.push_back(&row);
    return rows;
}

const QuizRow& row_of(const std::string& movie, const std::string& class_name) {
    const QuizRow* row = exercises::find_quiz(movie, class_name);
    EXPECT_NE(row, nullptr) << class_name;
    return *row;
}

TEST(QuizRows, EveryQuizAndReactionHasItsClassSymbolsAndLargeButtons) {
    EXPECT_EQ(exercises::quiz_rows().size(), 4u);
    EXPECT_EQ(exercises::reaction_rows().size(), 15u);
    EXPECT_EQ(three_button_quizzes().size(), 2u);

    ExerciseSymbols symbols;
    for (const exercises::ExerciseClip& c : exercises::quiz_clips()) {
        SCOPED_TRACE(c.movie + " " + c.class_name);
        const QuizRow* row = exercises::find_quiz(c.movie, c.class_name);
        ASSERT_NE(row, nullptr);
        const Symbol* checked = symbols.check(c);
        ASSERT_NE(checked, nullptr);
        const Symbol& own = *checked;
        // Every answer and word button is large, and buttons proper are exactly where the row says.
        for (const exercises::QuizQuestion& q : row->questions) {
            std::vector<std::string> names;
            for (const auto& a : q.answers) names.push_back(a.button);
            if (!q.word_button.empty()) names.push_back(q.word_button);
            for (const std::string& name : names) {
                auto p = std::find_if(own.placements.begin(), own.placements.end(),
                                      [&](const Placement& pl) { return pl.name == name; });
                ASSERT_NE(p, own.placements.end()) << name;
                auto s = std::find_if(c.symbols.begin(), c.symbols.end(), [&](const Symbol& sy) { return sy.id == p->symbol; });
                ASSERT_NE(s, c.symbols.end());
                bool proper = row->buttons_proper || name == q.word_button;
                EXPECT_EQ(s->kind == SymbolKind::Button, proper) << name;
                Box hit = proper ? bounds_of(s->looks.hit.empty() ? s->looks.up : s->looks.hit, 1) : bounds_of(s->art, 1);
                EXPECT_GE(hit.width, 64) << name;
                EXPECT_GE(hit.height, 64) << name;
            }
        }
    }
    // Every reaction class is placed by its quiz and holds one video player.
    for (const ReactionRow& r : exercises::reaction_rows()) {
        SCOPED_TRACE(r.class_name);
        const QuizRow& quiz = row_of(r.movie, r.quiz);
        auto symbols = exercises::quiz_symbols(quiz);
        auto s = std::find_if(symbols.begin(), symbols.end(), [&](const Symbol& sy) { return sy.class_name == r.class_name; });
        ASSERT_NE(s, symbols.end());
        EXPECT_EQ(s->frame_count, r.end_frame);
        ASSERT_EQ(s->placements.size(), 1u);
        auto player = std::find_if(symbols.begin(), symbols.end(), [&](const Symbol& sy) { return sy.id == s->placements[0].symbol; });
        ASSERT_NE(player, symbols.end());
        EXPECT_EQ(player->kind, SymbolKind::Video);
        EXPECT_EQ(s->placements[0].first_frame, 2) << "the player waits with its clip";
    }
    auto clips = exercises::quiz_clips();
    EXPECT_EQ(exercises::place_exercises(clips, {}).placements.size(), clips.size());
    EXPECT_EQ(exercises::find_quiz("Unit_8_4_6", "mmmmm_78"), nullptr);
    EXPECT_EQ(exercises::find_reaction("Unit_6_4_6", "happy4_113"), nullptr);
}

// Through all four questions: both wrong answers, clicked twice, play their sad clip from frame 2
// and leave the quiz where it is; the right answer plays the question's own happy clip, which
// moves the quiz on once, on the tick it reaches its end frame; on the last it stays.
TEST(QuizClips, FourQuestionQuizzesStayOnWrongAnswersAndMoveOnAfterTheHappyReaction) {
    for (const QuizRow* row : three_button_quizzes()) {
        SCOPED_TRACE(row->class_name);
        QuizStage stage(*row);
        ASSERT_NE(stage.quiz(), nullptr);
        for (std::size_t k = 0; k < row->questions.size(); ++k) {
            const int frame = row->questions[k].frame;
            SCOPED_TRACE("question " + std::to_string(frame));
            ASSERT_EQ(stage.frame(), frame);
            EXPECT_FALSE(stage.quiz()->playing());
            for (const char* wrong : {"btn_01", "btn_03", "btn_01"}) {
                const std::string sad = wrong == std::string("btn_01") ? "sad_01" : "sad_02";
                ASSERT_NE(stage.child(sad), nullptr);
                stage.driver().tick(3);
                ASSERT_TRUE(stage.click(wrong));
                EXPECT_EQ(stage.child(sad)->current_frame(), 2);
                EXPECT_TRUE(stage.child(sad)->playing());
                EXPECT_EQ(stage.frame(), frame);
            }
            // The handlers of frame 1 serve every question, attached once; the clips used as
            // buttons keep the ordinary pointer.
            for (const char* b : {"btn_01", "btn_02", "btn_03"}) {
                EXPECT_EQ(stage.child(b)->handler_count(PointerEvent::Click), 1u) << b;
                EXPECT_FALSE(stage.child(b)->shows_hand()) << b;
            }

            const ReactionRow* happy = reaction_on(*row, "happy_01", frame);
            ASSERT_NE(happy, nullptr);
            Instance* clip = stage.child("happy_01");
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->symbol().class_name, happy->class_name);
            EXPECT_EQ(clip->current_frame(), 1);
            EXPECT_FALSE(clip->playing());
            ASSERT_TRUE(stage.click("btn_02"));
            EXPECT_EQ(clip->current_frame(), 2);
            stage.driver().tick(happy->end_frame - 3);
            EXPECT_EQ(stage.frame(), frame) << "moved before the happy clip's end";
            EXPECT_EQ(clip->current_frame(), happy->end_frame - 1);
            stage.driver().tick();
            if (happy->parent_target == 0) {
                EXPECT_EQ(stage.frame(), frame);
                EXPECT_EQ(clip->current_frame(), happy->end_frame);
                EXPECT_FALSE(clip->playing());
                EXPECT_EQ(k + 1, row->questions.size()) << "only the last question ends without a jump";
                // Stopped at its end, it starts once more from frame 2 when clicked again.
                ASSERT_TRUE(stage.click("btn_02"));
                EXPECT_EQ(clip->current_frame(), 2);
                EXPECT_TRUE(clip->playing());
            } else {
                EXPECT_EQ(stage.frame(), happy->parent_target);
                EXPECT_EQ(happy->parent_target, row->questions[k + 1].frame);
                EXPECT_FALSE(stage.quiz()->playing());
                // The next question's happy clip is a fresh one, waiting.
                Instance* next = stage.child("happy_01");
                ASSERT_NE(next, nullptr);
                EXPECT_NE(next->symbol().class_name, happy->class_name);
                EXPECT_EQ(next->current_frame(), 1);
                EXPECT_FALSE(next->playing());
            }
        }
        // The quiz never leaves its last question.
        stage.driver().tick(60);
        EXPECT_EQ(stage.frame(), row->questions.back().frame);
    }
}

// Clicking the right answer again restarts its happy clip from frame 2, and a wrong answer
// during it starts the sad clip too; the quiz moves on once, at the end of the last run.
TEST(QuizClips, ClicksDuringTheHappyReactionRestartItAndTheQuizMovesOnOnce) {
    for (const QuizRow* row : three_button_quizzes()) {
        SCOPED_TRACE(row->class_name);
        QuizStage stage(*row);
        const ReactionRow* happy = reaction_on(*row, "happy_01", 1);
        ASSERT_NE(happy, nullptr);
        ASSERT_TRUE(stage.click("btn_02"));
        stage.driver().tick(10);
        ASSERT_TRUE(stage.click("btn_02"));
        EXPECT_EQ(stage.child("happy_01")->current_frame(), 2);
        stage.driver().tick(5);
        ASSERT_TRUE(stage.click("btn_03"));
        EXPECT_EQ(stage.child("sad_02")->current_frame(), 2);
        EXPECT_EQ(stage.child("happy_01")->current_frame(), 7);
        stage.driver().tick(happy->end_frame - 8);
        EXPECT_EQ(stage.frame(), 1);
        stage.driver().tick();
        EXPECT_EQ(stage.frame(), 2);
        stage.driver().tick(80);
        EXPECT_EQ(stage.frame(), 2) << "moved on more than once";
    }
}

// The word button of each question of mmmjj_70 speaks its word, one more copy per click, also
// while the happy reaction plays; no reaction of that quiz stops a sound.
TEST(QuizClips, WordButtonsSpeakOnEveryClickAndNoReactionSilencesThem) {
    const QuizRow& row = row_of("Unit_8_4_6", "mmmjj_70");
    QuizStage stage(row);
    for (const exercises::QuizQuestion& q : row.questions) {
        SCOPED_TRACE(q.word);
        ASSERT_EQ(stage.frame(), q.frame);
        const std::string path = "snd/" + q.word + ".mp3";
        stage.sound().clear();
        ASSERT_TRUE(stage.click(q.word_button));
        ASSERT_TRUE(stage.click(q.word_button));
        EXPECT_TRUE(stage.click("btn_01"));
        ASSERT_TRUE(stage.click("btn_02"));
        stage.driver().tick(4);
        ASSERT_TRUE(stage.click(q.word_button));
        EXPECT_EQ(stage.sound().played_paths(), std::vector<std::string>(3, path));
        EXPECT_EQ(stage.child(q.word_button)->handler_count(PointerEvent::Click), 1u);
        stage.driver().tick(40);
        EXPECT_EQ(stage.stop_alls(), 0u);
        // Earlier questions' words sound on as well: nothing stopped them.
        auto sounding = stage.sound().sounding();
        EXPECT_EQ(std::count(sounding.begin(), sounding.end(), path), 3);
        EXPECT_EQ(sounding.size(), 3 * static_cast<std::size_t>(q.frame));
    }
    // The quiz without word buttons speaks nothing.
    QuizStage plain(row_of("Unit_6_4_6", "mmmmm_78"));
    ASSERT_TRUE(plain.click("btn_02"));
    plain.driver().tick(40);
    EXPECT_TRUE(plain.sound().events().empty());
}

// a_e_all1_58: one button per question; its reaction silences every sound as it starts or one
// frame later, and at its end frame 16 moves the quiz to the next question, then to the end.
TEST(QuizClips, OneButtonQuizStepsThroughItsQuestionsToItsEnd) {
    const QuizRow& row = row_of("Unit_23_1_3", "a_e_all1_58");
    QuizStage stage(row);
    for (const exercises::QuizQuestion& q : row.questions) {
        SCOPED_TRACE(q.word);
        ASSERT_EQ(stage.frame(), q.frame);
        EXPECT_FALSE(stage.quiz()->playing());
        ASSERT_EQ(q.answers.size(), 1u);
        const ReactionRow* reaction = reaction_on(row, q.answers[0].reaction, q.frame);
        ASSERT_NE(reaction, nullptr);
        Instance* clip = stage.child(q.answers[0].reaction);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->symbol().class_name, reaction->class_name);
        EXPECT_EQ(clip->current_frame(), 1);
        EXPECT_TRUE(stage.child(q.answers[0].button)->shows_hand());

        ASSERT_NE(stage.sound().play("snd/" + q.word + ".mp3"), no_sound);
        stage.sound().clear();
        ASSERT_TRUE(stage.click(q.answers[0].button));
        EXPECT_EQ(clip->current_frame(), 2);
        EXPECT_EQ(stage.stop_alls(), reaction->silence_frame == 2 ? 1u : 0u);
        stage.driver().tick();
        EXPECT_EQ(stage.stop_alls(), 1u);
        EXPECT_TRUE(stage.sound().sounding().empty());
        // Clicked again, it starts over from frame 2 and silences once more on its way.
        ASSERT_TRUE(stage.click(q.answers[0].button));
        EXPECT_EQ(clip->current_frame(), 2);
        stage.driver().tick(reaction->end_frame - 3);
        EXPECT_EQ(stage.frame(), q.frame);
        EXPECT_EQ(stage.stop_alls(), 2u);
        stage.driver().tick();
        EXPECT_EQ(stage.frame(), reaction->parent_target);
        EXPECT_FALSE(stage.quiz()->playing());
        EXPECT_EQ(stage.child(q.answers[0].reaction), nullptr) << "the reaction leaves with its question";
    }
    EXPECT_EQ(stage.frame(), row.end_frame);
    stage.driver().tick(40);
    EXPECT_EQ(stage.frame(), row.end_frame);
    for (const auto& q : row.questions) EXPECT_EQ(stage.child(q.answers[0].button), nullptr);
}

// The clip that holds mmm_31 waits on frame 1 while the holder plays, until the holder sets it
// to frame 143, where the holder is gone and the clip stays.
TEST(QuizClips, PondClipWaitsUntilItsVideoHolderMovesItToItsEnd) {
    const QuizRow& row = row_of("Unit_19_1_3", "pond_31");
    const VideoHolderRow* holder = exercises::find_video_holder(row.movie, row.holder);
    ASSERT_NE(holder, nullptr);
    QuizStage stage(row);
    ASSERT_NE(stage.child(row.holder), nullptr);
    EXPECT_EQ(stage.frame(), 1);
    stage.driver().tick(holder->parent_jump_frame - 2);
    EXPECT_EQ(stage.frame(), 1);
    EXPECT_EQ(stage.child(row.holder)->current_frame(), holder->parent_jump_frame - 1);
    stage.driver().tick();
    EXPECT_EQ(stage.frame(), row.end_frame);
    EXPECT_EQ(holder->parent_target, row.end_frame);
    EXPECT_EQ(stage.child(row.holder), nullptr);
    stage.driver().tick(30);
    EXPECT_EQ(stage.frame(), row.end_frame);
}

// A quiz laid out without its reaction clips: its answers find nothing to play, and nothing moves.
TEST(QuizClips, AnswersWithoutTheirReactionClipsDoNothing) {
    for (const QuizRow* row : three_button_quizzes()) {
        SCOPED_TRACE(row->class_name);
        std::vector<Symbol> symbols = exercises::quiz_symbols(*row);
        auto& placements = symbols.front().placements;
        placements.erase(std::remove_if(placements.begin(), placements.end(),
                                        [](const Placement& p) { return p.name.rfind("btn_", 0) != 0; }),
                         placements.end());
        QuizStage stage(*row, symbols);
        ASSERT_EQ(stage.child("happy_01"), nullptr);
        for (const char* b : {"btn_01", "btn_02", "btn_03"}) EXPECT_TRUE(stage.click(b));
        stage.driver().tick(60);
        EXPECT_EQ(stage.frame(), 1);
        EXPECT_FALSE(stage.quiz()->playing());
    }
}

}  // namespace
}  // namespace abc::test
