// Every lesson movie file against its slide table row: the labels exactly on frame 1 and the
// entry frames, the navigator controls placed once over the whole root, each slide replay
// button and start button on its arming frame, the root video players and named clips, the
// root as long as the last stop frame, and the activity clips placed over their slides.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/course.h"
#include "lessons/lesson_content.h"
#include "lessons/lessons.h"
#include "lessons/slide_table.h"
#include "shell/unit_table.h"

namespace abc::lessons {
namespace {

// The result points into root.placements, in placement order, so it is valid only while that
// symbol stays alive and unchanged. No match gives an empty vector, and a name may match several
// placements, which is why callers check the size before they use found[0].
std::vector<const Placement*> placements_named(const Symbol& root, const std::string& name) {
    std::vector<const Placement*> found;
    for (const Placement& p : root.placements)
        if (p.name == name) found.push_back(&p);
    return found;
}

// The movies as the course writes them, read back from their files.
class LessonMovieFiles : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, with no activity contributions passed in. The
    // fatal assertion returns at the first movie that does not parse, so that movie and those
    // after it are absent from the map and movies_.at throws for them.
    static void SetUpTestSuite() {
        for (const Movie& m : lesson_movies({})) {
            MovieReadResult parsed = parse_movie(serialize_movie(m), m.name);
            ASSERT_TRUE(parsed.movie) << m.name << ": " << parsed.message();
            movies_[m.name] = parsed.movie;
        }
    }
    static std::map<std::string, MoviePtr> movies_;
};
std::map<std::string, MoviePtr> LessonMovieFiles::movies_;

// Compares the shell's table with the slide table as sets of movie names, so a lesson missing on
// either side shows up in the difference.
TEST_F(LessonMovieFiles, OneRowForEachOfTheSixtyLessonsTheShellLoads) {
    std::set<std::string> loaded_by_shell;
    for (const shell::UnitRecord& r : shell::unit_table()) {
        loaded_by_shell.insert(r.lessons_1_3.lesson_movie);
        loaded_by_shell.insert(r.lessons_4_6.lesson_movie);
    }
    std::set<std::string> rows;
    // A set swallows duplicates, so the comparison below could not see a movie listed twice; the
    // result of insert is checked to catch that.
    for (const SlideRow& row : slide_table()) EXPECT_TRUE(rows.insert(row.movie).second) << row.movie << " twice";
    EXPECT_EQ(rows, loaded_by_shell);
    EXPECT_EQ(movies_.size(), 60u);
}

TEST_F(LessonMovieFiles, RowsFollowTheSlideRule) {
    for (const SlideRow& row : slide_table()) {
        SCOPED_TRACE(row.movie);
        EXPECT_GE(row.slides(), 2);
        EXPECT_LE(row.slides(), 13);
        EXPECT_EQ(row.entry_frame(0), 1);
        // Equality is allowed: a slide may consist of a single frame, entered and stopped on at
        // once.
        for (int k = 0; k < row.slides(); ++k) EXPECT_LE(row.entry_frame(k), row.stop_frame(k)) << "slide " << k;
        for (const SlideReplayButton& b : row.replay_buttons) {
            // Strictly after the entry frame but up to and including the stop frame, so a button
            // is armed at the latest when its slide comes to rest.
            EXPECT_GT(b.arming_frame, row.entry_frame(b.slide)) << b.name;
            EXPECT_LE(b.arming_frame, row.stop_frame(b.slide)) << b.name;
            // An empty label marks a target given by frame number; otherwise the label is the
            // target and must be that of the button's own slide.
            if (b.target.label.empty()) {
                // A frame target lies inside the button's own slide, after its entry frame.
                EXPECT_EQ(row.slide_of(b.target.frame), b.slide) << b.name;
                EXPECT_GT(b.target.frame, row.entry_frame(b.slide)) << b.name;
            } else {
                EXPECT_EQ(b.target.label, slide_label(b.slide)) << b.name;
            }
        }
    }
}

TEST_F(LessonMovieFiles, LabelsSitExactlyOnFrameOneAndTheEntryFrames) {
    for (const SlideRow& row : slide_table()) {
        const Symbol& root = movies_.at(row.movie)->root;
        SCOPED_TRACE(row.movie);
        EXPECT_EQ(root.class_name, lesson_root_class);
        EXPECT_EQ(root.frame_count, row.last_stop_frame);
        // Comparing whole maps catches a missing label, a label on the wrong frame and an extra
        // label that belongs to no slide.
        std::map<std::string, int> expected;
        for (int k = 0; k < row.slides(); ++k) expected[slide_label(k)] = row.entry_frame(k);
        EXPECT_EQ(root.labels, expected);
    }
}

TEST_F(LessonMovieFiles, ControlsArePlacedOnceOverTheWholeRootWithTheirHoverLabels) {
    // Next and previous use the same pair of label names, while replay has its own.
    const std::map<std::string, std::pair<std::string, std::string>> hover = {
        {"nxt_btn", {"nxtOver", "nxtOut"}}, {"pre_btn", {"nxtOver", "nxtOut"}}, {"reloadBtn", {"re_over", "re_out"}}};
    for (const SlideRow& row : slide_table()) {
        const Movie& movie = *movies_.at(row.movie);
        SCOPED_TRACE(row.movie);
        for (const auto& [name, labels] : hover) {
            auto found = placements_named(movie.root, name);
            ASSERT_EQ(found.size(), 1u) << name;
            EXPECT_EQ(found[0]->first_frame, 1) << name;
            EXPECT_EQ(found[0]->last_frame, row.last_stop_frame) << name;
            const Symbol* control = movie.symbol(found[0]->symbol);
            ASSERT_TRUE(control) << name;
            EXPECT_EQ(control->kind, SymbolKind::Clip) << name;
            EXPECT_TRUE(control->frame_of(labels.first) && control->frame_of(labels.second)) << name;
            // Both labels on one frame would make rolling over and rolling out look the same.
            EXPECT_NE(control->frame_of(labels.first), control->frame_of(labels.second)) << name;
            // Large targets for small hands, along the bottom of the stage.
            Box box = bounds_of(control->art, 1);
            // A control may draw its picture in child clips rather than in its own art, so the
            // measured target is the union of both on frame 1.
            for (const Placement& child : control->placements)
                box = box.united(bounds_of(movie.symbol(child.symbol)->art, 1));
            EXPECT_GE(box.width, 64) << name;
            EXPECT_GE(box.height, 64) << name;
            // The box is relative to the control's origin, so the placement's y is added to get
            // the top edge on the stage: art starting at -40 in a control placed at y 650 begins
            // at 610 and passes.
            EXPECT_GT(found[0]->transform.y + box.y, 600) << name;
        }
    }
}

TEST_F(LessonMovieFiles, ReplayAndStartButtonsArePlacedOnTheFramesThatArmThem) {
    for (const SlideRow& row : slide_table()) {
        const Movie& movie = *movies_.at(row.movie);
        SCOPED_TRACE(row.movie);
        for (const SlideReplayButton& b : row.replay_buttons) {
            auto found = placements_named(movie.root, b.name);
            // The same name may be placed on several slides, so the total is not checked. What
            // counts is exactly one placement that shows on the arming frame and does not reach
            // beyond the button's slide on either side.
            auto on_arming = std::count_if(found.begin(), found.end(), [&](const Placement* p) {
                return p->covers(b.arming_frame) && p->first_frame >= row.entry_frame(b.slide) &&
                       p->last_frame <= row.stop_frame(b.slide);
            });
            EXPECT_EQ(on_arming, 1) << b.name << " on frame " << b.arming_frame;
            for (const Placement* p : found) EXPECT_EQ(movie.symbol(p->symbol)->kind, SymbolKind::Button) << b.name;
        }
        if (row.has_title_frame()) {
            auto found = placements_named(movie.root, row.start_button);
            ASSERT_EQ(found.size(), 1u);
            EXPECT_TRUE(found[0]->covers(1));
            EXPECT_EQ(movie.symbol(found[0]->symbol)->kind, SymbolKind::Button);
        }
    }
}

TEST_F(LessonMovieFiles, VideoPlayersAndNamedClipsAreThoseOfTheLesson) {
    for (const SlideRow& row : slide_table()) {
        const Movie& movie = *movies_.at(row.movie);
        SCOPED_TRACE(row.movie);
        int players = 0;
        for (const Placement& p : movie.root.placements) {
            const Symbol* s = movie.symbol(p.symbol);
            if (s->kind != SymbolKind::Video) continue;
            ++players;
            EXPECT_TRUE(p.name.empty());
            // rfind with position 0 can match only at the start, so this is a prefix test.
            EXPECT_EQ(s->video.file.rfind("video/", 0), 0u) << s->video.file;
            EXPECT_EQ(s->video.file.substr(s->video.file.size() - 5), ".webm");
        }
        EXPECT_EQ(players, row.video_players);
        // Named clips must appear at least once; several placements of one name are accepted.
        for (const std::string& name : lesson_content(row.movie).named_clips)
            EXPECT_FALSE(placements_named(movie.root, name).empty()) << name;
    }
}

TEST_F(LessonMovieFiles, NothingClickableSitsUnderThePageHomeButton) {
    // Covers x 12 to 132 and y 12 to 112 on the stage.
    const Box home{12, 12, 120, 100};
    for (const SlideRow& row : slide_table()) {
        const Movie& movie = *movies_.at(row.movie);
        for (const Placement& p : movie.root.placements) {
            const Symbol* s = movie.symbol(p.symbol);
            if (s->kind == SymbolKind::Clip && s->class_name.empty()) continue;  // pictures only
            // A button is measured by its up look, other symbols by their own art on frame 1.
            Box box = s->kind == SymbolKind::Button ? bounds_of(s->looks.up, 1) : bounds_of(s->art, 1);
            // Moves the box from symbol to stage coordinates before the overlap test: art starting
            // at x -30, placed at x 200, begins at 170 and clears the home button's right edge at
            // 132.
            box.x += p.transform.x;
            box.y += p.transform.y;
            EXPECT_FALSE(box.overlaps(home)) << row.movie << " " << p.symbol;
        }
    }
}

TEST(LessonActivities, EachContributionIsPlacedOverItsSlideAsOneInstance) {
    Symbol card;
    card.id = "card_7";
    card.class_name = "card_7";
    ActivityContribution contribution;
    contribution.symbols = {{"Unit_10_4_6", card}, {"Unit_1_1_3", card}};
    // The last two numbers are frame offsets from the slide's entry frame, with -1 as the last
    // offset meaning up to the stop frame. The second entry, with 2 and 3 on a slide entered at
    // frame 1, covers frames 3 to 4.
    contribution.placements = {{"Unit_10_4_6", 3, "card_7", "c1", 100, 200, 1, 2, 0, -1},
                               {"Unit_10_4_6", 0, "card_7", "", 300, 200, 0.5, 0, 2, 3},
                               {"Unit_1_1_3", 10, "card_7", "c2", 500, 300, 1, 0, 1, -1}};
    // The map owns the movies for the rest of the test, because the placement pointers collected
    // below point into them.
    std::map<std::string, Movie> movies;
    for (Movie& m : lesson_movies({contribution})) movies[m.name] = std::move(m);
    const SlideRow& row = *slide_row("Unit_10_4_6");

    auto slide_3 = placements_named(movies["Unit_10_4_6"].root, "c1");
    ASSERT_EQ(slide_3.size(), 1u);
    EXPECT_EQ(slide_3[0]->first_frame, row.entry_frame(3));
    EXPECT_EQ(slide_3[0]->last_frame, row.stop_frame(3));
    EXPECT_EQ(slide_3[0]->transform.x, 100);

    std::vector<const Placement*> start;
    for (const Placement& p : movies["Unit_10_4_6"].root.placements)
        if (p.symbol == "card_7" && p.name.empty()) start.push_back(&p);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0]->first_frame, 3);  // entry frame 1 + 2
    EXPECT_EQ(start[0]->last_frame, 4);   // entry frame 1 + 3
    EXPECT_EQ(start[0]->transform.scale_x, 0.5);

    auto last_slide = placements_named(movies["Unit_1_1_3"].root, "c2");
    ASSERT_EQ(last_slide.size(), 1u);
    // Offset 1 from slide 10's entry frame 105 gives 106, and -1 runs on to its stop frame 114.
    EXPECT_EQ(last_slide[0]->first_frame, 106);
    EXPECT_EQ(last_slide[0]->last_frame, 114);
    EXPECT_TRUE(movies["Unit_1_1_3"].symbol("card_7"));
    // A contributed symbol goes into the movies it names and must not leak into another lesson.
    EXPECT_FALSE(movies["Unit_2_1_3"].symbol("card_7"));
    // Activities lie in front of the slide's own pictures and beneath the navigator.
    EXPECT_LT(slide_3[0]->depth, placements_named(movies["Unit_10_4_6"].root, "nxt_btn")[0]->depth);
    EXPECT_GT(slide_3[0]->depth, placements_named(movies["Unit_10_4_6"].root, "a")[0]->depth);
}

}  // namespace
}  // namespace abc::lessons

namespace abc::lessons {
namespace {

// The lesson movies as the course writes them, with the activity clips of every part of the
// course on their slides, read back from their files.
TEST(CourseLessonMovies, EveryLessonMovieOfTheCourseReadsBack) {
    int lessons = 0;
    for (const Movie& m : course_movies()) {
        // The course also yields movies that are not lessons; they have no slide row and are
        // skipped.
        if (!slide_row(m.name)) continue;
        ++lessons;
        MovieReadResult parsed = parse_movie(serialize_movie(m), m.name);
        EXPECT_TRUE(parsed.movie) << m.name << ": " << parsed.message();
    }
    // Without this count the test would pass even if the filter above skipped everything.
    EXPECT_EQ(lessons, 60);
}

}  // namespace
}  // namespace abc::lessons
