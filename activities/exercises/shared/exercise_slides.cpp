#include "activities/exercises/shared/exercise_slides.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "lessons/slide_table.h"

namespace abc::exercises {

lessons::ActivityContribution place_exercises(const std::vector<ExerciseClip>& clips,
                                              const lessons::ActivityContribution& cards) {
    std::map<std::string, std::set<int>> card_slides;
    std::set<std::pair<std::string, int>> voiced;  // slides where a clip already starts a player by itself
    for (const lessons::SlideActivity& a : cards.placements) {
        card_slides[a.movie].insert(a.slide);
        if (a.speaks) voiced.insert({a.movie, a.slide});
    }

    // First the slide of every clip, then the places of the clips on each slide.
    std::map<std::pair<std::string, int>, std::vector<const ExerciseClip*>> on_slide;
    std::set<const ExerciseClip*> muted;
    for (const ExerciseClip& clip : clips) {
        const lessons::SlideRow* row = lessons::slide_row(clip.movie);
        if (!row) continue;
        // Slides without cards first, then, for a clip with a voice of its own, those where no
        // other voice starts by itself, then the slide with the fewest exercises, the start
        // slide after the others, then the earlier slide.
        const bool speaks = !clip.voices.empty();
        int best = -1;
        std::tuple<bool, bool, std::size_t, bool> best_rank;
        for (int slide = 0; slide < row->slides(); ++slide) {
            std::tuple<bool, bool, std::size_t, bool> rank{card_slides[clip.movie].count(slide) > 0,
                                                           speaks && voiced.count({clip.movie, slide}) > 0,
                                                           on_slide[{clip.movie, slide}].size(),
                                                           slide == 0 && row->slides() > 1};
            if (best < 0 || rank < best_rank) {
                best = slide;
                best_rank = rank;
            }
        }
        on_slide[{clip.movie, best}].push_back(&clip);
        // One voice at a time: where a slide has one already, this clip's players wait for a click.
        if (speaks && !voiced.insert({clip.movie, best}).second) muted.insert(&clip);
    }

    lessons::ActivityContribution contribution;
    std::set<std::pair<std::string, std::string>> symbols_added;
    for (const ExerciseClip& clip : clips) {
        if (!lessons::slide_row(clip.movie)) continue;
        for (Symbol s : clip.symbols) {
            if (muted.count(&clip) && std::find(clip.voices.begin(), clip.voices.end(), s.id) != clip.voices.end())
                s.video.autoplay = false;
            if (symbols_added.insert({clip.movie, s.id}).second) contribution.symbols.push_back({clip.movie, s});
        }
    }

    // Beside the column where the slide's root video players may stand.
    const Box area{lessons::activity_area.x, lessons::activity_area.y,
                   lessons::video_column.x - 20 - lessons::activity_area.x, lessons::activity_area.height};
    for (const auto& [where, list] : on_slide) {
        // The grid of rows and columns in which the clips come out largest.
        const std::size_t n = list.size();
        std::size_t best_rows = 1;
        double best_scale = 0;
        for (std::size_t rows = 1; rows <= n; ++rows) {
            const std::size_t columns = (n + rows - 1) / rows;
            double scale = 1;
            for (const ExerciseClip* clip : list)
                if (clip->box.width > 0 && clip->box.height > 0)
                    scale = std::min({scale, area.width / static_cast<double>(columns) / clip->box.width,
                                      area.height / static_cast<double>(rows) / clip->box.height});
            if (scale > best_scale) {
                best_scale = scale;
                best_rows = rows;
            }
        }
        const std::size_t columns = (n + best_rows - 1) / best_rows;
        const double cell_width = area.width / static_cast<double>(columns);
        const double cell_height = area.height / static_cast<double>(best_rows);
        for (std::size_t i = 0; i < n; ++i) {
            const ExerciseClip& clip = *list[i];
            const Box& b = clip.box;
            double scale = 1;
            if (b.width > 0 && b.height > 0) scale = std::min({1.0, cell_width / b.width, cell_height / b.height});
            const double cell_x = area.x + cell_width * static_cast<double>(i % columns);
            const double cell_y = area.y + cell_height * static_cast<double>(i / columns);
            lessons::SlideActivity a;
            a.movie = where.first;
            a.slide = where.second;
            a.symbol = clip.class_name;
            a.name = clip.name;
            a.words = clip.words;
            a.scale = scale;
            // Centred in its cell: the box's own origin is moved so that the scaled box sits there.
            a.x = cell_x + (cell_width - b.width * scale) / 2 - b.x * scale;
            a.y = cell_y + (cell_height - b.height * scale) / 2 - b.y * scale;
            a.depth = 100 + static_cast<int>(i);  // in front of any card on a shared slide
            a.speaks = !clip.voices.empty() && !muted.count(&clip);
            contribution.placements.push_back(a);
        }
    }
    return contribution;
}

}  // namespace abc::exercises
