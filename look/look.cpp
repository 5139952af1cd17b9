#include "look/look.h"

#include <algorithm>
#include <array>
#include <utility>

namespace abc::look {

Color accent(int index) {
    static constexpr std::array<Color, 6> colours = {lake, coral, grass, plum, berry, Color{0xf5, 0xa6, 0x23, 255}};
    return colours[static_cast<std::size_t>(((index % 6) + 6) % 6)];
}

Color lighter(Color c, double amount) {
    auto up = [amount](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * amount); };
    return {up(c.r), up(c.g), up(c.b), c.a};
}

Color darker(Color c, double amount) {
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
    a.line_width = stroke.visible() ? line : 0;
    return a;
}

Art ellipse(double x, double y, double w, double h, Color fill, Color stroke, double line) {
    Art a = rect(x, y, w, h, fill, 0, stroke, line);
    a.kind = ArtKind::Ellipse;
    return a;
}

Art path(std::vector<Point> points, Color fill, Color stroke, double line, bool closed) {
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
    a.fill = color;
    a.bold = bold;
    a.align = align;
    return a;
}

Art glyph(std::string emoji, double x, double y, double size) {
    Art a;
    a.kind = ArtKind::Glyph;
    a.box = {x, y, size, size};
    a.text = std::move(emoji);
    a.size = size * 0.8;
    return a;
}

Art on_frames(Art art, int first, int last) {
    art.first_frame = first;
    art.last_frame = last;
    return art;
}

// [SECTION] Pictures

namespace {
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
    {"pond", "🦢"},     {"pot", "🍲"},      {"queen", "👸"},    {"rain", "🌧️"},      {"rat", "🐀"},
    {"red", "🟥"},      {"right", "➡️"},    {"ship", "🚢"},     {"sky", "🌤️"},       {"sun", "☀️"},
    {"take", "🤲"},     {"tap", "🚰"},      {"tiger", "🐅"},    {"tree", "🌳"},      {"tub", "🛁"},
    {"tubewell", "⛲"}, {"umbrella", "☂️"}, {"uniform", "👔"},  {"van", "🚐"},       {"vase", "🏺"},
    {"wall", "🧱"},     {"water", "💧"},    {"white", "⬜"},    {"window", "🪟"},    {"x-ray", "🩻"},
    {"xerox", "🖨️"},    {"yolk", "🍳"},     {"zebra", "🦓"},    {"zoo", "🦁"},       {"stream", "🏞️"},
    {"go_away", "👋"},  {"show_me", "👉"},  {"cat_in_hat", "🎩"}, {"rat_on_mat", "🐀"},
    {"com-stand_up", "🧍"}, {"com_sitdown", "🪑"}, {"com_go_door", "🚪"}, {"com_point_window", "🪟"},
    {"hello", "👋"},    {"goodbye", "👋"},  {"butterfly", "🦋"}, {"happy", "😀"},   {"sad", "😢"},
    {"song", "🎵"},     {"count", "🔢"},    {"body", "🧒"},     {"colours", "🎨"},   {"review", "⭐"},
};
}  // namespace

std::string_view emoji_for(std::string_view word) {
    for (const auto& [name, emoji] : emoji_table)
        if (name == word) return emoji;
    return {};
}

ArtList picture(std::string_view word, double x, double y, double size) {
    if (auto emoji = emoji_for(word); !emoji.empty()) return {glyph(std::string(emoji), x, y, size)};
    // Drawn pictures of the words that have no emoji.
    double s = size;
    auto at = [&](double fx, double fy) { return Point{x + fx * s, y + fy * s}; };
    const Color brown{0x9c, 0x6b, 0x3e, 255};
    if (word == "table")
        return {rect(x + 0.1 * s, y + 0.35 * s, 0.8 * s, 0.12 * s, brown, 4),
                rect(x + 0.18 * s, y + 0.47 * s, 0.08 * s, 0.4 * s, darker(brown, 0.2)),
                rect(x + 0.74 * s, y + 0.47 * s, 0.08 * s, 0.4 * s, darker(brown, 0.2))};
    if (word == "mat" || word == "floor") {
        ArtList art = {rect(x + 0.08 * s, y + 0.55 * s, 0.84 * s, 0.3 * s, word == "mat" ? berry : brown, 6)};
        for (int i = 1; i < 4; ++i)
            art.push_back(rect(x + (0.08 + 0.21 * i) * s, y + 0.55 * s, 0.03 * s, 0.3 * s, lighter(art[0].fill, 0.5)));
        return art;
    }
    if (word == "quilt") {
        ArtList art;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                art.push_back(rect(x + (0.1 + 0.27 * column) * s, y + (0.12 + 0.27 * row) * s, 0.26 * s, 0.26 * s,
                                   accent(row * 3 + column), 4));
        return art;
    }
    if (word == "yoke")
        return {path({at(0.05, 0.45), at(0.5, 0.3), at(0.95, 0.45), at(0.95, 0.55), at(0.5, 0.4), at(0.05, 0.55)},
                     brown),
                rect(x + 0.22 * s, y + 0.45 * s, 0.06 * s, 0.3 * s, darker(brown, 0.3)),
                rect(x + 0.72 * s, y + 0.45 * s, 0.06 * s, 0.3 * s, darker(brown, 0.3))};
    if (word == "ground")
        return {rect(x + 0.05 * s, y + 0.5 * s, 0.9 * s, 0.4 * s, brown, 8),
                rect(x + 0.05 * s, y + 0.45 * s, 0.9 * s, 0.1 * s, grass, 5)};
    if (word == "fat")
        return {ellipse(x + 0.1 * s, y + 0.15 * s, 0.8 * s, 0.75 * s, coral),
                ellipse(x + 0.32 * s, y + 0.38 * s, 0.08 * s, 0.08 * s, ink),
                ellipse(x + 0.6 * s, y + 0.38 * s, 0.08 * s, 0.08 * s, ink),
                path({at(0.35, 0.62), at(0.5, 0.7), at(0.65, 0.62)}, {}, ink, 0.03 * s, false)};
    return {ellipse(x + 0.15 * s, y + 0.15 * s, 0.7 * s, 0.7 * s, sun)};
}

// [SECTION] Controls

Symbol button(const std::string& id, const ButtonArt& b) {
    Symbol s;
    s.id = id;
    s.kind = SymbolKind::Button;
    auto face = [&](Color fill, double lift) {
        ArtList art = {rect(4, 8, b.width - 4, b.height - 4, shadow, b.height * 0.25),
                       rect(0, lift, b.width - 4, b.height - 6, fill, b.height * 0.25, darker(fill, 0.25), 3)};
        double left = 12, room = b.width - 28;
        if (!b.emoji.empty()) {
            double size = std::min(b.emoji_size, b.height - 16);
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
    for (Art& a : art) a = on_frames(a, first, last);
    return art;
}

void add(Movie& movie, Symbol symbol) {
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
    p.transform.x = x;
    p.transform.y = y;
    p.depth = depth;
    return p;
}

Transform pose(const Pose& pose) {
    Transform t;
    t.x = pose.x;
    t.y = pose.y;
    t.scale_x = t.scale_y = pose.scale;
    t.rotation = pose.rotation;
    t.alpha = pose.alpha;
    return t;
}

}  // namespace abc::look
