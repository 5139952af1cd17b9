/*
 * Builds the art, symbols and placements that the layouts put into movies. The primitives fill in
 * plain Art values, and the pictures and controls are put together from those primitives. A word's
 * picture is sought in three tables in turn, emoji, composed emoji and drawings, and a mark stands
 * in when all three fail. Drawings give their coordinates as shares of the square they are asked
 * for, so one function serves any size. Art lists run from back to front, so the order of their
 * items matters.
 */
#include "look/look.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/renderer.h"

namespace abc::look {

Color accent(int index) {
    static constexpr std::array<Color, 6> colours = {lake, coral, grass, plum, berry, Color{0xf5, 0xa6, 0x23, 255}};
    // In C++ the remainder of a negative number is negative, so 6 is added and the remainder taken
    // again: index -1 gives -1, then 5, the last colour, and index 7 gives 1, coral.
    return colours[static_cast<std::size_t>(((index % 6) + 6) % 6)];
}

Color lighter(Color c, double amount) {
    // Moves a channel the given share of its way to 255: 156 with amount 0.5 becomes 205.5, cut to
    // 205. The amount must stay within 0 to 1, or the result can leave the range of a byte.
    auto up = [amount](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * amount); };
    return {up(c.r), up(c.g), up(c.b), c.a};
}

Color darker(Color c, double amount) {
    // Scales a channel towards 0: 156 with amount 0.2 becomes 124.8, cut to 124. As in lighter(),
    // the amount belongs within 0 to 1 and the opacity is left as it was.
    auto down = [amount](std::uint8_t v) { return static_cast<std::uint8_t>(v * (1 - amount)); };
    return {down(c.r), down(c.g), down(c.b), c.a};
}

// [SECTION] Primitives

Art rect(double x, double y, double w, double h, Color fill, double radius, Color stroke, double line) {
    Art a;
    a.kind = ArtKind::Rect;
    a.box = {x, y, w, h};
    a.fill = fill;
    a.corner_radius = radius;
    a.stroke = stroke;
    // A width given with an invisible stroke is dropped, so the art never carries a line width
    // that nothing shows.
    a.line_width = stroke.visible() ? line : 0;
    return a;
}

Art ellipse(double x, double y, double w, double h, Color fill, Color stroke, double line) {
    // Takes the box and the stroke rule from rect(); the radius of 0 has no meaning for an
    // ellipse.
    Art a = rect(x, y, w, h, fill, 0, stroke, line);
    a.kind = ArtKind::Ellipse;
    return a;
}

Art path(std::vector<Point> points, Color fill, Color stroke, double line, bool closed) {
    // The box stays unset, because Art::bounds() works out a path's extent from its points.
    Art a;
    a.kind = ArtKind::Path;
    a.points = std::move(points);
    a.fill = fill;
    a.stroke = stroke;
    a.line_width = stroke.visible() ? line : 0;
    a.closed = closed;
    return a;
}

Art text(std::string words, double x, double y, double w, double h, double size, Color color, bool bold,
         TextAlign align) {
    Art a;
    a.kind = ArtKind::Text;
    a.box = {x, y, w, h};
    a.text = std::move(words);
    a.size = size;
    // The colour of the letters is kept in the fill; text has no stroke here.
    a.fill = color;
    a.bold = bold;
    a.align = align;
    // Without a width there is nothing to fit to, and without words nothing to measure, so the
    // asked size stands. measure_text() is handed the art itself, so the words, size and weight
    // must be set before this point.
    if (w <= 0 || a.text.empty()) return a;
    // A little room is kept at the box's edges, so that the fitted text never touches them.
    const TextMeasure measure = measure_text(a);
    const int lines = 1 + static_cast<int>(std::count(a.text.begin(), a.text.end(), '\n'));
    double fit = 1;
    // Width and height each give a factor, and the smaller one wins. With w 200 and a natural
    // width of 300, the factor is 192 / 300 = 0.64; two lines of height 40 in a box 60 high give
    // 0.75; so size 50 becomes 32. The factor starts at 1, so text is never enlarged.
    if (measure.natural_width > 0.96 * w) fit = 0.96 * w / measure.natural_width;
    if (h > 0 && measure.line_height * lines > h) fit = std::min(fit, h / (measure.line_height * lines));
    a.size = size * fit;
    return a;
}

bool text_fits(const Art& art) {
    // Shapes hold no characters, so they pass without being measured.
    if (art.kind != ArtKind::Text && art.kind != ArtKind::Glyph) return true;
    const TextMeasure measure = measure_text(art);
    if (measure.unknown_glyphs > 0) return false;
    // A glyph only has to be drawable, and a text without a width has no box to overrun, so the
    // check for unknown characters above is all they need.
    if (art.kind == ArtKind::Glyph || art.box.width <= 0) return true;
    const int lines = 1 + static_cast<int>(std::count(art.text.begin(), art.text.end(), '\n'));
    // A wrapped line shows up as more measured lines than the text has breaks for. The half pixel
    // allows for rounding: a box 200 wide accepts a line of 200.5.
    return !measure.word_broken && measure.lines <= lines && measure.width <= art.box.width + 0.5;
}

Art glyph(std::string emoji, double x, double y, double size) {
    Art a;
    a.kind = ArtKind::Glyph;
    a.box = {x, y, size, size};
    a.text = std::move(emoji);
    // The font size is 0.8 of the square, which leaves room round the emoji: a square of 100 gets
    // size 80, while its box stays 100 by 100.
    a.size = size * 0.8;
    return a;
}

// Works on its own copy, so the caller's art keeps its frames. A 0 leaves that end of the range
// open.
Art on_frames(Art art, int first, int last) {
    art.first_frame = first;
    art.last_frame = last;
    return art;
}

// [SECTION] Pictures

namespace {

// Names must be written as picture_word() leaves them: a key ending in "_1", or with an underscore
// as its second character, would never match. "x-ray" works because its second character is a
// hyphen. This table is asked first, so a word added here hides a composed or drawn picture of the
// same name.
constexpr std::pair<std::string_view, std::string_view> emoji_table[] = {
    {"ant", "🐜"},      {"apple", "🍎"},    {"arm", "💪"},      {"bag", "🎒"},       {"ball", "⚽"},
    {"balloon", "🎈"},  {"bird", "🐦"},     {"black", "⬛"},    {"book", "📖"},      {"brown", "🟫"},
    {"can", "🥫"},      {"cap", "🧢"},      {"car", "🚗"},      {"cat", "🐈"},       {"chair", "🪑"},
    {"close", "🚪"},    {"coat", "🧥"},     {"come", "👋"},     {"cot", "🛏️"},       {"cow", "🐄"},
    {"crow", "🐦‍⬛"},    {"dish", "🍽️"},     {"dog", "🐕"},      {"door", "🚪"},      {"draw", "🖍️"},
    {"duck", "🦆"},     {"egg", "🥚"},      {"elephant", "🐘"}, {"eyes", "👀"},      {"fan", "🪭"},
    {"feet", "🦶"},     {"fish", "🐟"},     {"flower", "🌸"},   {"girl", "👧"},      {"goat", "🐐"},
    {"hands", "👐"},    {"head", "🧒"},     {"hen", "🐔"},      {"hut", "🛖"},       {"icecream", "🍦"},
    {"insect", "🐞"},   {"jam", "🍓"},      {"jar", "🫙"},      {"juice", "🧃"},     {"kettle", "🫖"},
    {"kite", "🪁"},     {"kitten", "🐱"},   {"lamp", "🪔"},     {"left", "⬅️"},      {"lock", "🔒"},
    {"moon", "🌙"},     {"nest", "🪺"},     {"net", "🥅"},      {"open", "📂"},      {"owl", "🦉"},
    {"ox", "🐂"},       {"pencil", "✏️"},   {"phone", "📞"},    {"plant", "🪴"},     {"play", "🤸"},
                       {"pot", "🍲"},      {"queen", "👸"},    {"rain", "🌧️"},      {"rat", "🐀"},
    {"red", "🟥"},      {"right", "➡️"},    {"ship", "🚢"},     {"sky", "🌤️"},       {"sun", "☀️"},
    {"take", "🤲"},     {"tap", "🚰"},      {"tiger", "🐅"},    {"tree", "🌳"},      {"tub", "🛁"},
    {"umbrella", "☂️"}, {"uniform", "👔"},  {"van", "🚐"},      {"vase", "🏺"},      {"wall", "🧱"},
    {"water", "💧"},    {"white", "⬜"},    {"window", "🪟"},   {"x-ray", "🩻"},     {"xerox", "🖨️"},
    {"yolk", "🍳"},     {"zebra", "🦓"},    {"zoo", "🦁"},      {"stream", "🏞️"},
    {"go_away", "👋"},  {"show_me", "👉"},  {"cat_in_hat", "🎩"}, {"rat_on_mat", "🐀"},
    {"com_go_door", "🚪"}, {"com_point_window", "🪟"},
    // Words that the layouts show beside the sound names.
    {"hello", "👋"},    {"goodbye", "👋"},  {"butterfly", "🦋"}, {"happy", "😀"},   {"sad", "😢"},
    {"song", "🎵"},     {"count", "🔢"},    {"body", "🧒"},     {"colours", "🎨"},   {"review", "⭐"},
    {"house", "🏠"},    {"toilet", "🚽"},   {"farmer", "🧑‍🌾"},  {"pig", "🐖"},      {"go", "🚶"},
    {"shoe", "👟"},     {"put", "🫳"},      {"picture", "🖼️"},  {"chick", "🐥"},    {"point", "👉"},
};

// A picture made of several emoji, each at a share of the picture's square.
struct EmojiPart {
    std::string_view emoji;
    double x, y, size;
};
struct ComposedPicture {
    std::string_view word;
    std::vector<EmojiPart> parts;
};
// Built on the first call and kept for the run, so the references given out stay valid.
const std::vector<ComposedPicture>& composed_pictures() {
    static const std::vector<ComposedPicture> pictures = {
        {"stand_up", {{"🧍", 0.05, 0.05, 0.9}, {"⬆️", 0.66, 0.02, 0.32}}},
        {"com-stand_up", {{"🧍", 0.05, 0.05, 0.9}, {"⬆️", 0.66, 0.02, 0.32}}},
        {"sit_down", {{"🪑", 0.05, 0.12, 0.84}, {"⬇️", 0.66, 0.02, 0.32}}},
        {"com_sitdown", {{"🪑", 0.05, 0.12, 0.84}, {"⬇️", 0.66, 0.02, 0.32}}},
        {"garden", {{"🌷", 0.0, 0.38, 0.46}, {"🌷", 0.54, 0.38, 0.46}, {"🌻", 0.2, 0.08, 0.6}}},
    };
    return pictures;
}

const Color wood{0x9c, 0x6b, 0x3e, 255};
const Color steel{0x8a, 0x96, 0xa8, 255};

// The drawn pictures, for words that no emoji shows well, each in the square (x, y, s).
using Drawing = ArtList (*)(double x, double y, double s);
// The function is called afresh for each picture with its square, so a row needs to hold no art.
struct DrawnPicture {
    std::string_view word;
    Drawing draw;
};

// The legs start at 0.47, the underside of the top (0.35 + 0.12). The corner radius of 4 is a
// fixed length and does not grow with the square, unlike the other measures.
ArtList table_drawing(double x, double y, double s) {
    return {rect(x + 0.1 * s, y + 0.35 * s, 0.8 * s, 0.12 * s, wood, 4),
            rect(x + 0.18 * s, y + 0.47 * s, 0.08 * s, 0.4 * s, darker(wood, 0.2)),
            rect(x + 0.74 * s, y + 0.47 * s, 0.08 * s, 0.4 * s, darker(wood, 0.2))};
}

ArtList floor_drawing(double x, double y, double s) {
    ArtList art = {rect(x + 0.08 * s, y + 0.55 * s, 0.84 * s, 0.3 * s, wood, 6)};
    // Three joints split the width of 0.84 into four boards of 0.21, at 0.29, 0.5 and 0.71 of the
    // square.
    for (int i = 1; i < 4; ++i)
        art.push_back(rect(x + (0.08 + 0.21 * i) * s, y + 0.55 * s, 0.03 * s, 0.3 * s, lighter(wood, 0.5)));
    return art;
}

// A woven mat: a border round a field with a diamond, and tassels at both ends.
ArtList mat_drawing(double x, double y, double s) {
    // Turns shares of the square into a point; the other drawings with an `at` do the same. With x
    // 10 and s 200, a share of 0.5 lies at 110.
    auto at = [&](double fx, double fy) { return Point{x + fx * s, y + fy * s}; };
    ArtList art = {rect(x + 0.16 * s, y + 0.26 * s, 0.68 * s, 0.5 * s, berry, 0.04 * s, darker(berry, 0.3), 0.02 * s),
                   rect(x + 0.22 * s, y + 0.32 * s, 0.56 * s, 0.38 * s, lighter(berry, 0.45), 0.03 * s),
                   path({at(0.5, 0.36), at(0.68, 0.51), at(0.5, 0.66), at(0.32, 0.51)}, sun, darker(sun, 0.3), 0.012 * s),
                   path({at(0.5, 0.44), at(0.58, 0.51), at(0.5, 0.58), at(0.42, 0.51)}, berry)};
    for (int i = 0; i < 6; ++i) {
        // Six tassels from 0.3 to 0.72, within the mat's side, which runs from 0.26 to 0.76. Each
        // is an open path with an empty fill, so only its stroke counts.
        double fy = 0.3 + i * 0.084;
        art.push_back(path({at(0.16, fy), at(0.07, fy + 0.01)}, {}, darker(berry, 0.2), 0.025 * s, false));
        art.push_back(path({at(0.84, fy), at(0.93, fy + 0.01)}, {}, darker(berry, 0.2), 0.025 * s, false));
    }
    return art;
}

ArtList quilt_drawing(double x, double y, double s) {
    ArtList art;
    // Patches of 0.26 at steps of 0.27 leave a thin gap between them. The index runs from 0 to 8
    // while accent() has six colours, so the third row repeats the colours of the first.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            art.push_back(rect(x + (0.1 + 0.27 * column) * s, y + (0.12 + 0.27 * row) * s, 0.26 * s, 0.26 * s,
                               accent(row * 3 + column), 4));
    return art;
}

// A wooden yoke: a beam bowed over two necks, with a bow hanging under each end to hold them.
ArtList yoke_drawing(double x, double y, double s) {
    auto at = [&](double fx, double fy) { return Point{x + fx * s, y + fy * s}; };
    const double pi = 3.14159265358979;
    std::vector<Point> beam;
    // The outline runs along the upper edge from left to right and then back along the lower edge.
    // Running both the same way would make the closed shape cross itself. As y grows downwards,
    // taking away the sine lifts the middle: the upper edge goes from 0.38 at the ends to 0.28.
    for (int i = 0; i <= 16; ++i) {
        double t = i / 16.0;
        beam.push_back(at(0.04 + 0.92 * t, 0.38 - 0.1 * std::sin(pi * t)));
    }
    for (int i = 16; i >= 0; --i) {
        double t = i / 16.0;
        beam.push_back(at(0.04 + 0.92 * t, 0.5 - 0.1 * std::sin(pi * t)));
    }
    ArtList art;
    for (double centre : {0.26, 0.74}) {
        std::vector<Point> bow;
        // Half a turn from the left end through the bottom to the right end: for centre 0.26 the
        // bow goes from 0.13 down to 0.76 at its lowest and up again at 0.39.
        for (int i = 0; i <= 12; ++i) {
            double a = pi * i / 12.0;
            bow.push_back(at(centre - 0.13 * std::cos(a), 0.46 + 0.3 * std::sin(a)));
        }
        art.push_back(path(bow, {}, darker(wood, 0.35), 0.05 * s, false));
    }
    art.push_back(path(beam, wood, darker(wood, 0.35), 0.02 * s));
    // The pegs stand over the bow ends, 0.26 and 0.74 each less and plus 0.13, so they must move
    // with the bows' centres and width. The 0.025 is half a peg's width.
    for (double peg : {0.13, 0.39, 0.61, 0.87})
        art.push_back(ellipse(x + (peg - 0.025) * s, y + 0.39 * s, 0.05 * s, 0.05 * s, darker(wood, 0.45)));
    return art;
}

// The grass reaches from 0.45 to 0.55 and so overlaps the top edge of the soil, which starts at
// 0.5.
ArtList ground_drawing(double x, double y, double s) {
    return {rect(x + 0.05 * s, y + 0.5 * s, 0.9 * s, 0.4 * s, wood, 8),
            rect(x + 0.05 * s, y + 0.45 * s, 0.9 * s, 0.1 * s, grass, 5)};
}

ArtList fat_drawing(double x, double y, double s) {
    auto at = [&](double fx, double fy) { return Point{x + fx * s, y + fy * s}; };
    return {ellipse(x + 0.1 * s, y + 0.15 * s, 0.8 * s, 0.75 * s, coral),
            ellipse(x + 0.32 * s, y + 0.38 * s, 0.08 * s, 0.08 * s, ink),
            ellipse(x + 0.6 * s, y + 0.38 * s, 0.08 * s, 0.08 * s, ink),
            path({at(0.35, 0.62), at(0.5, 0.7), at(0.65, 0.62)}, {}, ink, 0.03 * s, false)};
}

// A garden hose: a green tube in a loop, its nozzle and a drop of water.
ArtList tube_drawing(double x, double y, double s) {
    auto at = [&](double fx, double fy) { return Point{x + fx * s, y + fy * s}; };
    const double pi = 3.14159265358979;
    std::vector<Point> hose = {at(0.06, 0.86), at(0.2, 0.8)};
    // The loop starts at its top, (0.42, 0.38), and the 21st point comes back there, so the hose
    // can run on level to (0.62, 0.38).
    for (int i = 0; i <= 20; ++i) {
        double a = pi * 0.5 + 2 * pi * i / 20.0;
        hose.push_back(at(0.42 + 0.2 * std::cos(a), 0.58 - 0.2 * std::sin(a)));
    }
    hose.push_back(at(0.62, 0.38));
    hose.push_back(at(0.72, 0.28));
    // The same line is drawn twice, wide and dark, then narrower and lighter, which leaves a dark
    // rim of 0.02 on each side.
    return {path(hose, {}, darker(grass, 0.3), 0.11 * s, false), path(hose, {}, grass, 0.07 * s, false),
            path({at(0.7, 0.3), at(0.78, 0.2), at(0.84, 0.25), at(0.76, 0.35)}, steel, darker(steel, 0.3), 0.015 * s),
            glyph("💧", x + 0.74 * s, y + 0.26 * s, 0.24 * s)};
}

// A tubewell: the hand pump over a well, its handle raised, water running from the spout.
ArtList tubewell_drawing(double x, double y, double s) {
    auto at = [&](double fx, double fy) { return Point{x + fx * s, y + fy * s}; };
    const Color iron = darker(steel, 0.25);
    // The handle precedes the barrel and the cap, so that the cap covers its lower end.
    return {rect(x + 0.14 * s, y + 0.84 * s, 0.6 * s, 0.1 * s, lighter(wood, 0.3), 0.03 * s),
            path({at(0.46, 0.16), at(0.12, 0.03)}, {}, iron, 0.05 * s, false),
            rect(x + 0.36 * s, y + 0.18 * s, 0.16 * s, 0.68 * s, steel, 0.04 * s, iron, 0.015 * s),
            ellipse(x + 0.35 * s, y + 0.12 * s, 0.18 * s, 0.1 * s, iron),
            path({at(0.5, 0.36), at(0.72, 0.36), at(0.76, 0.42), at(0.72, 0.46), at(0.5, 0.46)}, steel, iron, 0.015 * s),
            glyph("💧", x + 0.66 * s, y + 0.5 * s, 0.22 * s)};
}

// A pond: still water in the grass, reeds at its edge and a duck on it.
ArtList pond_drawing(double x, double y, double s) {
    auto at = [&](double fx, double fy) { return Point{x + fx * s, y + fy * s}; };
    ArtList art = {ellipse(x + 0.02 * s, y + 0.42 * s, 0.96 * s, 0.5 * s, lighter(grass, 0.2)),
                   ellipse(x + 0.08 * s, y + 0.47 * s, 0.84 * s, 0.4 * s, lake),
                   ellipse(x + 0.2 * s, y + 0.58 * s, 0.34 * s, 0.06 * s, lighter(lake, 0.45)),
                   ellipse(x + 0.5 * s, y + 0.72 * s, 0.26 * s, 0.05 * s, lighter(lake, 0.45))};
    // Each reed leans left, its tip 0.03 of the square from its foot.
    for (double fx : {0.1, 0.15, 0.2})
        art.push_back(path({at(fx, 0.62), at(fx - 0.03, 0.3)}, {}, darker(grass, 0.2), 0.025 * s, false));
    art.push_back(glyph("🦆", x + 0.44 * s, y + 0.3 * s, 0.4 * s));
    return art;
}

// A picket fence: three pointed boards on two rails.
ArtList fence_drawing(double x, double y, double s) {
    auto at = [&](double fx, double fy) { return Point{x + fx * s, y + fy * s}; };
    ArtList art = {rect(x + 0.05 * s, y + 0.4 * s, 0.9 * s, 0.08 * s, darker(wood, 0.15), 0.02 * s),
                   rect(x + 0.05 * s, y + 0.68 * s, 0.9 * s, 0.08 * s, darker(wood, 0.15), 0.02 * s)};
    // Boards 0.2 wide at steps of 0.28 leave gaps of 0.08 through which the rails show. The tip
    // lies halfway across, at left + 0.1.
    for (double left : {0.12, 0.4, 0.68})
        art.push_back(path({at(left, 0.9), at(left, 0.26), at(left + 0.1, 0.14), at(left + 0.2, 0.26), at(left + 0.2, 0.9)},
                           lighter(wood, 0.25), darker(wood, 0.3), 0.02 * s));
    return art;
}

// A stick: a bare branch with one twig and a leaf.
ArtList stick_drawing(double x, double y, double s) {
    auto at = [&](double fx, double fy) { return Point{x + fx * s, y + fy * s}; };
    return {path({at(0.14, 0.88), at(0.86, 0.14)}, {}, darker(wood, 0.3), 0.09 * s, false),
            path({at(0.14, 0.88), at(0.86, 0.14)}, {}, wood, 0.06 * s, false),
            path({at(0.55, 0.45), at(0.7, 0.55)}, {}, wood, 0.04 * s, false),
            glyph("🍃", x + 0.64 * s, y + 0.48 * s, 0.24 * s)};
}

// A drawing is reached only through its row here, and only if its word has neither an emoji nor a
// composed picture.
const std::vector<DrawnPicture>& drawn_pictures() {
    static const std::vector<DrawnPicture> pictures = {
        {"table", table_drawing}, {"floor", floor_drawing},       {"mat", mat_drawing},     {"quilt", quilt_drawing},
        {"yoke", yoke_drawing},   {"ground", ground_drawing},     {"fat", fat_drawing},     {"tube", tube_drawing},
        {"tubewell", tubewell_drawing}, {"fence", fence_drawing}, {"stick", stick_drawing},
        {"pond", pond_drawing},
    };
    return pictures;
}

// The mark that stands where a word has no picture: a grey question mark.
constexpr std::string_view missing_picture_mark = "❔";

// A sound name with a suffix ("tiger_1", "stream_1") or a letter before its word ("a_apple")
// shows the picture of its word.
std::string_view picture_word(std::string_view word) {
    // The suffix goes first, then the letter, so "a_tiger_1" would end as "tiger". The length
    // checks keep a bare "_1" whole and make word[1] valid. "go_away" stays whole, since its
    // underscore comes third.
    if (word.size() > 2 && word.substr(word.size() - 2) == "_1") word.remove_suffix(2);
    if (word.size() > 2 && word[1] == '_') word.remove_prefix(2);
    return word;
}

}  // namespace

// The view returned points into the table's literals, so it outlives the word passed in. An empty
// view means that no emoji exists, which has_picture() and picture() rely on.
std::string_view emoji_for(std::string_view word) {
    word = picture_word(word);
    for (const auto& [name, emoji] : emoji_table)
        if (name == word) return emoji;
    return {};
}

bool has_picture(std::string_view word) {
    if (!emoji_for(word).empty()) return true;
    // emoji_for() shortened only its own copy of the word, so it is shortened again for the other
    // two tables. The order of the search matches picture(), and the two must agree on what counts
    // as found.
    word = picture_word(word);
    for (const ComposedPicture& c : composed_pictures())
        if (c.word == word) return true;
    for (const DrawnPicture& d : drawn_pictures())
        if (d.word == word) return true;
    return false;
}

ArtList picture(std::string_view word, double x, double y, double size) {
    if (auto emoji = emoji_for(word); !emoji.empty()) return {glyph(std::string(emoji), x, y, size)};
    word = picture_word(word);
    for (const ComposedPicture& c : composed_pictures()) {
        if (c.word != word) continue;
        ArtList art;
        // Scales each part into the square: for "stand_up" at (10, 20) with size 100, the arrow
        // lands at (76, 22) with size 32.
        for (const EmojiPart& part : c.parts)
            art.push_back(glyph(std::string(part.emoji), x + part.x * size, y + part.y * size, part.size * size));
        return art;
    }
    for (const DrawnPicture& d : drawn_pictures())
        if (d.word == word) return d.draw(x, y, size);
    Art mark = glyph(std::string(missing_picture_mark), x, y, size);
    return {mark};
}

// The mark is known by its text alone, so no word in the emoji table may use the same emoji, or
// its picture would count as missing.
bool is_missing_picture(const Art& art) { return art.kind == ArtKind::Glyph && art.text == missing_picture_mark; }

// [SECTION] Controls

Symbol button(const std::string& id, const ButtonArt& b) {
    Symbol s;
    s.id = id;
    s.kind = SymbolKind::Button;
    // Builds one look: a shadow that stays put and a face moved down by `lift`, so a negative lift
    // raises it. Each call makes a whole new list, so the looks share no art.
    auto face = [&](Color fill, double lift) {
        ArtList art = {rect(4, 8, b.width - 4, b.height - 4, shadow, b.height * 0.25),
                       rect(0, lift, b.width - 4, b.height - 6, fill, b.height * 0.25, darker(fill, 0.25), 3)};
        // Leaves 12 on both sides of the face: at width 200 the face ends at 196 and the room of
        // 172 ends at 184.
        double left = 12, room = b.width - 28;
        if (!b.emoji.empty()) {
            // The emoji is held to 16 less than the button's height: a height of 56 cuts 48 down
            // to 40.
            double size = std::min(b.emoji_size, b.height - 16);
            // Alone, the emoji is centred on the face, at 74 for width 200 and size 48. With a
            // label it starts at the left margin, and the label then begins at 12 + 48 + 4 = 64
            // with 120 of room, where text() shrinks it if need be.
            double ex = b.label.empty() ? (b.width - 4 - size) / 2 : left;
            art.push_back(glyph(b.emoji, ex, lift + (b.height - 6 - size) / 2, size));
            if (!b.label.empty()) {
                left += size + 4;
                room -= size + 4;
            }
        }
        if (!b.label.empty())
            art.push_back(text(b.label, left, lift, room, b.height - 6, b.label_size, cloud, true));
        return art;
    };
    s.looks.up = face(b.color, 0);
    s.looks.over = face(lighter(b.color, 0.2), -2);
    s.looks.down = face(darker(b.color, 0.15), 3);
    // The hit area is the full box without any lift, so the target does not shift when the face
    // moves between looks.
    s.looks.hit = {rect(0, 0, b.width, b.height, b.color)};
    return s;
}

ArtList meadow_background(int first, int last) {
    ArtList art = {rect(0, 0, 1280, 720, sky),
                   ellipse(1060, 40, 140, 140, sun),
                   ellipse(-200, 540, 900, 400, meadow),
                   ellipse(500, 560, 1100, 420, lighter(grass, 0.45)),
                   ellipse(160, 70, 180, 70, cloud),
                   ellipse(230, 50, 140, 70, cloud),
                   ellipse(760, 100, 200, 70, cloud)};
    // The frame range goes on each item, since a list has none of its own.
    for (Art& a : art) a = on_frames(a, first, last);
    return art;
}

void add(Movie& movie, Symbol symbol) {
    // The key is copied before the symbol is moved away, so it cannot be read from an emptied
    // symbol.
    std::string id = symbol.id;
    movie.symbols[id] = std::move(symbol);
}

Placement place(const std::string& name, const std::string& symbol, int first, int last, double x, double y,
                int depth) {
    Placement p;
    p.name = name;
    p.symbol = symbol;
    p.first_frame = first;
    p.last_frame = last;
    // Only the position is set; scale, rotation and opacity keep the defaults of Transform, and
    // pose() serves where they matter.
    p.transform.x = x;
    p.transform.y = y;
    p.depth = depth;
    return p;
}

Transform pose(const Pose& pose) {
    Transform t;
    t.x = pose.x;
    t.y = pose.y;
    // One scale goes to both axes, so a pose never distorts its symbol.
    t.scale_x = t.scale_y = pose.scale;
    t.rotation = pose.rotation;
    t.alpha = pose.alpha;
    return t;
}

}  // namespace abc::look
