// The words of the course as a child meets them: every slide of the 60 lessons, walked through
// the headless driver once its intro has settled, again after every control on it has been
// clicked once and again after each and all of its drag items have been dropped onto their
// targets. Every text shown stands on its own lines in its tile, no word wrapped or broken,
// and every word shown with a picture shows its own picture, drawn by the fonts on the machine,
// never the mark of a missing one.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "look/look.h"
#include "tests/course/course_walk.h"

namespace abc::test {
namespace {

// Laying a text out costs a little; the same art turns up on many slides.
class FitCache {
public:
    bool fits(const Art& a) {
        auto key = std::make_tuple(a.kind, a.text, a.font, a.size, a.bold, a.box.width, a.box.height);
        auto found = known_.find(key);
        if (found == known_.end()) found = known_.emplace(key, look::text_fits(a)).first;
        return found->second;
    }

private:
    std::map<std::tuple<ArtKind, std::string, std::string, double, bool, double, double>, bool> known_;
};

// What is wrong with the words on the slide: "slide 2: (Symbol1_14)/house: ...", one a line.
std::vector<std::string> findings_of(const SlideVisit& visit, FitCache& cache) {
    std::vector<std::string> found;
    for (Instance* i : below(visit.driver, visit.lesson)) {
        if (!i->shown()) continue;
        for (const Art& a : i->art()) {
            if (!a.shown_on(i->current_frame())) continue;
            std::string what;
            if (look::is_missing_picture(a))
                what = "a word without its picture";
            else if (a.kind == ArtKind::Text && !cache.fits(a))
                what = "\"" + a.text + "\" wrapped or broken in its tile";
            else if (a.kind == ArtKind::Glyph && !cache.fits(a))
                what = "a picture the fonts cannot draw (" + a.text + ")";
            if (!what.empty())
                found.push_back("slide " + std::to_string(visit.slide) + ": " + name_below(visit.lesson, *i) + ": " + what);
        }
    }
    return found;
}

class CourseWords : public ::testing::TestWithParam<std::string> {};

TEST_P(CourseWords, EveryWordFitsItsTileAndShowsItsOwnPicture) {
    FitCache cache;
    std::set<std::string> seen;  // a finding seen on several visits of a slide is one
    std::string list, error;
    auto visit = [&](const SlideVisit& v) {
        for (const std::string& finding : findings_of(v, cache))
            if (seen.insert(finding).second) list += "\n  " + finding;
    };
    ASSERT_TRUE(walk_lesson(GetParam(), visit, &error)) << error;
    EXPECT_TRUE(seen.empty()) << seen.size() << " findings in " << GetParam() << ":" << list;
}

std::vector<std::string> lesson_movies() {
    std::vector<std::string> movies;
    for (const lessons::SlideRow& row : lessons::slide_table()) movies.push_back(row.movie);
    return movies;
}

INSTANTIATE_TEST_SUITE_P(Lessons, CourseWords, ::testing::ValuesIn(lesson_movies()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace abc::test
