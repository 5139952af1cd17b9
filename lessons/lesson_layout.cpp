// The layout of the 60 lesson movies, read from the slide table and the lesson contents:
// - the root timeline as long as the last stop frame, "start" on frame 1 and "s<k>" on each
//   slide's entry frame, nowhere else;
// - the navigator at the bottom (previous, replay, next), each control placed once from frame 1
//   to the last stop frame so that it keeps its handlers and visibility on every slide;
// - each slide's heading and pictures, letters or words, its root video players in the column on
//   the right, the named clips of the lesson, the slide replay buttons from their arming frame
//   to their slide's stop frame and the start button on the title frame;
// - the activity clips that the other parts of the course contribute, over their slide's frames.
// The page home button of the course shell lies over the top left corner, so nothing that takes
// the pointer sits there.
#include <algorithm>
#include <cmath>
#include <map>

#include "look/look.h"
#include "lessons/lesson_content.h"
#include "lessons/lessons.h"
#include "lessons/slide_player.h"
#include "lessons/slide_table.h"
#include "platform/video.h"

namespace abc::lessons {

namespace {

using namespace abc::look;

// Stacking on the lesson root, back to front.
enum Depth {
    named_clip_depth = 30,
    video_depth = 40,
    loader_depth = 45,
    activity_depth = 100,
    replay_button_depth = 900,
    start_button_depth = 910,
    control_depth = 1000,
};

// The column on the right of the activity area that holds a slide's video players or loader.
constexpr double side_x = video_column.x;
constexpr double side_width = 300;
constexpr double content_left = 60;
constexpr double content_top = 150;
constexpr double navigator_y = 666;  // centre line of the navigator
constexpr double control_size = 96;

std::string upper(const std::string& letters) {
    std::string s = letters;
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}
// "h" -> "Hh", "qr" -> "Qq Rr".
std::string letter_pairs(const std::string& letters) {
    std::string s;
    for (char c : letters) {
        if (!s.empty()) s += ' ';
        s += static_cast<char>(c - 'a' + 'A');
        s += c;
    }
    return s;
}
std::string spaced(const std::string& letters) {
    std::string s;
    for (char c : letters) {
        if (!s.empty()) s += ' ';
        s += c;
    }
    return s;
}

const std::vector<std::string> number_words = {"zero", "one", "two", "three", "four", "five",
                                               "six",  "seven", "eight", "nine", "ten"};
int number_of(const std::string& word) {
    auto it = std::find(number_words.begin(), number_words.end(), word);
    return it == number_words.end() ? -1 : static_cast<int>(it - number_words.begin());
}

// A card with a word's picture (or a number's digit and dots) above the written word.
ArtList word_card(const std::string& word, double x, double y, double w, double h, Color color) {
    ArtList art = {rect(x + 4, y + 6, w, h, shadow, 24), rect(x, y, w, h, cloud, 24, color, 4)};
    double picture_size = std::min(w - 40, h - 90);
    double px = x + (w - picture_size) / 2, py = y + 16;
    if (int n = number_of(word); n >= 0) {
        art.push_back(text(std::to_string(n), px, py, picture_size, picture_size * 0.7, picture_size * 0.55, color, true));
        double dot = std::min(18.0, picture_size / 6);
        double row_width = std::min(n, 5) * (dot + 6) - 6;
        for (int i = 0; i < n; ++i)
            art.push_back(ellipse(px + (i % 5) * (dot + 6) + (picture_size - row_width) / 2,
                                  py + picture_size * 0.72 + (i / 5) * (dot + 4), dot, dot, color));
    } else {
        for (const Art& a : picture(word, px, py, picture_size)) art.push_back(a);
    }
    art.push_back(text(word_text(word), x + 6, y + h - 70, w - 12, 60, std::min(40.0, w / 5.5), ink, true));
    return art;
}

// Cards for the words, in one or two rows, centred between left and right from y on.
ArtList card_rows(const std::vector<std::string>& words, double left, double right, double top, double bottom) {
    ArtList art;
    if (words.empty()) return art;
    std::size_t per_row = words.size() <= 4 ? words.size() : (words.size() + 1) / 2;
    std::size_t rows = (words.size() + per_row - 1) / per_row;
    double gap = 20;
    double w = std::min(260.0, (right - left - gap * static_cast<double>(per_row - 1)) / static_cast<double>(per_row));
    double h = std::min(w * 1.15, (bottom - top - gap * static_cast<double>(rows - 1)) / static_cast<double>(rows));
    for (std::size_t r = 0; r < rows; ++r) {
        std::size_t first = r * per_row, count = std::min(per_row, words.size() - first);
        double row_width = static_cast<double>(count) * w + static_cast<double>(count - 1) * gap;
        double x = left + (right - left - row_width) / 2;
        double y = top + static_cast<double>(r) * (h + gap) + (bottom - top - static_cast<double>(rows) * h -
                                                               static_cast<double>(rows - 1) * gap) / 2;
        for (std::size_t i = 0; i < count; ++i) {
            ArtList card = word_card(words[first + i], x + static_cast<double>(i) * (w + gap), y, w, h,
                                     accent(static_cast<int>(first + i)));
            art.insert(art.end(), card.begin(), card.end());
        }
    }
    return art;
}

// [SECTION] Navigator controls

// A control's face is drawn around its own origin, so that the hover animation can scale it in
// place.
Symbol control_face(const std::string& id, Color color, ArtList sign) {
    Symbol s;
    s.id = id;
    double r = control_size / 2;
    s.art = {ellipse(-r + 3, -r + 6, control_size, control_size, shadow),
             ellipse(-r, -r, control_size, control_size, color, darker(color, 0.25), 4)};
    s.art.insert(s.art.end(), sign.begin(), sign.end());
    return s;
}

ArtList arrow(bool to_the_right) {
    double d = to_the_right ? 1 : -1;
    return {path({{-22 * d, -9}, {2 * d, -9}, {2 * d, -24}, {28 * d, 0}, {2 * d, 24}, {2 * d, 9}, {-22 * d, 9}}, cloud)};
}

ArtList round_arrow() {
    // A ring three quarters round, with the arrowhead at its upper right end.
    const double pi = 3.14159265358979;
    auto at = [pi](double degrees, double radius) {
        return Point{radius * std::cos(degrees * pi / 180), radius * std::sin(degrees * pi / 180)};
    };
    std::vector<Point> ring;
    for (int i = 0; i <= 12; ++i) ring.push_back(at(30 + i * 22.5, 25));
    for (int i = 12; i >= 0; --i) ring.push_back(at(30 + i * 22.5, 15));
    return {path(ring, cloud), path({at(300, 6), at(300, 34), at(338, 20)}, cloud)};
}

// The control's own timeline: at rest on frame 1, the roll-over grows and tilts the face and
// holds it, the roll-out brings it back to rest.
Symbol control(const std::string& name, const std::string& face, const char* over_label, const char* out_label,
               double tilt) {
    Symbol s;
    s.id = name;
    s.class_name = navigator_control_class;
    s.frame_count = control_frames;
    s.labels = {{over_label, control_over_frame}, {out_label, control_out_frame}};
    Placement p = place("", face, 1, control_frames, 0, 0, 0);
    auto key = [](int frame, double scale, double rotation) {
        Keyframe k;
        k.frame = frame;
        k.transform.scale_x = k.transform.scale_y = scale;
        k.transform.rotation = rotation;
        return k;
    };
    p.keyframes = {key(control_over_frame, 1, 0),
                   key(control_over_frame + 2, 1.22, tilt),
                   key(control_over_end_frame, 1.14, tilt / 2),
                   key(control_out_frame, 1.14, tilt / 2),
                   key(control_frames, 1, 0)};
    s.placements = {p};
    return s;
}

void add_navigator(Movie& movie, int last_frame) {
    add(movie, control_face("previous face", lake, arrow(false)));
    add(movie, control_face("replay face", sun, round_arrow()));
    add(movie, control_face("next face", grass, arrow(true)));
    add(movie, control("pre_btn", "previous face", next_over_label, next_out_label, -8));
    add(movie, control("reloadBtn", "replay face", replay_over_label, replay_out_label, -40));
    add(movie, control("nxt_btn", "next face", next_over_label, next_out_label, 8));
    movie.root.placements.push_back(place("pre_btn", "pre_btn", 1, last_frame, 520, navigator_y, control_depth));
    movie.root.placements.push_back(place("reloadBtn", "reloadBtn", 1, last_frame, 640, navigator_y, control_depth));
    movie.root.placements.push_back(place("nxt_btn", "nxt_btn", 1, last_frame, 760, navigator_y, control_depth));
}

// [SECTION] Slides

// How a slide's activity clips stand against the video column on its right.
enum class Room {
    free,           // no activity clip on the slide
    beside_column,  // the activity clips keep out of the column
    over_column,    // they cover it: players there make them move aside
};

struct SlidePlan {
    std::vector<std::string> videos;  // files of the root video players on this slide
    std::string loader_class;         // a butterfly loader clip in the side column
    bool has_activities = false;      // activity clips of the course fill the activity area
    Room room = Room::free;
    bool activity_speaks = false;     // an activity clip starts a player with sound by itself
    std::vector<std::string> activity_words;  // the lesson's words that those clips show
    bool side_taken() const { return !videos.empty() || !loader_class.empty(); }
};

std::string letter_video(char letter) { return std::string("video/letter_") + letter + ".webm"; }

// The videos that belong with what a slide shows: its words' videos, then its letters'.
std::vector<std::string> videos_of(const std::vector<std::string>& words, const std::string& letters) {
    std::vector<std::string> files;
    for (const std::string& w : words)
        if (std::string file = catalogue::word_video(w); !file.empty() && std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(file);
    for (char c : letters) files.push_back(letter_video(c));
    return files;
}

std::vector<std::string> words_of_slide(const LessonContent& content, int slide, int slides);

// What a slide's videos show: what the activity clips on it show, or else the slide's own
// words and letters.
std::vector<std::string> slide_subjects(const LessonContent& c, const SlidePlan& plan, int slide, int slides) {
    if (!plan.activity_words.empty()) return videos_of(plan.activity_words, c.letters);
    if (c.kind == LessonKind::free_form)
        return videos_of(slide == 0 ? std::vector<std::string>{c.picture} : words_of_slide(c, slide, slides), "");
    const auto half = static_cast<long>(std::max<std::size_t>(c.words.size() / 2, 1));
    switch (slide) {
        case 1:
        case 2: return videos_of({}, c.letters);
        case 3: return videos_of({c.words.begin(), c.words.begin() + half}, c.letters);
        case 4: return videos_of({c.words.begin() + half, c.words.end()}, c.letters);
        default: return videos_of(c.words, c.letters);
    }
}

// The file of a lesson's i-th root video player, the next on its slide: a
// lesson with videos of its own (songs, greetings) shows them in turn; the others show on each
// slide the videos of what that slide shows.
std::string video_file(const LessonContent& content, const SlidePlan& plan, int slide, int slides, std::size_t i) {
    if (!content.videos.empty()) return content.videos[i % content.videos.size()];
    std::vector<std::string> pool = slide_subjects(content, plan, slide, slides);
    return pool.empty() ? "video/happy.webm" : pool[plan.videos.size() % pool.size()];
}

// The butterfly loader clips of "Unit_1_1_3", one on each even slide.
const std::vector<std::string> butterfly_loaders = {"con_loader_3a_12", "con_loader_5_20", "con_loader_6_22",
                                                    "loader9_30", "loader10_31"};
const std::vector<std::string> butterfly_loaders_with_loader_1 = {"con_loader_3a_12", "con_loader_5_20",
                                                                  "con_loader_6_22"};

using SymbolIndex = std::map<std::string, const Symbol*>;

// The symbols that the activities contribute to one lesson movie, by id.
SymbolIndex activity_symbols(const std::string& movie, const std::vector<ActivityContribution>& activities) {
    SymbolIndex index;
    for (const ActivityContribution& contribution : activities)
        for (const auto& [movie_name, symbol] : contribution.symbols)
            if (movie_name == movie) index.emplace(symbol.id, &symbol);
    return index;
}

// All that a symbol may show, in its own coordinates: its art on any frame, and each child
// where it comes to rest.
Box symbol_box(const SymbolIndex& index, const std::string& id, int depth = 0) {
    auto found = index.find(id);
    if (found == index.end() || depth > 8) return {};
    const Symbol& s = *found->second;
    Box box;
    if (s.kind == SymbolKind::Video) box = video_player_box(s.video);
    for (const ArtList* art : {&s.art, &s.looks.up, &s.looks.hit})
        for (const Art& a : *art) box = box.united(a.bounds());
    for (const Placement& p : s.placements) {
        const Transform& rest = p.keyframes.empty() ? p.transform : p.keyframes.back().transform;
        box = box.united(rest.matrix().apply(symbol_box(index, p.symbol, depth + 1)));
    }
    return box;
}

Box placed_box(const SymbolIndex& index, const SlideActivity& a) {
    return look::pose({.x = a.x, .y = a.y, .scale = a.scale}).matrix().apply(symbol_box(index, a.symbol));
}

// The part of the activity area left of the video column.
constexpr Box beside_column{activity_area.x, activity_area.y, video_column.x - 20 - activity_area.x,
                            activity_area.height};

// What each slide holds: its activity clips, whether one of them speaks, the words they show and
// how they stand against the column; the root video players on the slides that
// video_player_slides gives them; the butterfly loaders of "Unit_1_1_3".
std::vector<SlidePlan> plan_slides(const SlideRow& row, const LessonContent& content,
                                   const std::vector<ActivityContribution>& activities) {
    std::vector<SlidePlan> plans(static_cast<std::size_t>(row.slides()));
    const SymbolIndex index = activity_symbols(row.movie, activities);
    for (const ActivityContribution& contribution : activities)
        for (const SlideActivity& a : contribution.placements) {
            if (a.movie != row.movie || a.slide < 0 || a.slide >= row.slides()) continue;
            SlidePlan& plan = plans[static_cast<std::size_t>(a.slide)];
            plan.has_activities = true;
            plan.activity_speaks = plan.activity_speaks || a.speaks;
            for (const std::string& w : a.words)
                if (std::find(plan.activity_words.begin(), plan.activity_words.end(), w) == plan.activity_words.end())
                    plan.activity_words.push_back(w);
            Box box = placed_box(index, a);
            bool clear = box.x + box.width <= video_column.x;
            if (plan.room == Room::free || plan.room == Room::beside_column)
                plan.room = clear ? Room::beside_column : Room::over_column;
        }
    std::vector<SlideActivity> here;
    for (const ActivityContribution& contribution : activities)
        for (const SlideActivity& a : contribution.placements)
            if (a.movie == row.movie) here.push_back(a);
    const std::vector<int> slides = video_player_slides(row, here);
    for (std::size_t i = 0; i < slides.size(); ++i) {
        SlidePlan& plan = plans[static_cast<std::size_t>(slides[i])];
        plan.videos.push_back(video_file(content, plan, slides[i], row.slides(), i));
    }
    // The butterfly loaders spread over the slides that nothing else holds, one to a slide.
    if (row.movie == "Unit_1_1_3") {
        std::vector<std::size_t> empty;
        for (std::size_t k = 1; k < plans.size(); ++k)
            if (plans[k].room == Room::free && plans[k].videos.empty()) empty.push_back(k);
        for (std::size_t i = 0; i < butterfly_loaders.size() && i < empty.size(); ++i)
            plans[empty[i * empty.size() / butterfly_loaders.size()]].loader_class = butterfly_loaders[i];
    }
    return plans;
}

}  // namespace

std::vector<int> video_player_slides(const SlideRow& row, const std::vector<SlideActivity>& activities) {
    struct Load {
        int clips = 0;
        bool speaks = false;
    };
    std::vector<Load> load(static_cast<std::size_t>(row.slides()));
    for (const SlideActivity& a : activities) {
        if (a.movie != row.movie || a.slide < 0 || a.slide >= row.slides()) continue;
        Load& l = load[static_cast<std::size_t>(a.slide)];
        ++l.clips;
        l.speaks = l.speaks || a.speaks;
    }
    std::vector<int> order;
    for (int k = 0; k < row.slides(); ++k)
        if (!(k == 0 && row.has_title_frame())) order.push_back(k);
    std::stable_sort(order.begin(), order.end(),
                     [&load](int a, int b) { return load[static_cast<std::size_t>(a)].clips < load[static_cast<std::size_t>(b)].clips; });
    const std::size_t players = static_cast<std::size_t>(std::max(0, row.video_players));
    std::vector<int> chosen;
    for (auto [with_voices, most] : {std::pair{false, 3u}, std::pair{false, 6u}, std::pair{true, 3u}}) {
        chosen.clear();
        for (int k : order) {
            const Load& l = load[static_cast<std::size_t>(k)];
            if (l.speaks && !with_voices) continue;
            if (l.clips == 0 || chosen.size() * most < players) chosen.push_back(k);
        }
        if (chosen.size() * most >= players) break;
    }
    if (chosen.empty()) chosen.push_back(row.slides() > 1 ? 1 : 0);
    std::sort(chosen.begin(), chosen.end());
    std::vector<int> slides;
    for (std::size_t i = 0; i < players; ++i) slides.push_back(chosen[i % chosen.size()]);
    return slides;
}

namespace {

// Where the slide's activity clips stand when its video players take the column: the whole group
// moved and scaled into the room beside the column, vertically centred, as it was arranged.
std::vector<SlideActivity> beside_the_players(const SymbolIndex& index, std::vector<SlideActivity> group) {
    Box all;
    for (const SlideActivity& a : group) all = all.united(placed_box(index, a));
    if (all.empty() || all.x + all.width <= video_column.x) return group;
    double f = std::min({1.0, beside_column.width / all.width, beside_column.height / all.height});
    double left = beside_column.x + (beside_column.width - all.width * f) / 2;
    double top = beside_column.y + (beside_column.height - all.height * f) / 2;
    for (SlideActivity& a : group) {
        a.x = left + (a.x - all.x) * f;
        a.y = top + (a.y - all.y) * f;
        a.scale *= f;
    }
    return group;
}

// The words of a free-form lesson's slide k (from 1 on): the words spread over the slides, each
// slide taking the next few, round again where the words run out.
std::vector<std::string> words_of_slide(const LessonContent& content, int slide, int slides) {
    std::size_t count = content.words.size(), later = static_cast<std::size_t>(std::max(1, slides - 1));
    std::size_t per = std::clamp<std::size_t>((count + later - 1) / later, 1, 6);
    std::vector<std::string> words;
    for (std::size_t i = 0; i < per; ++i) {
        const std::string& word = content.words[(static_cast<std::size_t>(slide - 1) * per + i) % count];
        if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    }
    return words;
}

struct Face {
    std::string heading;
    ArtList art;
    std::vector<std::pair<std::string, Point>> clips;  // named clips placed on the slide
};

// A named clip's look: a tile with a letter, a letter and a picture, or a picture.
Symbol named_clip(const std::string& name, const LessonContent& content) {
    Symbol s;
    s.id = name;
    const std::string first = content.letters.empty() ? "" : content.letters.substr(0, 1);
    if (content.kind == LessonKind::letter && (name == "a" || name == "b")) {
        // `a` shows the capital letter, `b` the small letter, as large as the slide allows.
        std::string letter = name == "a" ? upper(spaced(content.letters)) : spaced(content.letters);
        s.art = {rect(6, 8, 360, 340, shadow, 40), rect(0, 0, 360, 340, cloud, 40, name == "a" ? berry : lake, 6),
                 text(letter, 0, 10, 360, 320, content.letters.size() > 1 ? 150 : 240, name == "a" ? berry : lake, true)};
    } else if (name == "e_cap" || name == "e_sml") {
        s.art = {rect(0, 0, 150, 150, cloud, 28, coral, 5), text(name == "e_cap" ? "E" : "e", 0, 0, 150, 150, 110, coral, true)};
    } else if (name.rfind("mov_", 0) == 0 && content.kind == LessonKind::letter) {
        // The letter-word clip: the letter beside its first picture word.
        s.art = {rect(0, 0, 300, 340, cloud, 36, plum, 5), text(letter_pairs(first), 0, 10, 300, 130, 100, plum, true)};
        for (const Art& a : picture(content.words.front(), 80, 140, 140)) s.art.push_back(a);
        s.art.push_back(text(content.words.front(), 0, 280, 300, 56, 40, ink, true));
    } else {
        // The free-form lessons' named clips: a small tile with one of the lesson's pictures.
        static const std::vector<std::string> order = {"a", "b", "mov_1", "mov_a", "loader_u_1_p_1", "loader_1"};
        auto at = std::find(order.begin(), order.end(), name);
        std::size_t index = static_cast<std::size_t>(at - order.begin()) % content.words.size();
        const std::string& word = content.words[index];
        s.art = {rect(0, 0, 120, 120, cloud, 24, accent(static_cast<int>(index) + 2), 4)};
        if (number_of(word) >= 0)
            s.art.push_back(text(std::to_string(number_of(word)), 0, 0, 120, 120, 80, accent(static_cast<int>(index) + 2), true));
        else
            for (const Art& a : picture(word, 15, 15, 90)) s.art.push_back(a);
    }
    return s;
}

Face letter_face(const SlideRow& row, const LessonContent& c, int slide, double right) {
    const std::string pairs = letter_pairs(c.letters);
    const std::string first = c.letters.substr(0, 1);
    const double mid = (content_left + right) / 2;
    const std::size_t half = c.words.size() / 2;
    std::vector<std::string> first_words(c.words.begin(), c.words.begin() + static_cast<long>(std::max<std::size_t>(half, 1)));
    std::vector<std::string> last_words(c.words.begin() + static_cast<long>(half), c.words.end());
    Face f;
    switch (slide) {
        case 0:
            f.heading = c.letters.size() > 1 ? "Letters " + letter_pairs(c.letters) : "Letter " + pairs;
            f.art = {text(pairs, content_left, content_top - 10, right - content_left, 200, 170, berry, true)};
            for (const Art& a : card_rows(c.words, content_left, right, 360, 600)) f.art.push_back(a);
            break;
        case 1:
            f.heading = "Capital " + upper(spaced(c.letters));
            f.clips = {{"a", {mid - 180, content_top + 40}}};
            break;
        case 2:
            f.heading = "Small " + spaced(c.letters);
            f.clips = {{"b", {mid - 180, content_top + 40}}};
            break;
        case 3:
        case 4: {
            const auto& words = slide == 3 ? first_words : last_words;
            f.heading = std::string(1, words.front()[0]) + " is for " + word_text(words.front());
            f.art = card_rows(words, content_left, right, content_top, 600);
            break;
        }
        case 5:
            f.heading = pairs + "  " + word_text(c.words.front());
            if (std::find(c.named_clips.begin(), c.named_clips.end(), "mov_" + first) != c.named_clips.end()) {
                f.clips = {{"mov_" + first, {content_left + 20, content_top + 40}}};
                f.art = card_rows(c.words, content_left + 340, right, content_top, 600);
            } else {
                f.art = card_rows(c.words, content_left, right, content_top, 600);
            }
            break;
        default:
            f.heading = slide + 1 == row.slides() ? "Well done!" : "Say them all";
            f.art = {text(pairs, content_left, content_top - 10, right - content_left, 160, 130, plum, true)};
            for (const Art& a : card_rows(c.words, content_left, right, 330, 600)) f.art.push_back(a);
            if (slide == 6 && c.movie == "Unit_6_4_6")
                f.clips = {{"e_cap", {content_left, content_top}}, {"e_sml", {right - 150, content_top}}};
            break;
    }
    return f;
}

// A letter lesson's slide that its activity clips fill is headed by what they show: one word
// ("h is for hen"); words of earlier letters that hold the lesson's letter ("Words with e"); or
// the letters of the words they show, and the earlier words beside them; else the lesson's letters.
std::string activity_heading(const LessonContent& c, const std::vector<std::string>& shown) {
    std::vector<std::string> own, earlier;
    for (const std::string& w : shown)
        (std::find(c.words.begin(), c.words.end(), w) != c.words.end() ? own : earlier).push_back(w);
    if (own.size() == 1 && earlier.empty()) return std::string(1, own.front()[0]) + " is for " + word_text(own.front());
    std::string letters;
    for (char letter : c.letters)
        if (std::any_of(shown.begin(), shown.end(), [letter](const std::string& w) { return w.find(letter) != std::string::npos; }))
            letters += letter;
    if (letters.empty()) letters = c.letters;
    const bool all_hold = std::all_of(shown.begin(), shown.end(), [&c](const std::string& w) {
        return w.find_first_of(c.letters) != std::string::npos;
    });
    if (!earlier.empty() && all_hold)
        return "Words with " + (letters.size() == 2 ? std::string(1, letters[0]) + " and " + letters[1] : spaced(letters));
    const std::string heading = (letters.size() > 1 ? "Letters " : "Letter ") + letter_pairs(letters);
    return earlier.empty() ? heading : heading + " and words we know";
}

Face free_form_face(const SlideRow& row, const LessonContent& c, int slide, double right) {
    Face f;
    f.heading = c.heading;
    if (slide == 0) {
        const double size = c.letters.empty() ? 240 : 190;
        for (const Art& a : picture(c.picture, (content_left + right - size) / 2, content_top, size))
            f.art.push_back(a);
        if (!c.letters.empty())
            f.art.push_back(text(spaced(c.letters), content_left, 350, right - content_left, 110,
                                 c.letters.size() > 13 ? 44 : 72, plum, true));
        double x = content_left + 10;
        for (const std::string& name : c.named_clips) {
            f.clips.push_back({name, {x, 470}});
            x += 140;
        }
        return f;
    }
    f.art = card_rows(words_of_slide(c, slide, row.slides()), content_left, right, content_top, 600);
    return f;
}

// Small dots under the activity area: one per slide, the current one filled.
ArtList slide_dots(int slides, int current) {
    ArtList art;
    for (int k = 0; k < slides; ++k) {
        double x = 1230 - (slides - k) * 24;
        art.push_back(ellipse(x, 680, 14, 14, k == current ? berry : cloud, darker(sky, 0.3), 2));
    }
    return art;
}

// Where player i of n stands in the video column, and its size: one or two above each other
// with a play bar; three above each other, or four to six in two columns of three, with the
// play button over the picture, which is then too small to spare room for a bar.
struct ColumnSlot {
    Point at;
    double width, height;
    VideoSkin skin;
};
ColumnSlot column_slot(std::size_t i, std::size_t n) {
    const double x = video_column.x, y = video_column.y, w = video_column.width, h = video_column.height;
    if (n == 1) return {{x, y + 8}, side_width, 200, VideoSkin::PlayBar};
    if (n == 2) return {{x, y + 8 + static_cast<double>(i) * 238}, 288, 162, VideoSkin::PlayBar};
    if (n == 3) return {{x + (w - 200) / 2, y + static_cast<double>(i) * 165}, 200, 150, VideoSkin::PlayOverPicture};
    const double cell_w = 160, cell_h = 120, gap = 20;
    return {{x + static_cast<double>(i % 2) * (cell_w + gap), y + (h - 3 * cell_h - 2 * gap) / 2 +
                                                                   static_cast<double>(i / 2) * (cell_h + gap)},
            cell_w, cell_h, VideoSkin::PlayOverPicture};
}

Symbol video_player(const std::string& id, const std::string& file, const ColumnSlot& slot, bool autoplay) {
    Symbol s;
    s.id = id;
    s.kind = SymbolKind::Video;
    s.video.file = file;
    s.video.skin = slot.skin;
    s.video.autoplay = autoplay;
    s.video.width = slot.width;
    s.video.height = slot.height;
    return s;
}

// A butterfly movie shows its 320 x 240 player 20 px in from its corner; scaled to the column,
// the player's play button stays above 64 px.
constexpr double butterfly_scale = 0.85;

Symbol butterfly_frame() {
    // What a butterfly loader clip shows beneath its movie: a flower bed around the player.
    Symbol s;
    s.id = "butterfly frame";
    s.art = {rect(0, 0, 360, 280, lighter(meadow, 0.3), 30, grass, 4)};
    for (const Art& a : picture("flower", 150, 110, 60)) s.art.push_back(a);
    return s;
}

Symbol butterfly_loader(const std::string& class_name) {
    Symbol s;
    s.id = class_name;
    s.class_name = class_name;
    if (std::find(butterfly_loaders_with_loader_1.begin(), butterfly_loaders_with_loader_1.end(), class_name) !=
        butterfly_loaders_with_loader_1.end())
        s.placements = {place("loader_1", "butterfly frame", 1, 1, 0, 0, 0)};
    return s;
}

void add_art(Symbol& root, const ArtList& art, int first, int last) {
    for (const Art& a : art) root.art.push_back(on_frames(a, first, last));
}

Movie lesson_movie(const SlideRow& row, const LessonContent& content,
                   const std::vector<ActivityContribution>& activities) {
    Movie movie;
    movie.name = row.movie;
    Symbol& root = movie.root;
    root.id = "lesson root";
    root.class_name = lesson_root_class;
    root.frame_count = row.last_stop_frame;
    for (int k = 0; k < row.slides(); ++k) root.labels[slide_label(k)] = row.entry_frame(k);

    add_art(root, meadow_background(), 0, 0);
    add_art(root, {rect(40, 130, 1200, 480, Color{paper.r, paper.g, paper.b, 225}, 32, lighter(grass, 0.4), 3)}, 0, 0);
    add_navigator(movie, row.last_stop_frame);

    for (const std::string& name : content.named_clips) add(movie, named_clip(name, content));
    std::vector<SlidePlan> plans = plan_slides(row, content, activities);
    int video_count = 0;
    for (int k = 0; k < row.slides(); ++k) {
        const SlidePlan& plan = plans[static_cast<std::size_t>(k)];
        int first = row.entry_frame(k), last = row.stop_frame(k);
        double right = plan.side_taken() ? side_x - 30 : 1220;
        Face face = content.kind == LessonKind::letter ? letter_face(row, content, k, right)
                                                       : free_form_face(row, content, k, right);
        if (content.kind == LessonKind::letter && plan.has_activities && k > 0 && k + 1 < row.slides())
            face.heading = activity_heading(content, plan.activity_words);
        add_art(root, {text(face.heading, 150, 22, 900, 96, face.heading.size() > 24 ? 44 : 54, ink, true)}, first, last);
        add_art(root, slide_dots(row.slides(), k), first, last);
        if (plan.has_activities) {
            // The activity clips show what the slide teaches; the slide's named clips become
            // small badges at the top right.
            double x = 1176;
            for (const auto& [name, at] : face.clips) {
                const Symbol* clip = movie.symbol(name);
                Box box = bounds_of(clip->art, 1);
                double scale = 96 / std::max(box.width, box.height);
                Placement p = place(name, name, first, last, x, 18, named_clip_depth);
                p.transform.scale_x = p.transform.scale_y = scale;
                root.placements.push_back(p);
                x -= 106;
            }
        } else {
            add_art(root, face.art, first, last);
            for (const auto& [name, at] : face.clips)
                root.placements.push_back(place(name, name, first, last, at.x, at.y, named_clip_depth));
        }
        // One voice at a time: the slide's first player starts by itself unless an activity clip
        // on the slide already speaks; the others show their first picture and wait for a click.
        for (std::size_t i = 0; i < plan.videos.size(); ++i) {
            const ColumnSlot slot = column_slot(i, plan.videos.size());
            std::string id = "video " + std::to_string(++video_count);
            add(movie, video_player(id, plan.videos[i], slot, i == 0 && !plan.activity_speaks));
            root.placements.push_back(place("", id, first, last, slot.at.x, slot.at.y, video_depth + static_cast<int>(i)));
        }
        if (!plan.loader_class.empty()) {
            add(movie, butterfly_frame());
            add(movie, butterfly_loader(plan.loader_class));
            Placement p = place("", plan.loader_class, first, last, side_x, content_top, loader_depth);
            p.transform.scale_x = p.transform.scale_y = butterfly_scale;
            root.placements.push_back(p);
        }
    }

    // Slide replay buttons in the navigator's band left of previous, from their arming frame to
    // their slide's stop frame: a button shows only while it answers.
    add(movie, button("slide replay", {200, 90, coral, "Again", 34, "🔁", 48}));
    for (const SlideReplayButton& b : row.replay_buttons)
        root.placements.push_back(
            place(b.name, "slide replay", b.arming_frame, row.stop_frame(b.slide), 250, 622, replay_button_depth));

    // The title frame: the lesson's picture and the start button, on frame 1 only.
    if (row.has_title_frame()) {
        add(movie, button("start button", {300, 110, berry, "Start", 48, "▶️", 60}));
        root.placements.push_back(place(row.start_button, "start button", 1, 1, 490, 470, start_button_depth));
    }

    for (const ActivityContribution& contribution : activities)
        for (const auto& [movie_name, symbol] : contribution.symbols)
            if (movie_name == row.movie) add(movie, symbol);
    const SymbolIndex index = activity_symbols(row.movie, activities);
    std::vector<std::vector<SlideActivity>> on_slide(static_cast<std::size_t>(row.slides()));
    for (const ActivityContribution& contribution : activities)
        for (const SlideActivity& a : contribution.placements)
            if (a.movie == row.movie && a.slide >= 0 && a.slide < row.slides())
                on_slide[static_cast<std::size_t>(a.slide)].push_back(a);
    for (std::size_t k = 0; k < on_slide.size(); ++k) {
        if (!plans[k].videos.empty()) on_slide[k] = beside_the_players(index, std::move(on_slide[k]));
        for (const SlideActivity& a : on_slide[k]) {
            int entry = row.entry_frame(a.slide), stop = row.stop_frame(a.slide);
            int first = std::min(entry + a.first_offset, stop);
            int last = a.last_offset < 0 ? stop : std::clamp(entry + a.last_offset, first, stop);
            Placement p = place(a.name, a.symbol, first, last, a.x, a.y, activity_depth + a.depth);
            p.transform.scale_x = p.transform.scale_y = a.scale;
            root.placements.push_back(p);
        }
    }
    return movie;
}

}  // namespace

std::vector<Movie> lesson_movies(const std::vector<ActivityContribution>& activities) {
    std::vector<Movie> movies;
    for (const SlideRow& row : slide_table()) movies.push_back(lesson_movie(row, lesson_content(row.movie), activities));
    return movies;
}

}  // namespace abc::lessons
