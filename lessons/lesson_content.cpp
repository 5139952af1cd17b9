/*
 * Joins every lesson of the catalogue with the named clips and root videos of its layout, and
 * hands the result out by movie name. The first call of lesson_contents() builds the whole list;
 * letter lessons get their clips by rule, free-form lessons from the table below. lesson_content()
 * searches that same list, so references from either stay valid until the program ends.
 */
#include "lessons/lesson_content.h"

#include <map>
#include <stdexcept>

namespace abc::lessons {

namespace {

using Names = std::vector<std::string>;

struct LayoutOfLesson {
    Names named_clips;
    Names videos;  // empty: the videos of the lesson's letters and words
};

// The named clips and root videos of the free-form lessons. Letter lessons name their clips `a`,
// `b` and, most of them, the letter-word clip `mov_<x>`, and show their letters' and words'
// videos.
const std::map<std::string, LayoutOfLesson>& free_form_layouts() {
    // The order of the videos counts: the layout gives player i, from 0, the file at i modulo the
    // list's size, so with three songs player 3 shows the first again.
    static const std::map<std::string, LayoutOfLesson> layouts = {
        {"Unit_1_1_3", {{"loader_u_1_p_1", "loader_1"}, {}}},
        {"Unit_1_4_6", {{"loader_u_1_p_1"}, {"video/song_1.webm", "video/song_2.webm", "video/song_3.webm"}}},
        {"Unit_2_1_3", {{"loader_u_1_p_1"}, {}}},
        {"Unit_3_1_3", {{"loader_u_1_p_1"}, {}}},
        {"Unit_4_1_3", {{"a"}, {}}},
        {"Unit_5_1_3", {{}, {"video/word_chair.webm"}}},
        {"Unit_6_1_3", {{"a"}, {}}},
        {"Unit_7_1_3", {{}, {"video/word_tiger.webm", "video/word_stream.webm"}}},
        {"Unit_7_4_6", {{"mov_1"}, {}}},
        {"Unit_8_1_3", {{"loader_u_1_p_1"}, {}}},
        {"Unit_9_1_3", {{"a"}, {}}},
        {"Unit_11_1_3", {{"loader_u_1_p_1"}, {}}},
        {"Unit_12_1_3", {{"a"}, {}}},
        {"Unit_13_4_6", {{"mov_1", "mov_a"}, {}}},
        {"Unit_14_1_3", {{"loader_u_1_p_1", "mov_1"}, {"video/word_apple.webm", "video/happy.webm"}}},
        {"Unit_16_1_3", {{"loader_u_1_p_1"}, {}}},
        {"Unit_19_4_6", {{"b"}, {"video/happy.webm"}}},
        {"Unit_24_4_6", {{"mov_1"}, {}}},
        {"Unit_25_1_3", {{}, {"video/word_cat.webm"}}},
        {"Unit_28_1_3", {{}, {"video/word_fish.webm", "video/happy.webm"}}},
        {"Unit_29_4_6", {{"mov_1", "a"}, {"video/letter_a.webm", "video/letter_z.webm", "video/song_4.webm"}}},
        {"Unit_30_1_3", {{}, {"video/goodbye.webm", "video/word_umbrella.webm"}}},
    };
    return layouts;
}

// A free-form lesson without a table row keeps both lists empty, which is no error.
LessonContent content_of(const catalogue::Lesson& lesson) {
    // The first initializer copies the whole catalogue row into the base class.
    LessonContent content{lesson, {}, {}};
    if (lesson.kind == LessonKind::letter) {
        content.named_clips = {"a", "b"};
        // Letters "qr" give "mov_q". Without this name the layout spreads the word cards over the
        // full width of slide 5.
        if (lesson.movie != "Unit_2_4_6" && lesson.movie != "Unit_3_4_6")
            content.named_clips.push_back("mov_" + lesson.letters.substr(0, 1));
        // The layout places these two by name on slide 6 of this movie, and makes its named clips
        // from this list.
        if (lesson.movie == "Unit_6_4_6") content.named_clips.insert(content.named_clips.end(), {"e_cap", "e_sml"});
    } else if (auto it = free_form_layouts().find(lesson.movie); it != free_form_layouts().end()) {
        content.named_clips = it->second.named_clips;
        content.videos = it->second.videos;
    }
    return content;
}

std::vector<LessonContent> make_contents() {
    std::vector<LessonContent> contents;
    for (const catalogue::Lesson& lesson : catalogue::lessons()) contents.push_back(content_of(lesson));
    return contents;
}

}  // namespace

const std::vector<LessonContent>& lesson_contents() {
    // Built once, on first use, even with several threads calling.
    static const std::vector<LessonContent> contents = make_contents();
    return contents;
}

// Linear search by exact name; an unknown movie throws instead of returning an empty content.
const LessonContent& lesson_content(const std::string& movie) {
    for (const LessonContent& c : lesson_contents())
        if (c.movie == movie) return c;
    throw std::out_of_range("no lesson content for " + movie);
}

}  // namespace abc::lessons
