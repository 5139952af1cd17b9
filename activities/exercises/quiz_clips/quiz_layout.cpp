#include "activities/exercises/quiz_clips/quiz_layout.h"

#include <algorithm>
#include <set>

#include "activities/exercises/shared/video_player.h"
#include "activities/exercises/video_holders/holder_layout.h"
#include "look/look.h"

namespace abc::exercises {

namespace {

constexpr double panel_width = quiz_width;
constexpr double panel_height = quiz_height;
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

// The answer buttons of the four-question quizzes are the same on every question, so every
// question's choices are drawn by the quiz beneath them.
const std::vector<std::string> answer_buttons = {"btn_01", "btn_02", "btn_03"};

Symbol reaction_symbol(const ReactionRow& row, std::vector<Symbol>& symbols) {
    Symbol clip;
    clip.id = row.quiz + "." + row.class_name;
    clip.class_name = row.class_name;
    clip.frame_count = row.end_frame;
    const Color tone = row.happy ? look::sun : look::lake;
    // A sad reaction is gone once it has played, so that it never lies hidden behind the next
    // answer's reaction; a happy one stays until its quiz moves on.
    const int last = row.happy ? row.end_frame : row.end_frame - 1;
    clip.art = {look::on_frames(look::rect(-10, -10, player_width + 20, player_height + 20, look::lighter(tone, 0.3),
                                           22, tone, 5),
                                2, last)};
    Symbol player = video_player(clip.id + ".video", {.file = video_file(row.happy ? "happy" : "sad"),
                                                      .skin = VideoSkin::PlayOverPicture,
                                                      .width = player_width,
                                                      .height = player_height});
    // The player joins on frame 2, so that its video starts with the reaction.
    clip.placements.push_back(look::place("", player.id, 2, last, 0, 0, 1));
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

}  // namespace abc::exercises
