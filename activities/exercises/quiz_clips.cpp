#include "activities/exercises/quiz_clips.h"

#include <algorithm>
#include <set>

#include "activities/exercises/video_holders/holder_layout.h"
#include "look/look.h"
#include "platform/stage.h"

namespace abc::exercises {

namespace {

constexpr double panel_width = 1160;
constexpr double panel_height = 460;
// Left column: the question's word on top, the reaction's video beneath it.
constexpr double column_x = 30;
constexpr double column_width = 380;
constexpr double word_height = 120;
constexpr double player_width = 360;
constexpr double player_height = 270;
constexpr double player_y = 170;
// Right: three large answer frames, each over the picture of its choice.
constexpr double answer_x = 440;
constexpr double answer_width = 220;
constexpr double answer_gap = 20;
constexpr double answer_y = 60;
constexpr double answer_height = 340;
constexpr double choice_size = 190;

std::string video(const std::string& name) { return "video/" + name + ".webm"; }

// The answer buttons of the four-question quizzes are the same on every question, so every
// question's choices are drawn by the quiz beneath them.
const std::vector<std::string> answer_buttons = {"btn_01", "btn_02", "btn_03"};
std::vector<QuizAnswer> three_answers() {
    return {{"btn_01", "sad_01"}, {"btn_02", "happy_01"}, {"btn_03", "sad_02"}};
}

}  // namespace

const std::vector<QuizRow>& quiz_rows() {
    // The words and choices are ours: each question shows a word of the lesson, the picture of
    // that word sits under the middle button (the right answer), other words' under the others.
    static const std::vector<QuizRow> rows = {
        {"Unit_6_4_6", "mmmmm_78",
         {{1, three_answers(), "", "egg", {"cat", "egg", "dog"}},
          {2, {}, "", "elephant", {"cow", "elephant", "hen"}},
          {3, {}, "", "eyes", {"hands", "eyes", "feet"}},
          {4, {}, "", "hen", {"duck", "hen", "egg"}}}},
        {"Unit_8_4_6", "mmmjj_70",
         {{1, three_answers(), "btn_a", "fan", {"sun", "fan", "cat"}},
          {2, {}, "btn_b", "fish", {"bird", "fish", "dog"}},
          {3, {}, "btn_c", "fat", {"rat", "fat", "cap"}},
          {4, {}, "btn_d", "flower", {"tree", "flower", "fan"}}}},
        // One button proper per question, under the picture of its word.
        {"Unit_23_1_3", "a_e_all1_58",
         {{1, {{"button_21", "ans_goat"}}, "", "goat", {}},
          {2, {{"button_22", "ans_cot"}}, "", "cot", {}},
          {3, {{"button_23", "ans_fish"}}, "", "fish", {}}},
         4, true},
        // The clip that holds the video holder mmm_31: it waits on frame 1 beside the pond's
        // video until the holder sets it to frame 143, where it praises and stops. Ours.
        {"Unit_19_1_3", "pond_31", {{1, {}, "", "pond", {}}}, 143, false, "mmm_31"},
    };
    return rows;
}

const std::vector<ReactionRow>& reaction_rows() {
    static const std::vector<ReactionRow> rows = {
        {"Unit_6_4_6", "happycopy_88", "mmmmm_78", "happy_01", 1, true, 0, 30, 2, false},
        {"Unit_6_4_6", "happy2_91", "mmmmm_78", "happy_01", 2, true, 0, 30, 3, false},
        {"Unit_6_4_6", "happy3_93", "mmmmm_78", "happy_01", 3, true, 0, 30, 4, false},
        // Ours: the last question's happy reaction ends without a jump, like happy_1_84.
        {"Unit_6_4_6", "mmmmm_78_happy_4", "mmmmm_78", "happy_01", 4, true, 0, 34, 0, false},
        {"Unit_8_4_6", "happy4_113", "mmmjj_70", "happy_01", 1, true, 0, 30, 2, false},
        {"Unit_8_4_6", "happy2_100", "mmmjj_70", "happy_01", 2, true, 0, 30, 3, false},
        // Ours: question 3 moves on to frame 4, whose action arms btn_d, like happy3_93.
        {"Unit_8_4_6", "mmmjj_70_happy_3", "mmmjj_70", "happy_01", 3, true, 0, 30, 4, false},
        {"Unit_8_4_6", "happy_1_84", "mmmjj_70", "happy_01", 4, true, 0, 34, 0, false},
        // Ours: the sad reactions play about a second and a half and move nothing; they are
        // the same clips on every question.
        {"Unit_6_4_6", "mmmmm_78_sad_01", "mmmmm_78", "sad_01", 0, false, 0, 36, 0, false},
        {"Unit_6_4_6", "mmmmm_78_sad_02", "mmmmm_78", "sad_02", 0, false, 0, 36, 0, false},
        {"Unit_8_4_6", "mmmjj_70_sad_01", "mmmjj_70", "sad_01", 0, false, 0, 36, 0, false},
        {"Unit_8_4_6", "mmmjj_70_sad_02", "mmmjj_70", "sad_02", 0, false, 0, 36, 0, false},
        // Each class sits under the answer clip of the question that it moves on from, so the
        // quiz steps through its three questions (under the answer clip of its own word, the
        // first answer would end the quiz at once).
        {"Unit_23_1_3", "cot_63", "a_e_all1_58", "ans_goat", 1, true, 2, 16, 2, true},
        {"Unit_23_1_3", "fish_66", "a_e_all1_58", "ans_cot", 2, true, 3, 16, 3, true},
        {"Unit_23_1_3", "goat_68", "a_e_all1_58", "ans_fish", 3, true, 3, 16, 4, false},
    };
    return rows;
}

const QuizRow* find_quiz(const std::string& movie, const std::string& class_name) {
    for (const QuizRow& row : quiz_rows())
        if (row.movie == movie && row.class_name == class_name) return &row;
    return nullptr;
}

const ReactionRow* find_reaction(const std::string& movie, const std::string& class_name) {
    for (const ReactionRow& row : reaction_rows())
        if (row.movie == movie && row.class_name == class_name) return &row;
    return nullptr;
}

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

namespace {

Symbol reaction_symbol(const ReactionRow& row, std::vector<Symbol>& symbols) {
    Symbol clip;
    clip.id = row.quiz + "." + row.class_name;
    clip.class_name = row.class_name;
    clip.frame_count = row.end_frame;
    const Color tone = row.happy ? look::sun : look::lake;
    clip.art = {look::on_frames(look::rect(-10, -10, player_width + 20, player_height + 20, look::lighter(tone, 0.3),
                                           22, tone, 5),
                                2, row.end_frame)};
    Symbol player;
    player.id = clip.id + ".video";
    player.kind = SymbolKind::Video;
    player.video.file = video(row.happy ? "happy" : "sad");
    player.video.skin = VideoSkin::PlayOverPicture;
    player.video.autoplay = true;
    player.video.loop = false;
    player.video.width = player_width;
    player.video.height = player_height;
    // The player joins on frame 2, so that its video starts with the reaction.
    clip.placements.push_back(look::place("", player.id, 2, row.end_frame, 0, 0, 1));
    symbols.push_back(player);
    return clip;
}

Symbol answer_frame(const std::string& id, int index) {
    Symbol s;
    s.id = id;
    // A thick frame, open in the middle, so the quiz's picture of the choice shows through.
    s.art = {look::rect(0, 0, answer_width, answer_height, Color{0, 0, 0, 0}, 26, look::accent(index), 8)};
    return s;
}

}  // namespace

std::vector<Symbol> quiz_symbols(const QuizRow& row) {
    Symbol quiz;
    quiz.id = quiz.class_name = row.class_name;
    int last = row.end_frame;
    for (const QuizQuestion& q : row.questions) last = std::max(last, q.frame);
    quiz.frame_count = last;
    quiz.art = {look::rect(0, 0, panel_width, panel_height, look::lighter(look::meadow, 0.5), 30, look::grass, 5)};
    std::vector<Symbol> symbols;
    std::vector<Symbol> parts;
    int depth = 1;

    std::set<std::string> answer_names;
    for (const QuizQuestion& q : row.questions)
        for (const QuizAnswer& a : q.answers) answer_names.insert(a.button);

    for (const QuizQuestion& q : row.questions) {
        const int f = q.frame;
        if (q.word_button.empty())
            quiz.art.push_back(look::on_frames(
                look::text(q.word, column_x, 30, column_width, word_height, 72, look::berry, true), f, f));
        else {
            const std::string id = row.class_name + "." + q.word_button;
            parts.push_back(look::button(id, {.width = column_width,
                                              .height = word_height,
                                              .color = look::berry,
                                              .label = q.word,
                                              .label_size = 48,
                                              .emoji = "🔊",
                                              .emoji_size = 48}));
            quiz.placements.push_back(look::place(q.word_button, id, f, f, column_x, 30, depth++));
        }
        for (std::size_t i = 0; i < q.choices.size(); ++i) {
            double x = answer_x + static_cast<double>(i) * (answer_width + answer_gap);
            for (Art& a : look::picture(q.choices[i], x + (answer_width - choice_size) / 2,
                                        answer_y + (answer_height - choice_size) / 2, choice_size))
                quiz.art.push_back(look::on_frames(a, f, f));
        }
        if (!row.holder.empty())
            for (Art& a : look::picture(q.word, column_x + 90, player_y + 20, 200))
                quiz.art.push_back(look::on_frames(a, f, f));
        if (row.buttons_proper) {
            // The picture of the question's word, and its one button beneath it.
            for (Art& a : look::picture(q.word, answer_x + 150, 20, 300)) quiz.art.push_back(look::on_frames(a, f, f));
            for (const QuizAnswer& a : q.answers) {
                const std::string id = row.class_name + "." + a.button;
                parts.push_back(look::button(id, {.width = 360,
                                                  .height = 110,
                                                  .color = look::accent(f),
                                                  .label = q.word,
                                                  .label_size = 48,
                                                  .emoji = "✅",
                                                  .emoji_size = 48}));
                quiz.placements.push_back(look::place(a.button, id, f, f, answer_x + 120, 330, depth++));
            }
        }
    }
    if (row.end_frame > 0)
        quiz.art.push_back(look::on_frames(look::text("⭐ Well done! ⭐", 0, 160, panel_width, 140, 80, look::berry, true),
                                           row.end_frame, row.end_frame));

    // The clips used as answer buttons stand on every frame of the quiz.
    if (!row.buttons_proper) {
        int i = 0;
        for (const std::string& name : answer_buttons) {
            if (!answer_names.count(name)) continue;
            const std::string id = row.class_name + "." + name;
            parts.push_back(answer_frame(id, i));
            quiz.placements.push_back(look::place(name, id, 1, quiz.frame_count,
                                                  answer_x + i * (answer_width + answer_gap), answer_y, depth++));
            ++i;
        }
    }

    // Reaction clips in the left column, clear of every button; each on its question frame,
    // or on every frame where it serves every question.
    for (const ReactionRow& r : reaction_rows()) {
        if (r.movie != row.movie || r.quiz != row.class_name) continue;
        parts.push_back(reaction_symbol(r, parts));
        int from = r.quiz_frame > 0 ? r.quiz_frame : 1;
        int to = r.quiz_frame > 0 ? r.quiz_frame : quiz.frame_count;
        quiz.placements.push_back(look::place(r.name, parts.back().id, from, to, column_x + 10, player_y, depth++));
    }
    // A video holder that the clip holds until the holder moves it on to its end frame.
    if (!row.holder.empty()) {
        std::vector<Symbol> held = video_holder_symbols(row.movie, row.holder);
        if (!held.empty()) {
            quiz.placements.push_back(look::place(row.holder, held.front().id, 1, std::max(1, row.end_frame - 1),
                                                  answer_x + 150, 40, depth++));
            for (Symbol& s : held) parts.push_back(std::move(s));
        }
    }
    symbols.push_back(quiz);
    for (Symbol& s : parts) symbols.push_back(std::move(s));
    return symbols;
}

std::vector<ExerciseClip> quiz_clips_clips() {
    std::vector<ExerciseClip> clips;
    for (const QuizRow& row : quiz_rows())
        clips.push_back({row.movie, row.class_name, quiz_symbols(row), {0, 0, panel_width, panel_height}, ""});
    return clips;
}

void register_quiz_clips(BehaviourRegistry& registry) {
    for (const QuizRow& row : quiz_rows()) registry.add_row<Quiz>(row);
    for (const ReactionRow& row : reaction_rows()) registry.add_row<Reaction>(row);
}

}  // namespace abc::exercises
