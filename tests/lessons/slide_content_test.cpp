// What the slides of the built lesson movies say and show matches what is on them: a letter
// lesson's slide of one word's cards is headed by that word, and the videos beside a slide's
// words are those words' videos, not songs or other words.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "activities/sound_cards/card_table.h"
#include "app/course.h"
#include "catalogue/catalogue.h"
#include "lessons/slide_table.h"

namespace abc {
namespace {

class SlideContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (Movie& m : course_movies())
            if (lessons::slide_row(m.name)) movies_.emplace(m.name, std::move(m));
    }
    static const Movie& movie(const std::string& name) { return movies_.at(name); }

    // The heading of a slide: the text at the top of the stage on its entry frame.
    static std::string heading(const std::string& name, int slide) {
        const int entry = lessons::slide_row(name)->entry_frame(slide);
        for (const Art& a : movie(name).root.art)
            if (a.kind == ArtKind::Text && a.box.y < 60 && a.first_frame == entry) return a.text;
        return "";
    }
    // The placements of the root over a slide's entry frame.
    static std::vector<const Placement*> on_slide(const std::string& name, int slide) {
        const lessons::SlideRow& row = *lessons::slide_row(name);
        const int entry = row.entry_frame(slide);
        std::vector<const Placement*> found;
        for (const Placement& p : movie(name).root.placements)  // the navigator stands over every slide
            if (p.covers(entry) && !(p.first_frame == 1 && p.last_frame == row.last_stop_frame)) found.push_back(&p);
        return found;
    }
    static std::set<std::string> root_videos(const std::string& name, int slide) {
        std::set<std::string> files;
        for (const Placement* p : on_slide(name, slide))
            if (const Symbol* s = movie(name).symbol(p->symbol); s && s->kind == SymbolKind::Video) files.insert(s->video.file);
        return files;
    }

    static std::map<std::string, Movie> movies_;
};
std::map<std::string, Movie> SlideContent::movies_;

// The words a card plays, its letters left out.
std::set<std::string> card_words(const sound_cards::CardClass& card) {
    std::set<std::string> words;
    for (const sound_cards::ArmingFrame& frame : card.arming)
        for (const sound_cards::CardObjectEntry& object : frame.objects)
            if (object.sound.rfind("big_", 0) != 0 && object.sound.rfind("small_", 0) != 0) words.insert(object.sound);
    return words;
}

TEST_F(SlideContent, ALetterLessonsSlideOfOneWordsCardsIsHeadedByThatWord) {
    int checked = 0;
    for (const catalogue::Lesson& lesson : catalogue::lessons()) {
        if (lesson.kind != catalogue::LessonKind::letter) continue;
        const lessons::SlideRow& row = *lessons::slide_row(lesson.movie);
        for (int k = 1; k + 1 < row.slides(); ++k) {
            std::set<std::string> words;
            bool only_cards = true, any = false;
            for (const Placement* p : on_slide(lesson.movie, k)) {
                const Symbol* s = movie(lesson.movie).symbol(p->symbol);
                if (!s || s->class_name.empty() || p->name == "nxt_btn" || p->name == "pre_btn" || p->name == "reloadBtn")
                    continue;
                if (const sound_cards::CardClass* card = sound_cards::find_card(lesson.movie, s->class_name)) {
                    any = true;
                    for (const std::string& w : card_words(*card)) words.insert(w);
                } else if (s->kind != SymbolKind::Video && s->kind != SymbolKind::Button) {
                    only_cards = false;
                }
            }
            if (!any || !only_cards || words.size() != 1) continue;
            const std::string& word = *words.begin();
            EXPECT_EQ(heading(lesson.movie, k), std::string(1, word[0]) + " is for " + catalogue::word_text(word))
                << lesson.movie << " slide " << k;
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

TEST_F(SlideContent, VideosBesideASlidesWordsAreThoseWordsVideos) {
    struct Case {
        std::string movie;
        int slide;
        std::set<std::string> allowed;
    };
    const std::vector<Case> cases = {
        {"Unit_4_1_3", 1, {"video/word_cat.webm", "video/word_cow.webm"}},
        {"Unit_6_1_3", 1, {"video/word_door.webm", "video/word_window.webm"}},
        {"Unit_14_1_3", 0, {"video/word_apple.webm", "video/happy.webm"}},
    };
    for (const Case& c : cases) {
        std::set<std::string> files = root_videos(c.movie, c.slide);
        EXPECT_FALSE(files.empty()) << c.movie << " slide " << c.slide;
        for (const std::string& f : files) EXPECT_TRUE(c.allowed.count(f)) << c.movie << " slide " << c.slide << ": " << f;
    }
    // Alphabet songs play in the singing lesson and beside the alphabet, nowhere else.
    for (const auto& [name, m] : movies_) {
        if (name == "Unit_1_4_6" || name == "Unit_29_4_6") continue;
        for (int k = 0; k < lessons::slide_row(name)->slides(); ++k)
            for (const std::string& f : root_videos(name, k))
                EXPECT_EQ(f.find("video/song_"), std::string::npos) << name << " slide " << k << ": " << f;
    }
}

}  // namespace
}  // namespace abc
