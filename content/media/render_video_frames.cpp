// Renders the frames of the course's videos as PNG files, for make_media.sh to encode with their
// soundtracks. Every video is one row of the table below. Its pictures are a movie built here and
// drawn by the course's own renderer; its written letters are traced over them stroke by stroke.
//
//   abc-render-video-frames --list           every video, one a line: name width height seconds
//   abc-render-video-frames --sounds NAME    its soundtrack, one sound a line:
//                                              voice SECONDS SOUND       a recording, by name
//                                              note SECONDS HERTZ LENGTH a note of the tune
//   abc-render-video-frames NAME FOLDER      its frames, FOLDER/0001.png onwards
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "look/look.h"
#include "platform/driver.h"

namespace {

using namespace abc;
namespace fs = std::filesystem;

constexpr double frame_rate = 24;
constexpr double pi = std::numbers::pi;

// [SECTION] The videos

enum class Kind { letter, word, happy, sad, song, meadow_waking, title, butterfly, goodbye };

struct Video {
    std::string name;
    Kind kind;
    std::string subject;  // the letter, the word, or what is sung, word by word
    double seconds;
    std::string tune;     // a note a beat ("C5", "Eb4", "F#4"); "-" holds the note before
    double beat = 0.5;    // seconds
    int width = 320;
    int height = 240;

    int frames() const { return static_cast<int>(std::lround(seconds * frame_rate)); }
};

// The picture words of the course, each with the sound resource of the same name but "stream".
constexpr std::string_view picture_words[] = {
    "ant", "apple", "arm", "bag", "ball", "balloon", "bird", "black", "book", "brown", "can", "cap", "car",
    "cat", "chair", "close", "coat", "come", "cot", "cow", "crow", "dish", "dog", "door", "draw", "duck", "egg",
    "elephant", "eyes", "fan", "fat", "feet", "fish", "floor", "flower", "girl", "goat", "ground", "hands",
    "head", "hen", "hut", "icecream", "insect", "jam", "jar", "juice", "kettle", "kite", "kitten", "lamp",
    "left", "lock", "mat", "moon", "nest", "net", "open", "owl", "ox", "pencil", "phone", "plant", "play",
    "pond", "pot", "queen", "quilt", "rain", "rat", "red", "right", "ship", "sky", "stream", "sun", "table",
    "take", "tap", "tiger", "tree", "tub", "tubewell", "umbrella", "uniform", "van", "vase", "wall", "water",
    "white", "window", "x-ray", "xerox", "yoke", "yolk", "zebra", "zoo",
};

std::vector<Video> video_table() {
    std::vector<Video> table;
    for (char c = 'a'; c <= 'z'; ++c) table.push_back({std::string("letter_") + c, Kind::letter, {c}, 5.2});
    for (std::string_view w : picture_words) table.push_back({"word_" + std::string(w), Kind::word, std::string(w), 3});
    std::vector<Video> rest = {
        {"happy", Kind::happy, "happy", 2.5, "C5 E5 G5 E5 G5 C6 - - -", 0.13},
        {"sad", Kind::sad, "sad", 3, "A4 - F4 - D4 - - -", 0.35},
        {"song_1", Kind::song, "A B C D E F G", 5.5, "G4 G4 C5 E5 G5 E5 F5 D5 C5 - -"},
        {"song_2", Kind::song, "H I J K L M N O P", 6.5, "E4 E4 D5 C5 A4 C5 D5 E5 D5 C5 A4 - -"},
        {"song_3", Kind::song, "Q R S T U V", 5, "C5 C5 E5 D5 C5 E5 G5 E5 - -"},
        {"song_4", Kind::song, "W X Y and Z", 5.4, "G4 G4 C5 D5 E5 G5 C6 - -", 0.6},
        {"intro_1", Kind::meadow_waking, "", 330 / frame_rate,
         "C5 - E5 G5 - E5 D5 - - C5 D5 E5 - G5 - A5 G5 - E5 D5 - C5 - - -", 0.55, 640, 360},
        {"intro_2", Kind::title, "Meadow", 331 / frame_rate,
         "E5 G5 A5 - G5 E5 C5 - D5 E5 G5 - E5 D5 C5 - G4 A4 C5 - D5 - C5 - -", 0.55, 640, 360},
        {"butterfly", Kind::butterfly, "butterfly", 4, "E5 G5 A5 G5 E5 D5 E5 -"},
        {"goodbye", Kind::goodbye, "Goodbye!", 2.5},
    };
    table.insert(table.end(), rest.begin(), rest.end());
    return table;
}

// How a word is written where its name is not its spelling, and the recordings named otherwise.
std::string written_form(const std::string& word) {
    if (word == "icecream") return "ice cream";
    if (word == "tubewell") return "tube well";
    return word;
}
std::string recording_of(const std::string& word) { return word == "stream" ? "stream_1" : word; }
// The recording that says one word of a song or a phrase: "A" is "say_a", "and" is "say_and".
std::string saying(std::string word) {
    std::string name;
    for (char c : word)
        if (std::isalpha(static_cast<unsigned char>(c))) name += static_cast<char>(std::tolower(c));
    return "say_" + name;
}

std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// [SECTION] Motion

double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
// How far, from 0 to 1, time t has come through the span that starts at `start`.
double progress(double t, double start, double length) { return clamp01((t - start) / length); }
double ease_out(double p) { return 1 - std::pow(1 - p, 3); }
// Grows past its size and settles back.
double pop(double p) {
    constexpr double c = 1.70158;
    double q = p - 1;
    return 1 + (c + 1) * q * q * q + c * q * q;
}

// Where a drawing stands on a frame. Cairo cannot draw at a scale of 0, so a drawing that has
// not begun to grow stands at a hundredth of its size.
Transform drawn(look::Pose pose) {
    pose.scale = std::max(pose.scale, 0.01);
    return look::pose(pose);
}

// [SECTION] Scenes

// Words traced stroke by stroke over the pictures: the outline is drawn from `start` to `done`,
// then filled, and the words give a little bounce.
struct Writing {
    std::string text;
    double centre_x;
    double baseline;
    double size;
    Color colour;
    double start;
    double done;
    // The letters stand pale from the first picture on, a guide that the pen traces over, so a
    // player that has not started shows what its video writes.
    bool guide = false;
};
constexpr double fill_seconds = 0.35;

struct Cue {
    double at;
    std::string recording;
};

struct Scene {
    Movie movie;
    std::vector<Writing> writings;
    std::vector<Cue> voices;
};

// Builds a scene's movie: art at the back that never moves, then parts in front of one another in
// the order they are added, each still or moving by a function of the time in seconds.
class SceneBuilder {
public:
    explicit SceneBuilder(const Video& video) : frames_(video.frames()) {
        Movie& m = scene_.movie;
        m.name = "video_frames";
        m.width = video.width;
        m.height = video.height;
        m.frame_rate = frame_rate;
        m.root.id = "root";
        m.root.frame_count = frames_;
    }

    double width() const { return scene_.movie.width; }
    double height() const { return scene_.movie.height; }

    void back(ArtList art) { append(scene_.movie.root.art, std::move(art)); }
    void still(ArtList art, Transform where = {}) { add(std::move(art), where, nullptr); }
    void moving(ArtList art, const std::function<Transform(double)>& motion) { add(std::move(art), {}, &motion); }
    void write(Writing w) { scene_.writings.push_back(std::move(w)); }
    void say(double at, std::string recording) { scene_.voices.push_back({at, std::move(recording)}); }

    Scene done() { return std::move(scene_); }

private:
    static void append(ArtList& to, ArtList art) { to.insert(to.end(), art.begin(), art.end()); }

    void add(ArtList art, Transform where, const std::function<Transform(double)>* motion) {
        int n = static_cast<int>(scene_.movie.root.placements.size()) + 1;
        std::string id = "part " + std::to_string(n);
        Symbol s;
        s.id = id;
        s.art = std::move(art);
        look::add(scene_.movie, std::move(s));
        Placement p = look::place(id, id, 1, frames_, 0, 0, n);
        p.transform = where;
        if (motion) {
            p.transform = (*motion)(0);
            for (int f = 2; f <= frames_; ++f) p.keyframes.push_back({f, (*motion)((f - 1) / frame_rate)});
        }
        scene_.movie.root.placements.push_back(std::move(p));
    }

    int frames_;
    Scene scene_;
};

ArtList hills(double w, double h) {
    return {look::ellipse(-0.3 * w, 0.76 * h, 0.95 * w, 0.55 * h, look::meadow),
            look::ellipse(0.3 * w, 0.8 * h, 1.05 * w, 0.55 * h, look::lighter(look::grass, 0.45))};
}

// Sky and two meadow hills over the whole picture.
void backdrop(SceneBuilder& b) {
    b.back({look::rect(0, 0, b.width(), b.height(), look::sky)});
    b.back(hills(b.width(), b.height()));
}

// The sun with its glow, around its origin.
ArtList sun() {
    return {look::ellipse(-85, -85, 170, 170, look::lighter(look::sun, 0.6)),
            look::ellipse(-58, -58, 116, 116, look::sun)};
}

ArtList cloud(double size) {
    return {look::ellipse(-size, -0.2 * size, 2 * size, 0.8 * size, look::cloud),
            look::ellipse(-0.5 * size, -0.55 * size, 1.1 * size, 0.9 * size, look::cloud)};
}

// Two clouds drifting to the right, as they stand `since` seconds after the morning began.
void clouds(SceneBuilder& b, double since) {
    double w = b.width(), h = b.height();
    b.moving(cloud(44), [=](double t) { return drawn({.x = 0.15 * w + 9 * (t + since), .y = 0.2 * h}); });
    b.moving(cloud(34), [=](double t) { return drawn({.x = 0.5 * w + 6 * (t + since), .y = 0.12 * h}); });
}

// A picture standing on its origin (the middle of its foot), so that it grows and sways from there.
ArtList standing(const std::string& emoji, double size) { return {look::glyph(emoji, -size / 2, -size, size)}; }
// A picture around its origin.
ArtList centred(std::string_view word, double size) { return look::picture(word, -size / 2, -size / 2, size); }

// How strongly a guide shows: a pale copy of a part that comes in, standing from the first picture
// on, so a player that has not started shows what its video is about.
constexpr double guide_alpha = 0.4;

// A part that comes in by `motion`, with its guide behind it: the part at its full size wherever
// the motion has it, pale, until `until`, when the part itself has come in.
void coming_in(SceneBuilder& b, const ArtList& art, std::function<Transform(double)> motion, double until) {
    b.moving(art, [=](double t) {
        Transform f = motion(t);
        f.scale_x = f.scale_y = 1;
        f.alpha = t < until ? guide_alpha : 0;
        return f;
    });
    b.moving(art, motion);
}

// A row of flowers along the meadow, each growing in from `appear` on and swaying.
void flowers(SceneBuilder& b, double appear) {
    static const std::string kinds[] = {"🌸", "🌼", "🌷", "🌻"};
    double w = b.width(), h = b.height(), size = h * 0.2;
    constexpr int count = 7;
    for (int i = 0; i < count; ++i) {
        double x = w * (i + 0.5) / count, y = h * (0.93 + 0.035 * ((i * 5) % 3));
        double start = appear + 0.45 * ((i * 3) % count);
        b.moving(standing(kinds[i % 4], size), [=](double t) {
            double p = progress(t, start, 0.6);
            return drawn({.x = x, .y = y, .scale = pop(p), .rotation = 4 * std::sin(2 * pi * (t * 0.4 + i * 0.3)),
                          .alpha = p > 0 ? 1.0 : 0.0});
        });
    }
}

// A butterfly flying along `path` from `from` on, its wings beating.
void butterfly(SceneBuilder& b, double size, double from, std::function<Point(double)> path) {
    b.moving(centred("butterfly", size), [=](double t) {
        Point p = path(std::max(t - from, 0.0));
        Point ahead = path(std::max(t - from, 0.0) + 0.05);
        Transform f = drawn({.x = p.x, .y = p.y, .rotation = std::clamp((ahead.y - p.y) * 3, -20.0, 20.0),
                             .alpha = t >= from ? 1.0 : 0.0});
        f.scale_x = 0.35 + 0.65 * std::abs(std::cos(2 * pi * 3 * t));
        return f;
    });
}

// A word written on a paper label beneath the picture, coming in at `appear` over its guide.
void label(SceneBuilder& b, const std::string& words, double y, double appear) {
    double w = b.width();
    coming_in(b,
              {look::rect(-0.41 * w, -27, 0.82 * w, 54, look::paper, 27, look::lighter(look::ink, 0.8), 2),
               look::text(words, -0.4 * w, -27, 0.8 * w, 54, 40, look::ink, true)},
              [=](double t) {
                  double p = ease_out(progress(t, appear, 0.35));
                  return drawn({.x = w / 2, .y = y + 12 * (1 - p), .alpha = p});
              },
              appear + 0.35);
}

Scene letter_scene(const Video& v, SceneBuilder& b) {
    backdrop(b);
    char c = v.subject[0];
    int i = c - 'a';
    std::string capital(1, static_cast<char>(std::toupper(c)));
    b.write({capital, 88, 172, 150, look::accent(i), 0.3, 1.6, true});
    b.write({v.subject, 232, 172, 150, look::accent(i + 1), 2.5, 3.8, true});
    b.say(1.6, std::string("big_") + c);
    b.say(3.8, std::string("small_") + c);
    return b.done();
}

Scene word_scene(const Video& v, SceneBuilder& b) {
    backdrop(b);
    double size = 128;
    coming_in(b, centred(v.subject, size), [](double t) {
        double p = progress(t, 0.1, 0.5);
        return drawn({.x = 160, .y = 98, .scale = pop(p), .alpha = p > 0 ? 1.0 : 0.0});
    }, 0.6);
    label(b, written_form(v.subject), 200, 0.6);
    b.say(0.6, recording_of(v.subject));
    return b.done();
}

// A face that comes in and, happy, bounces with stars around it, or, sad, sinks and sways.
Scene reaction_scene(const Video& v, SceneBuilder& b) {
    backdrop(b);
    bool happy = v.kind == Kind::happy;
    if (happy) {
        const Point stars[] = {{60, 60}, {262, 70}, {50, 160}, {270, 165}};
        for (int i = 0; i < 4; ++i)
            b.moving(centred("review", 40), [=](double t) {
                double p = progress(t, 0.3 + 0.15 * i, 0.4);
                return drawn({.x = stars[i].x, .y = stars[i].y,
                              .scale = pop(p) * (1 + 0.12 * std::sin(2 * pi * 2 * t + i)), .rotation = 15 * t,
                              .alpha = p > 0 ? 1.0 : 0.0});
            });
    }
    coming_in(b, centred(v.subject, 130), [happy](double t) {
        if (happy) {
            double hop = std::abs(std::sin(pi * t * 2.4)) * 36 * std::exp(-t * 0.6);
            return drawn({.x = 160, .y = 118 - hop, .scale = pop(progress(t, 0, 0.4))});
        }
        double p = ease_out(progress(t, 0, 0.7));
        return drawn({.x = 160, .y = 104 + 16 * progress(t, 0.7, 1.8), .scale = 0.6 + 0.4 * p,
                      .rotation = 6 * std::sin(2 * pi * 0.6 * t), .alpha = p});
    }, happy ? 0.4 : 0.7);
    return b.done();
}

// Each word of the song comes in on its beat, the third beat of the tune being the first word's,
// and hops as it is sung; rows of at most five.
Scene song_scene(const Video& v, SceneBuilder& b) {
    backdrop(b);
    b.moving(centred("song", 36), [](double t) { return drawn({.x = 26, .y = 26 + 4 * std::sin(2 * pi * t)}); });
    b.moving(standing("🎶", 36), [](double t) { return drawn({.x = 294, .y = 46 + 4 * std::sin(2 * pi * t + 1.5)}); });
    std::vector<std::string> words = words_of(v.subject);
    int count = static_cast<int>(words.size()), rows = (count + 4) / 5, per_row = (count + rows - 1) / rows;
    for (int i = 0; i < count; ++i) {
        int row = i / per_row, column = i % per_row, in_row = std::min(per_row, count - row * per_row);
        double x = 160 + (column - (in_row - 1) / 2.0) * 58, y = rows == 1 ? 112 : 90 + 76 * row;
        double sung = (2 + i) * v.beat;
        bool letter = words[i].size() == 1;
        b.moving({look::text(words[i], -40, -40, 80, 80, letter ? 64 : 34, look::accent(i), true)}, [=](double t) {
            double p = progress(t, sung, 0.25), hop = 14 * std::sin(pi * progress(t, sung, 0.3));
            return drawn({.x = x, .y = y - hop, .scale = pop(p), .alpha = p > 0 ? 1.0 : 0.0});
        });
        b.say(sung, saying(words[i]));
    }
    return b.done();
}

// The meadow waking up: dawn light fading, the sun rising behind the hills, clouds drifting,
// flowers coming out and a butterfly.
Scene meadow_waking_scene(const Video&, SceneBuilder& b) {
    double w = b.width(), h = b.height();
    b.back({look::rect(0, 0, w, h, look::sky)});
    b.moving({look::rect(0, 0, w, h, look::lighter(look::coral, 0.6))},
             [](double t) { return drawn({.alpha = 1 - ease_out(progress(t, 1, 6))}); });
    b.moving(sun(), [=](double t) {
        double p = ease_out(progress(t, 0.5, 6.5));
        return drawn({.x = 0.89 * w, .y = 0.95 * h - p * 0.75 * h});
    });
    clouds(b, 0);
    b.still(hills(w, h));
    flowers(b, 4.5);
    butterfly(b, 56, 8.5, [=](double t) { return Point{-40 + 140 * t, 0.5 * h + 40 * std::sin(2 * pi * t / 2.2)}; });
    return b.done();
}

// The letters arriving on the meadow in full day, and "ABC Meadow" written.
Scene title_scene(const Video& v, SceneBuilder& b) {
    double w = b.width(), h = b.height();
    b.back({look::rect(0, 0, w, h, look::sky)});
    b.still(sun(), drawn({.x = 0.89 * w, .y = 0.2 * h}));
    clouds(b, 330 / frame_rate);
    b.still(hills(w, h));
    flowers(b, -10);
    // A flies in from the left, B from above, C from the right, each turning as it comes; then
    // they hop one after another.
    const char* letters[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        double start = 0.5 + 0.8 * i, side = i - 1, x = w / 2 + side * 110, turn = i == 0 ? -200 : 200;
        b.moving({look::text(letters[i], -70, -70, 140, 140, 130, look::accent(i), true)}, [=](double t) {
            double p = progress(t, start, 0.8), away = 1 - ease_out(p);
            double hop = 18 * std::sin(pi * progress(t, 3.4 + 0.25 * i, 0.35));
            return drawn({.x = x + away * side * 420, .y = 0.3 * h - away * 260 - hop, .scale = 0.6 + 0.4 * pop(p),
                          .rotation = away * turn, .alpha = p > 0 ? 1.0 : 0.0});
        });
    }
    b.write({v.subject, w / 2, 0.72 * h, 104, look::berry, 4.6, 8});
    butterfly(b, 48, 9, [=](double t) {
        return Point{w + 40 - 150 * t, 0.5 * h + 50 * std::sin(2 * pi * t / 2.5) - 20 * t};
    });
    return b.done();
}

Scene butterfly_scene(const Video&, SceneBuilder& b) {
    backdrop(b);
    flowers(b, -10);
    butterfly(b, 64, 0, [](double t) { return Point{-30 + 95 * t, 120 - 45 * std::sin(2 * pi * t / 2)}; });
    return b.done();
}

// A hand waving from its wrist, and the word written and said.
Scene goodbye_scene(const Video& v, SceneBuilder& b) {
    backdrop(b);
    coming_in(b, standing(std::string(look::emoji_for("goodbye")), 120), [](double t) {
        double p = progress(t, 0, 0.35);
        return drawn({.x = 160, .y = 160, .scale = pop(p), .rotation = 20 * std::sin(2 * pi * 2 * t),
                      .alpha = p > 0 ? 1.0 : 0.0});
    }, 0.35);
    label(b, v.subject, 200, 0.3);
    b.say(0.35, saying(v.subject));
    return b.done();
}

Scene scene_of(const Video& v) {
    SceneBuilder b(v);
    switch (v.kind) {
        case Kind::letter: return letter_scene(v, b);
        case Kind::word: return word_scene(v, b);
        case Kind::happy:
        case Kind::sad: return reaction_scene(v, b);
        case Kind::song: return song_scene(v, b);
        case Kind::meadow_waking: return meadow_waking_scene(v, b);
        case Kind::title: return title_scene(v, b);
        case Kind::butterfly: return butterfly_scene(v, b);
        case Kind::goodbye: return goodbye_scene(v, b);
    }
    return b.done();
}

// [SECTION] Tracing

// A writing's outline as lines, in stage coordinates, contour by contour.
struct Outline {
    std::vector<std::vector<Point>> contours;
    double length = 0;
    Point centre;
};

Outline outline_of(const Writing& w) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> scratch(
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(scratch.get()), cairo_destroy);
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(pango_cairo_create_layout(cr.get()), g_object_unref);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, "Andika");
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, w.size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), w.text.c_str(), -1);

    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
    double baseline = double(pango_layout_get_baseline(layout.get())) / PANGO_SCALE;
    double left = w.centre_x - ink.x - ink.width / 2.0, top = w.baseline - baseline;
    cairo_move_to(cr.get(), left, top);
    pango_cairo_layout_path(cr.get(), layout.get());

    Outline outline;
    outline.centre = {w.centre_x, top + ink.y + ink.height / 2.0};
    cairo_path_t* path = cairo_copy_path_flat(cr.get());
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t& d = path->data[i];
        if (d.header.type == CAIRO_PATH_MOVE_TO) outline.contours.emplace_back();
        if ((d.header.type == CAIRO_PATH_MOVE_TO || d.header.type == CAIRO_PATH_LINE_TO) && !outline.contours.empty())
            outline.contours.back().push_back({path->data[i + 1].point.x, path->data[i + 1].point.y});
        if (d.header.type == CAIRO_PATH_CLOSE_PATH && !outline.contours.empty() && !outline.contours.back().empty())
            outline.contours.back().push_back(outline.contours.back().front());
    }
    cairo_path_destroy(path);
    for (const auto& contour : outline.contours)
        for (std::size_t k = 1; k < contour.size(); ++k)
            outline.length += std::hypot(contour[k].x - contour[k - 1].x, contour[k].y - contour[k - 1].y);
    return outline;
}

void set_colour(cairo_t* cr, Color c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0 * alpha);
}

// Draws the writing as it stands at time t: the outline up to where the pen has come, with the pen
// on it, then the letters filled. The fill lies over the inner half of the outline, hiding the
// lines where a glyph's contours overlap.
void trace(cairo_t* cr, const Writing& w, const Outline& outline, double t) {
    if (w.guide && progress(t, w.done, fill_seconds) < 1) {
        for (const auto& contour : outline.contours) {
            if (contour.empty()) continue;
            cairo_move_to(cr, contour[0].x, contour[0].y);
            for (const Point& p : contour) cairo_line_to(cr, p.x, p.y);
            cairo_close_path(cr);
        }
        set_colour(cr, look::lighter(w.colour, 0.55), 0.8);
        cairo_fill(cr);
    }
    if (t < w.start) return;
    double drawn = progress(t, w.start, w.done - w.start) * outline.length;
    double fill = progress(t, w.done, fill_seconds);
    double bounce = 1 + 0.1 * std::sin(pi * progress(t, w.done, 0.4));
    cairo_save(cr);
    cairo_translate(cr, outline.centre.x, outline.centre.y);
    cairo_scale(cr, bounce, bounce);
    cairo_translate(cr, -outline.centre.x, -outline.centre.y);
    double left = drawn;
    std::optional<Point> pen;
    for (const auto& contour : outline.contours) {
        if (contour.empty() || left <= 0) break;
        cairo_move_to(cr, contour[0].x, contour[0].y);
        for (std::size_t k = 1; k < contour.size() && left > 0; ++k) {
            Point a = contour[k - 1], b = contour[k];
            double step = std::hypot(b.x - a.x, b.y - a.y), part = std::min(1.0, step > 0 ? left / step : 1.0);
            Point end{a.x + (b.x - a.x) * part, a.y + (b.y - a.y) * part};
            cairo_line_to(cr, end.x, end.y);
            left -= step;
            pen = end;
        }
    }
    cairo_set_line_width(cr, w.size * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_colour(cr, look::darker(w.colour, 0.35));
    cairo_stroke(cr);
    if (fill > 0) {
        for (const auto& contour : outline.contours) {
            if (contour.empty()) continue;
            cairo_move_to(cr, contour[0].x, contour[0].y);
            for (const Point& p : contour) cairo_line_to(cr, p.x, p.y);
            cairo_close_path(cr);
        }
        set_colour(cr, w.colour, fill);
        cairo_fill(cr);
    }
    if (pen && drawn < outline.length) {
        cairo_arc(cr, pen->x, pen->y, w.size * 0.045, 0, 2 * pi);
        set_colour(cr, look::sun);
        cairo_fill_preserve(cr);
        set_colour(cr, look::ink);
        cairo_set_line_width(cr, w.size * 0.015);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// [SECTION] Output

const Video* find_video(const std::vector<Video>& table, const std::string& name) {
    for (const Video& v : table)
        if (v.name == name) return &v;
    return nullptr;
}

// Frequency of a note name such as "A4", "Eb4" or "F#5"; none for anything else.
std::optional<double> frequency_of(const std::string& note) {
    static const std::string names = "C D EF G A B";
    if (note.size() < 2 || names.find(note[0]) == std::string::npos || note[0] == ' ') return std::nullopt;
    int semitone = static_cast<int>(names.find(note[0]));
    std::size_t at = 1;
    if (note[at] == '#' || note[at] == 'b') semitone += note[at++] == '#' ? 1 : -1;
    if (at + 1 != note.size() || !std::isdigit(static_cast<unsigned char>(note[at]))) return std::nullopt;
    int midi = 12 * (note[at] - '0' + 1) + semitone;
    return 440 * std::pow(2.0, (midi - 69) / 12.0);
}

bool print_sounds(const Video& v) {
    Scene scene = scene_of(v);
    for (const Cue& c : scene.voices) std::printf("voice %.3f %s\n", c.at, c.recording.c_str());
    std::vector<std::string> beats = words_of(v.tune);
    for (std::size_t i = 0; i < beats.size(); ++i) {
        if (beats[i] == "-") continue;
        auto hertz = frequency_of(beats[i]);
        if (!hertz) {
            std::cerr << v.name << ": not a note: " << beats[i] << "\n";
            return false;
        }
        std::size_t held = 1;
        while (i + held < beats.size() && beats[i + held] == "-") ++held;
        std::printf("note %.3f %.2f %.3f\n", i * v.beat, *hertz, held * v.beat);
    }
    return true;
}

bool render_frames(const Video& v, const fs::path& folder) {
    Scene scene = scene_of(v);
    fs::create_directories(folder);
    fs::path movie_file = folder / movie_file_name(scene.movie.name);
    std::ofstream(movie_file) << serialize_movie(scene.movie);
    BehaviourRegistry registry;
    Driver driver(folder.string(), registry);
    std::string error;
    bool opened = driver.open(scene.movie.name, &error);
    fs::remove(movie_file);
    if (!opened) {
        std::cerr << v.name << ": " << error << "\n";
        return false;
    }
    std::vector<Outline> outlines;
    for (const Writing& w : scene.writings) outlines.push_back(outline_of(w));

    Renderer renderer;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, v.width, v.height), cairo_surface_destroy);
    for (int frame = 1; frame <= v.frames(); ++frame) {
        if (frame > 1) driver.tick();
        renderer.render(driver.stage(), image.get(), 1, 0, 0);
        cairo_t* cr = cairo_create(image.get());
        for (std::size_t i = 0; i < scene.writings.size(); ++i)
            trace(cr, scene.writings[i], outlines[i], (frame - 1) / frame_rate);
        cairo_destroy(cr);
        char name[16];
        std::snprintf(name, sizeof name, "%04d.png", frame);
        if (cairo_surface_write_to_png(image.get(), (folder / name).c_str()) != CAIRO_STATUS_SUCCESS) {
            std::cerr << v.name << ": cannot write " << (folder / name) << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Video> table = video_table();
    std::string first = argc > 1 ? argv[1] : "";
    if (argc == 2 && first == "--list") {
        for (const Video& v : table)
            std::printf("%s %d %d %.3f\n", v.name.c_str(), v.width, v.height, v.frames() / frame_rate);
        return 0;
    }
    bool sounds = argc == 3 && first == "--sounds";
    if (sounds || (argc == 3 && first.rfind("--", 0) != 0)) {
        const Video* v = find_video(table, sounds ? argv[2] : first);
        if (!v) {
            std::cerr << "abc-render-video-frames: no video named " << (sounds ? argv[2] : first) << "\n";
            return 1;
        }
        return (sounds ? print_sounds(*v) : render_frames(*v, argv[2])) ? 0 : 1;
    }
    std::cerr << "usage: abc-render-video-frames --list | --sounds NAME | NAME FOLDER\n";
    return 2;
}
