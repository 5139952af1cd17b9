// The card tables as data: their rows against the course's own counts, the sound resources and
// their files, the bindings in the registry, and where each card sits in its lesson movie.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "activities/sound_cards/card_layout.h"
#include "activities/sound_cards/card_plan.h"
#include "activities/sound_cards/card_table.h"
#include "activities/sound_cards/sound_cards.h"
#include "activities/sound_cards/sound_resources.h"
#include "lessons/slide_table.h"

namespace abc::test {
namespace {

using namespace abc::sound_cards;

// A card is keyed by its movie and class name together, and the set insert fails on a repeated
// pair. The five layout counts add up to the whole table (48 + 24 + 4 + 31 + 18 = 125), so a row
// moved from one of these layouts to another breaks two of them.
TEST(CardTable, HoldsEveryCardClassOnceWithTheLayoutsOfTheCourse) {
    const auto& table = card_table();
    ASSERT_EQ(table.size(), 125u);
    std::set<std::pair<std::string, std::string>> keys;
    std::map<CardLayout, int> layouts;
    int exclusive_forms = 0, armed_on_frame_1 = 0;
    for (const CardClass& c : table) {
        EXPECT_TRUE(keys.insert({c.movie, c.class_name}).second) << c.movie << " " << c.class_name;
        ++layouts[c.layout];
        exclusive_forms += c.play == CardPlay::exclusive_form;
        // front() needs a row with at least one arming frame. Both comparisons must hold for the
        // row to add 1: armed on frame 1 but stopping somewhere adds 0.
        armed_on_frame_1 += c.arming.front().frame == 1 && c.stop == never_stops;
    }
    // The exclusive forms: six letter-word cards and two review cards.
    EXPECT_EQ(layouts[CardLayout::letter_word], 42 + 6);
    EXPECT_EQ(layouts[CardLayout::letter_review], 22 + 2);
    EXPECT_EQ(layouts[CardLayout::picture_card], 4);
    EXPECT_EQ(layouts[CardLayout::one_button], 31);
    EXPECT_EQ(layouts[CardLayout::word_board], 18);
    EXPECT_EQ(exclusive_forms, 8);
    EXPECT_EQ(armed_on_frame_1, 28 + 2);  // 28 one-button cards and two word boards
}

TEST(CardTable, EveryRowIsInOrderAndStopsAtOrAfterItsLastArming) {
    for (const CardClass& c : card_table()) {
        SCOPED_TRACE(c.movie + " " + c.class_name);
        // The comparison is strict, so two entries may not share a frame: 10, 20 passes and 10, 10
        // fails. A row with one entry has nothing to compare.
        for (std::size_t i = 1; i < c.arming.size(); ++i) EXPECT_LT(c.arming[i - 1].frame, c.arming[i].frame);
        for (int s : c.silence_frames) EXPECT_LE(s, c.last_arming_frame()) << "silence frames lie in the intro";
        // A stop frame of 0 stands for a card that never stops. With frames counted from 1, such a
        // row has room for one arming entry only, on frame 1.
        if (c.stop_frame() != 0) {
            EXPECT_GE(c.stop_frame(), c.last_arming_frame());
        } else {
            EXPECT_EQ(c.last_arming_frame(), 1);
        }
        EXPECT_GE(card_frame_count(c), std::max(c.stop_frame(), c.last_arming_frame()));
    }
}

// The sound cards hold 460 sound click handlers; the quiz clip, which alone asks for "fat" and
// "flower", holds the course's other requests.
TEST(CardTable, RequestsEachFormOfSoundNameAsOftenAsTheCourseDoes) {
    std::map<SoundForm, int> requests;
    std::set<std::string> names;
    for (const CardClass& c : card_table())
        for (const PlannedHandler& h : card_plan(c).handlers) {
            // Every planned sound must resolve, the empty one included, since the form is read
            // through this pointer; the assertion ends the test before a null is followed.
            const SoundName* s = find_sound(h.sound);
            ASSERT_NE(s, nullptr) << "\"" << h.sound << "\" of " << c.class_name << " is no sound name";
            ++requests[s->form];
            names.insert(h.sound);
        }
    // The eight counts add up to the 460 handlers: 78 + 78 + 288 + 5 + 4 + 4 + 2 + 1. Handlers are
    // counted as planned, so each pass of a doubled row counts.
    EXPECT_EQ(requests[SoundForm::capital_letter], 78);
    EXPECT_EQ(requests[SoundForm::small_letter], 78);
    EXPECT_EQ(requests[SoundForm::word], 288);
    EXPECT_EQ(requests[SoundForm::letter_and_word], 5);
    EXPECT_EQ(requests[SoundForm::phrase], 4);
    EXPECT_EQ(requests[SoundForm::command], 4);
    EXPECT_EQ(requests[SoundForm::suffixed_word], 2);
    EXPECT_EQ(requests[SoundForm::empty], 1);
    std::vector<std::string> never_by_cards;
    for (const SoundName& s : sound_names())
        if (!names.count(std::string(s.name))) never_by_cards.emplace_back(s.name);
    EXPECT_EQ(never_by_cards, (std::vector<std::string>{"fat", "flower"}));
}

TEST(CardPlan, ArmsEveryEntryInTableOrderAndDoubledRowsTwice) {
    for (const CardClass& c : card_table()) {
        SCOPED_TRACE(c.movie + " " + c.class_name);
        const CardPlan& plan = card_plan(c);
        std::vector<std::pair<int, std::string>> expected, armed;
        // A doubled row repeats the whole list of a frame before the next frame begins: sounds a
        // and b on frame 10 are expected as a, b, a, b and not as a, a, b, b.
        for (const ArmingFrame& f : c.arming)
            for (int pass = 0; pass < (c.play == CardPlay::doubled ? 2 : 1); ++pass)
                for (const CardObjectEntry& e : f.objects) expected.emplace_back(f.frame, e.sound);
        for (const PlannedHandler& h : plan.handlers) armed.emplace_back(h.frame, h.sound);
        EXPECT_EQ(armed, expected);
        std::set<std::string> names;
        for (const PlannedObject& o : plan.objects) EXPECT_TRUE(names.insert(o.name).second) << o.name;
        for (const ArmingFrame& f : c.arming)
            for (const CardObjectEntry& e : f.objects)
                if (!e.name.empty()) {
                    EXPECT_TRUE(names.count(e.name)) << "the fixed name " << e.name;
                }
        for (const PlannedHandler& h : plan.handlers) {
            const PlannedObject* o = plan.object(h.object);
            ASSERT_NE(o, nullptr);
            // Within an exclusive form the kind of object decides: a click on a button stops the
            // other sounds first, a click on any other kind lets them sound on. Rows with another
            // play are not checked here.
            if (c.play == CardPlay::exclusive_form) {
                EXPECT_EQ(h.play, o->kind == ObjectKind::button ? Play::exclusive : Play::overlapping);
            }
        }
    }
}

TEST(CardPlan, ExclusiveFormsNameTheirButtonsAfterTheirSounds) {
    const CardPlan& cap = card_plan(*find_card("Unit_4_4_6", "Symbol3copy_45"));
    for (const char* name : {"cap_2", "cat_2", "big_c_2", "small_c_2"}) {
        const PlannedObject* o = cap.object(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(o->kind, ObjectKind::button);
        // rfind from position 0 can match at the start only, which makes this a prefix test:
        // "big_c_2" passes for the sound "big_c".
        EXPECT_EQ(std::string(name).rfind(o->sound, 0), 0u);
    }
    const CardPlan& zebra = card_plan(*find_card("Unit_29_1_3", "aa_2_12"));
    // This object is armed on two frames: on 36 with the empty sound, whose path is snd/.mp3, and
    // on 51 with the capital's sound. The second handler joins the first, so a click from frame 51
    // on requests both paths in this order.
    std::vector<std::string> on_t_2;
    for (const PlannedHandler& h : zebra.handlers)
        if (h.object == "t_2") on_t_2.push_back(std::to_string(h.frame) + " " + sound_path(h.sound));
    EXPECT_EQ(on_t_2, (std::vector<std::string>{"36 snd/.mp3", "51 snd/big_z.mp3"}));
    EXPECT_EQ(zebra.object("t_2")->shows, Shows::capital_letter);
}

TEST(SoundResources, TheNamesAreTheCoursesAndEveryFileIsShipped) {
    const auto& names = sound_names();
    ASSERT_EQ(names.size(), 163u);
    std::map<SoundForm, int> forms;
    std::set<std::string_view> unique;
    for (const SoundName& s : names) {
        ++forms[s.form];
        EXPECT_TRUE(unique.insert(s.name).second) << s.name;
        // The only digit let through is 1, as in "tiger_1"; the empty name has no character to
        // test and passes.
        for (char ch : s.name) EXPECT_TRUE((ch >= 'a' && ch <= 'z') || ch == '_' || ch == '-' || ch == '1') << s.name;
    }
    EXPECT_EQ(forms[SoundForm::capital_letter], 26);
    EXPECT_EQ(forms[SoundForm::small_letter], 26);
    EXPECT_EQ(forms[SoundForm::word], 96);
    // The application folder holds one file per name but the empty one, and the media pool
    // nothing else.
    std::set<std::string> expected;
    for (const SoundName& s : names)
        if (!s.name.empty()) expected.insert(sound_path(s.name));
    for (const std::string& path : expected)
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(ABC_APP_FOLDER) / path)) << path;
    // Comparing whole sets finds a missing file and a stray one alike, whereas the loop above sees
    // only missing files. The iterator does not descend into folders, but a subfolder's own name
    // would count as a stray entry.
    std::set<std::string> pool;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ABC_TEST_DATA) / "../../content/media/snd"))
        pool.insert("snd/" + entry.path().filename().string());
    EXPECT_EQ(pool, expected);
    // The empty name's path must lead to no file: the course test expects a play of it to give the
    // handle no_sound.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(ABC_APP_FOLDER) / sound_path("")));
}

TEST(SoundResources, ThePathRuleKeepsEveryNameAsItIs) {
    EXPECT_EQ(sound_path("hen"), "snd/hen.mp3");
    EXPECT_EQ(sound_path("x-ray"), "snd/x-ray.mp3");
    EXPECT_EQ(sound_path("com-stand_up"), "snd/com-stand_up.mp3");
    EXPECT_EQ(sound_path("com_sitdown"), "snd/com_sitdown.mp3");
    EXPECT_EQ(sound_path("tiger_1"), "snd/tiger_1.mp3");
    EXPECT_EQ(sound_path(""), "snd/.mp3");
    // In the written form big_ and small_ choose the case of a single letter and underscores turn
    // into spaces, while "icecream" gains a space that its name does not mark.
    EXPECT_EQ(written_form("icecream"), "ice cream");
    EXPECT_EQ(written_form("big_q"), "Q");
    EXPECT_EQ(written_form("small_q"), "q");
    EXPECT_EQ(written_form("rat_on_mat"), "rat on mat");
    EXPECT_EQ(picture_word("a_ant"), "ant");
}

TEST(Registry, BindsEveryCardAndEveryPictureClipByMovieAndClass) {
    BehaviourRegistry registry;
    register_sound_cards(registry);
    for (const CardClass& c : card_table()) EXPECT_NE(registry.find(c.movie, c.class_name), nullptr) << c.class_name;
    // Class names belong to their movie.
    EXPECT_EQ(registry.find("Unit_6_4_6", "a_a_1_14"), nullptr);
    auto pictures = picture_clips();
    EXPECT_EQ(pictures.size(), 11u);
    for (const auto& p : pictures) EXPECT_NE(registry.find(p.movie, p.class_name), nullptr) << p.class_name;
    EXPECT_EQ(registry.size(), 125u + 11u);
}

TEST(Contribution, PlacesEveryCardOnceOnASlideOfItsLessonInTeachingOrder) {
    lessons::ActivityContribution contribution = lesson_contribution();
    std::set<std::pair<std::string, std::string>> symbols;
    for (const auto& [movie, symbol] : contribution.symbols)
        EXPECT_TRUE(symbols.insert({movie, symbol.id}).second) << movie << " " << symbol.id;
    std::map<std::pair<std::string, std::string>, int> slide_of;
    for (const lessons::SlideActivity& a : contribution.placements) {
        SCOPED_TRACE(a.movie + " " + a.symbol);
        EXPECT_TRUE(symbols.count({a.movie, a.symbol}));
        EXPECT_TRUE(slide_of.emplace(std::make_pair(a.movie, a.symbol), a.slide).second) << "placed twice";
        const lessons::SlideRow* row = lessons::slide_row(a.movie);
        ASSERT_NE(row, nullptr);
        EXPECT_GE(a.slide, 1);
        // Slide 0 may not hold a card, and the upper bound is exclusive: a lesson with 5 slides
        // takes cards on 1 to 4.
        EXPECT_LT(a.slide, row->slides());
        const CardClass* card = find_card(a.movie, a.symbol);
        ASSERT_NE(card, nullptr);
        bool one_button = card->layout == CardLayout::one_button;
        Box box{a.x, a.y, one_button ? one_button_width : card_width, one_button ? one_button_height : card_height};
        const Box area = lessons::activity_area;
        EXPECT_TRUE(box.x >= area.x && box.y >= area.y && box.x + box.width <= area.x + area.width &&
                    box.y + box.height <= area.y + area.height);
    }
    // Each key was found in the table and counted once, so equal sizes mean that no card was left
    // without a slide.
    EXPECT_EQ(slide_of.size(), card_table().size());
    // Within a letter, its letter-word cards come before its review card.
    for (const CardClass& review : card_table()) {
        if (review.layout != CardLayout::letter_review) continue;
        const PlannedObject* capital = nullptr;
        for (const PlannedObject& o : card_plan(review).objects)
            if (o.shows == Shows::capital_letter) capital = &o;
        ASSERT_NE(capital, nullptr);
        // A word card belongs to the review's letter when it is in the same movie and its plan has
        // an object named exactly like the capital's sound, such as "big_h".
        for (const CardClass& word : card_table())
            if (word.movie == review.movie && word.layout == CardLayout::letter_word &&
                card_plan(word).object(capital->sound) != nullptr) {
                // operator[] would add slide 0 for a card without a placement, so these lookups
                // have to stay after the size comparison.
                int word_slide = slide_of[{word.movie, word.class_name}];
                int review_slide = slide_of[{review.movie, review.class_name}];
                EXPECT_LT(word_slide, review_slide) << word.class_name << " after " << review.class_name;
            }
    }
}

}  // namespace
}  // namespace abc::test
