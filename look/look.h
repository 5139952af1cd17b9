// The course's look: one calm, bright palette, letters and words in Andika, pictures as emoji,
// and the art of the controls. Every layout recipe builds its art from these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/movie.h"

namespace abc::look {

// [SECTION] Palette
inline constexpr Color sky{0xd8, 0xee, 0xfb, 255};
inline constexpr Color meadow{0xb9, 0xe4, 0x9a, 255};
inline constexpr Color grass{0x5f, 0xb3, 0x4f, 255};
inline constexpr Color sun{0xff, 0xd1, 0x4d, 255};
inline constexpr Color coral{0xff, 0x8a, 0x65, 255};
inline constexpr Color berry{0xc9, 0x4f, 0x7c, 255};
inline constexpr Color lake{0x3b, 0x8e, 0xd8, 255};
inline constexpr Color plum{0x7e, 0x57, 0xc2, 255};
inline constexpr Color ink{0x2d, 0x33, 0x48, 255};
inline constexpr Color paper{0xff, 0xfd, 0xf6, 255};
inline constexpr Color cloud{0xff, 0xff, 0xff, 255};
inline constexpr Color shadow{0x2d, 0x33, 0x48, 60};
// The colours that cards and buttons take in turn.
Color accent(int index);
Color lighter(Color c, double amount);
Color darker(Color c, double amount);

// [SECTION] Primitives
Art rect(double x, double y, double w, double h, Color fill, double radius = 0, Color stroke = {}, double line = 0);
Art ellipse(double x, double y, double w, double h, Color fill, Color stroke = {}, double line = 0);
Art path(std::vector<Point> points, Color fill, Color stroke = {}, double line = 0, bool closed = true);
// Text in its box (x, y, w, h) on one line, or on as many as it has line breaks: where it would
// not fit at `size`, its size comes down until it does, so that no word is wrapped or broken.
Art text(std::string words, double x, double y, double w, double h, double size, Color color = ink,
         bool bold = false, TextAlign align = TextAlign::Center);
// Whether a text shows as its box expects: on its own lines, no word broken, no line wider than
// the box; and whether the fonts draw every character of a text or glyph.
bool text_fits(const Art& art);
Art glyph(std::string emoji, double x, double y, double size);
// The same art shown only on frames first to last of its timeline.
Art on_frames(Art art, int first, int last);

// [SECTION] Pictures
// The picture of a word of the course (a sound name such as "hen", "com_sitdown" or "tiger_1",
// or a word that a layout shows), as one emoji; empty when its picture is composed or drawn.
std::string_view emoji_for(std::string_view word);
// Whether a word has a picture of its own: an emoji, emoji composed together, or a drawing.
bool has_picture(std::string_view word);
// The picture of a word in a square of `size` at (x, y): its emoji, its composed emoji or its
// drawing. A word without a picture gets the missing-picture mark instead, which no word of the
// course should ever show.
ArtList picture(std::string_view word, double x, double y, double size);
bool is_missing_picture(const Art& art);

// [SECTION] Controls
// A rounded button proper with up, over and down looks, its art inside (0, 0, w, h).
struct ButtonArt {
    double width = 200;
    double height = 96;
    Color color = lake;
    std::string label;  // in Andika
    double label_size = 36;
    std::string emoji;  // drawn left of the label, or alone
    double emoji_size = 48;
};
Symbol button(const std::string& id, const ButtonArt& art);

// A scene background over the whole stage: sky, meadow, and a sun.
ArtList meadow_background(int first_frame = 0, int last_frame = 0);

// Adds a symbol to a movie's library (replacing one with the same id).
void add(Movie& movie, Symbol symbol);
Placement place(const std::string& name, const std::string& symbol, int first, int last, double x, double y,
                int depth);

// Where a placement or a tween key stands, every field named: a uniform scale, a rotation in
// degrees clockwise and an opacity.
struct Pose {
    double x = 0;
    double y = 0;
    double scale = 1;
    double rotation = 0;
    double alpha = 1;
};
Transform pose(const Pose& pose);

}  // namespace abc::look
