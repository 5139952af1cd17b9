#include "activities/exercises/shared/exercise_slides.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "lessons/slide_table.h"
#include "platform/video_player.h"

namespace abc::exercises {

namespace {

constexpr double smallest_target = 64;  // px, on the stage, for small hands
constexpr double gap = 16;              // between clips sharing a slide

// The smallest target of a symbol and everything it places, at the scale it is placed at: its
// buttons proper, its video players' play controls and the named clips it places without a
// behaviour of their own (the items a child drags).
double smallest_in(const std::map<std::string, const Symbol*>& symbols, const Symbol& s, double scale, int depth) {
    double smallest = 1e9;
    auto take = [&](const Box& b) {
        if (!b.empty()) smallest = std::min(smallest, std::min(b.width, b.height) * scale);
    };
    if (s.kind == SymbolKind::Button) take(bounds_of(s.looks.hit.empty() ? s.looks.up : s.looks.hit, 1));
    if (s.kind == SymbolKind::Video) take(video_skin_layout(s.video).play);
    if (depth > 8) return smallest;
    for (const Placement& p : s.placements) {
        auto found = symbols.find(p.symbol);
        if (found == symbols.end()) continue;
        const Symbol& child = *found->second;
        const Transform& rest = p.keyframes.empty() ? p.transform : p.keyframes.back().transform;
        const double child_scale = scale * std::min(rest.scale_x, rest.scale_y);
        if (!p.name.empty() && child.kind == SymbolKind::Clip && child.class_name.empty() && !child.art.empty()) {
            Box art;
            for (const Art& a : child.art) art = art.united(a.bounds());
            if (!art.empty()) smallest = std::min(smallest, std::min(art.width, art.height) * child_scale);
        }
        smallest = std::min(smallest, smallest_in(symbols, child, child_scale, depth + 1));
    }
    return smallest;
}

// The smallest scale at which every target of the clip stays 64 px, at most its own size; where
// it shows none, half its size.
double smallest_scale(const ExerciseClip& clip) {
    if (clip.symbols.empty()) return 0.5;
    std::map<std::string, const Symbol*> symbols;
    for (const Symbol& s : clip.symbols) symbols.emplace(s.id, &s);
    const double smallest = smallest_in(symbols, clip.symbols.front(), 1, 0);
    return smallest < 1e9 ? std::min(1.0, smallest_target / smallest) : 0.5;
}

struct Sized {
    Box box;
    double need;  // the smallest scale that keeps its targets large enough
};
Sized sized_of(const ExerciseClip& clip) { return {clip.box, clip.need > 0 ? clip.need : smallest_scale(clip)}; }
struct Spot {
    Point at;  // where the scaled box's top left corner goes
    double scale;
};

// The scale of each clip when the slide grows them all by `r` over what they need, none beyond
// its own size.
double scale_at(const Sized& c, double r) { return std::min(1.0, r * c.need); }

// Whether the clips, in rows that break after the clips `breaks` marks, fit the area at r.
bool fits(const std::vector<Sized>& clips, unsigned breaks, double r, const Box& area) {
    double height = 0, width = 0, row_height = 0;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const double s = scale_at(clips[i], r);
        width += (width > 0 ? gap : 0) + clips[i].box.width * s;
        row_height = std::max(row_height, clips[i].box.height * s);
        if (width > area.width + 1e-6) return false;
        if (i + 1 == clips.size() || (breaks >> i & 1u)) {
            height += (height > 0 ? gap : 0) + row_height;
            width = row_height = 0;
        }
    }
    return height <= area.height + 1e-6;
}

// The clips in rows, in their order, each as large as the rows allow: of every way to break them
// into rows, the one that lets them all grow most over the scale their targets need, and no clip
// beyond its own size. Rows are centred in the area, and clips in their row.
struct Arrangement {
    std::vector<Spot> spots;
    double growth;  // how far the clip that grows least is over its need, up to its own size
};
Arrangement arrange(const std::vector<Sized>& clips, const Box& area) {
    const std::size_t n = clips.size();
    double top_r = 0;
    for (const Sized& c : clips) top_r = std::max(top_r, 1 / c.need);
    unsigned best_breaks = 0;
    double best_r = -1;
    for (unsigned breaks = 0; breaks < (1u << (n > 0 ? n - 1 : 0)); ++breaks) {
        double low = 0, high = top_r;
        if (fits(clips, breaks, high, area)) {
            low = high;
        } else {
            for (int step = 0; step < 40; ++step) {
                const double mid = (low + high) / 2;
                (fits(clips, breaks, mid, area) ? low : high) = mid;
            }
        }
        if (low > best_r + 1e-9) {
            best_r = low;
            best_breaks = breaks;
        }
    }
    // Rows and their sizes at the best r, then the spots.
    struct Row {
        std::vector<std::size_t> clips;
        double width = 0, height = 0;
    };
    std::vector<Row> rows(1);
    for (std::size_t i = 0; i < n; ++i) {
        const double s = scale_at(clips[i], best_r);
        Row& row = rows.back();
        row.width += (row.clips.empty() ? 0 : gap) + clips[i].box.width * s;
        row.height = std::max(row.height, clips[i].box.height * s);
        row.clips.push_back(i);
        if (i + 1 < n && (best_breaks >> i & 1u)) rows.emplace_back();
    }
    double total = 0;
    for (const Row& row : rows) total += row.height;
    const double spare = (area.height - total) / static_cast<double>(rows.size() + 1);
    std::vector<Spot> spots(n);
    double y = area.y + spare;
    for (const Row& row : rows) {
        double x = area.x + (area.width - row.width) / 2;
        for (std::size_t i : row.clips) {
            const double s = scale_at(clips[i], best_r);
            spots[i] = {{x, y + (row.height - clips[i].box.height * s) / 2}, s};
            x += clips[i].box.width * s + gap;
        }
        y += row.height + spare;
    }
    double growth = top_r;
    for (const Sized& c : clips) growth = std::min(growth, scale_at(c, best_r) / c.need);
    return {spots, growth};
}

}  // namespace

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
        // other voice starts by itself, then the slide where the clips, this one among them,
        // come out largest for their targets, then the one with the fewest exercises, the start
        // slide after the others, then the earlier slide.
        const bool speaks = !clip.voices.empty();
        int best = -1;
        std::tuple<bool, bool, double, std::size_t, bool> best_rank;
        for (int slide = 0; slide < row->slides(); ++slide) {
            const auto& there = on_slide[{clip.movie, slide}];
            std::vector<Sized> sized;
            for (const ExerciseClip* c : there) sized.push_back(sized_of(*c));
            sized.push_back(sized_of(clip));
            const double growth = std::round(100 * arrange(sized, lessons::activity_area).growth);
            std::tuple<bool, bool, double, std::size_t, bool> rank{card_slides[clip.movie].count(slide) > 0,
                                                                   speaks && voiced.count({clip.movie, slide}) > 0,
                                                                   -growth, there.size(),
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

    // The slides whose video column holds root video players keep it free; on the others the
    // clips have the whole activity area.
    std::map<std::string, std::set<int>> with_players;
    std::map<std::string, std::vector<lessons::SlideActivity>> by_movie;
    for (const lessons::SlideActivity& a : cards.placements) by_movie[a.movie].push_back(a);
    for (const auto& [where, list] : on_slide)
        for (const ExerciseClip* clip : list)
            by_movie[where.first].push_back(
                {.movie = where.first, .slide = where.second, .symbol = clip->class_name,
                 .speaks = !clip->voices.empty() && !muted.count(clip)});
    for (const auto& [movie, placed] : by_movie)
        if (const lessons::SlideRow* row = lessons::slide_row(movie))
            for (int slide : lessons::video_player_slides(*row, placed)) with_players[movie].insert(slide);

    for (const auto& [where, list] : on_slide) {
        const Box& whole = lessons::activity_area;
        const Box area = with_players[where.first].count(where.second)
                             ? Box{whole.x, whole.y, lessons::video_column.x - 20 - whole.x, whole.height}
                             : whole;
        std::vector<Sized> sized;
        for (const ExerciseClip* clip : list) sized.push_back(sized_of(*clip));
        const std::vector<Spot> spots = arrange(sized, area).spots;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const ExerciseClip& clip = *list[i];
            lessons::SlideActivity a;
            a.movie = where.first;
            a.slide = where.second;
            a.symbol = clip.class_name;
            a.name = clip.name;
            a.words = clip.words;
            a.scale = spots[i].scale;
            // The box's own origin is moved so that the scaled box sits on its spot.
            a.x = spots[i].at.x - clip.box.x * a.scale;
            a.y = spots[i].at.y - clip.box.y * a.scale;
            a.depth = 100 + static_cast<int>(i);  // in front of any card on a shared slide
            a.speaks = !clip.voices.empty() && !muted.count(&clip);
            contribution.placements.push_back(a);
        }
    }
    return contribution;
}

}  // namespace abc::exercises
