#include "activities/exercises/exercise_slides.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "lessons/slide_table.h"

namespace abc::exercises {

lessons::ActivityContribution place_exercises(const std::vector<ExerciseClip>& clips,
                                              const lessons::ActivityContribution& cards) {
    std::map<std::string, std::set<int>> card_slides;
    for (const lessons::SlideActivity& a : cards.placements) card_slides[a.movie].insert(a.slide);

    // First the slide of every clip, then the places of the clips on each slide.
    std::map<std::pair<std::string, int>, std::vector<const ExerciseClip*>> on_slide;
    for (const ExerciseClip& clip : clips) {
        const lessons::SlideRow* row = lessons::slide_row(clip.movie);
        if (!row) continue;
        // Slides without cards first, the start slide only after the others, then the slide
        // with the fewest exercises, then the earlier slide.
        int best = -1;
        std::tuple<bool, bool, std::size_t> best_rank;
        for (int slide = 0; slide < row->slides(); ++slide) {
            std::tuple<bool, bool, std::size_t> rank{card_slides[clip.movie].count(slide) > 0,
                                                     slide == 0 && row->slides() > 1,
                                                     on_slide[{clip.movie, slide}].size()};
            if (best < 0 || rank < best_rank) {
                best = slide;
                best_rank = rank;
            }
        }
        on_slide[{clip.movie, best}].push_back(&clip);
    }

    lessons::ActivityContribution contribution;
    std::set<std::pair<std::string, std::string>> symbols_added;
    for (const ExerciseClip& clip : clips)
        if (lessons::slide_row(clip.movie))
            for (const Symbol& s : clip.symbols)
                if (symbols_added.insert({clip.movie, s.id}).second) contribution.symbols.push_back({clip.movie, s});

    const Box area = lessons::activity_area;
    for (const auto& [where, list] : on_slide) {
        const double column = area.width / static_cast<double>(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const ExerciseClip& clip = *list[i];
            const Box& b = clip.box;
            double scale = 1;
            if (b.width > 0 && b.height > 0) scale = std::min({1.0, column / b.width, area.height / b.height});
            lessons::SlideActivity a;
            a.movie = where.first;
            a.slide = where.second;
            a.symbol = clip.class_name;
            a.name = clip.name;
            a.scale = scale;
            // Centred in its column: the box's own origin is moved so that the scaled box sits there.
            a.x = area.x + column * static_cast<double>(i) + (column - b.width * scale) / 2 - b.x * scale;
            a.y = area.y + (area.height - b.height * scale) / 2 - b.y * scale;
            a.depth = 100 + static_cast<int>(i);  // in front of any card on a shared slide
            contribution.placements.push_back(a);
        }
    }
    return contribution;
}

}  // namespace abc::exercises
