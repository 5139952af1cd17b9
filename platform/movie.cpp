#include "movie.h"

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "json_tree.h"

namespace abc {

using nlohmann::json;

namespace {

Transform lerp(const Transform& a, const Transform& b, double t) {
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return {mix(a.x, b.x),
            mix(a.y, b.y),
            mix(a.scale_x, b.scale_x),
            mix(a.scale_y, b.scale_y),
            mix(a.rotation, b.rotation),
            mix(a.alpha, b.alpha)};
}

}  // namespace

Transform Placement::transform_on(int frame) const {
    if (keyframes.empty()) return transform;
    Keyframe previous{first_frame, transform};
    for (const Keyframe& key : keyframes) {
        if (frame < key.frame) {
            if (frame <= previous.frame) return previous.transform;
            double t = double(frame - previous.frame) / double(key.frame - previous.frame);
            return lerp(previous.transform, key.transform, t);
        }
        previous = key;
    }
    return previous.transform;
}

std::optional<int> Symbol::frame_of(const std::string& label) const {
    auto found = labels.find(label);
    if (found == labels.end()) return std::nullopt;
    return found->second;
}

const Symbol* Movie::symbol(const std::string& id) const {
    auto found = symbols.find(id);
    return found == symbols.end() ? nullptr : &found->second;
}

// [SECTION] Reading

namespace {

// The largest timeline and nesting a movie may have; beyond them a file is taken as malformed
// rather than let it exhaust memory or the stack.
constexpr int max_frames = 100000;
constexpr int max_nesting = 64;

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool ok, const char* what) {
    if (!ok) throw Malformed(what);
}

// Names the thing at fault; the message is only made when the check fails.
void require_about(bool ok, const char* kind, const std::string& name, const char* what) {
    if (!ok) throw Malformed(std::string(kind) + " '" + name + "' " + what);
}

// Names the key at fault; the message is only made when the check fails.
void require_key(bool ok, const char* key, const char* what) {
    if (!ok) throw Malformed(std::string("'") + key + "' " + what);
}

double number(const JsonValue& j, const char* key, double fallback) {
    const JsonValue* found = j.find(key);
    if (!found) return fallback;
    require_key(found->is_number(), key, "is not a number");
    double value = found->number();
    require_key(std::isfinite(value), key, "is not finite");
    return value;
}

int whole(const JsonValue& j, const char* key, int fallback) {
    const JsonValue* found = j.find(key);
    if (!found) return fallback;
    require_key(found->is_number_integer(), key, "is not a whole number");
    auto value = found->integer();
    require_key(value >= -max_frames && value <= max_frames, key, "is out of range");
    return static_cast<int>(value);
}

std::string text(const JsonValue& j, const char* key, const std::string& fallback = "") {
    const JsonValue* found = j.find(key);
    if (!found) return fallback;
    require_key(found->is_string(), key, "is not text");
    return found->string();
}

bool flag(const JsonValue& j, const char* key, bool fallback) {
    const JsonValue* found = j.find(key);
    if (!found) return fallback;
    require_key(found->is_boolean(), key, "is not true or false");
    return found->boolean();
}

const JsonValue& object_at(const JsonValue& j, const char* key) {
    static const JsonValue empty;
    const JsonValue* found = j.find(key);
    if (!found) return empty;
    require_key(found->is_object(), key, "is not an object");
    return *found;
}

const JsonValue& array_at(const JsonValue& j, const char* key) {
    static const JsonValue empty;
    const JsonValue* found = j.find(key);
    if (!found) return empty;
    require_key(found->is_array(), key, "is not a list");
    return *found;
}

Transform read_transform(const JsonValue& j, const Transform& base = {}) {
    Transform t;
    t.x = number(j, "x", base.x);
    t.y = number(j, "y", base.y);
    double scale = number(j, "scale", 1);
    t.scale_x = number(j, "scale_x", j.contains("scale") ? scale : base.scale_x);
    t.scale_y = number(j, "scale_y", j.contains("scale") ? scale : base.scale_y);
    t.rotation = number(j, "rotation", base.rotation);
    t.alpha = number(j, "alpha", base.alpha);
    return t;
}

ArtKind art_kind(const std::string& name) {
    if (name == "rect") return ArtKind::Rect;
    if (name == "ellipse") return ArtKind::Ellipse;
    if (name == "path") return ArtKind::Path;
    if (name == "text") return ArtKind::Text;
    if (name == "glyph") return ArtKind::Glyph;
    throw Malformed("unknown art type '" + name + "'");
}

Color read_color(const JsonValue& j, const char* key) {
    std::string value = text(j, key);
    if (value.empty()) return {};
    Color c = parse_color(value);
    require_key(c.visible() || value.size() == 9, key, "is not a colour");
    return c;
}

Art read_art(const JsonValue& j) {
    require(j.is_object(), "art item is not an object");
    Art art;
    art.kind = art_kind(text(j, "type"));
    art.box = {number(j, "x", 0), number(j, "y", 0), number(j, "w", 0), number(j, "h", 0)};
    art.corner_radius = number(j, "radius", 0);
    art.fill = read_color(j, "fill");
    art.stroke = read_color(j, "stroke");
    art.line_width = number(j, "line", art.stroke.visible() ? 1 : 0);
    for (const JsonValue& p : array_at(j, "points").items()) {
        require(p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number(), "bad point");
        art.points.push_back({p[0].number(), p[1].number()});
    }
    art.closed = flag(j, "closed", false);
    art.text = text(j, "text");
    art.font = text(j, "font", art.font);
    art.size = number(j, "size", art.size);
    require(art.size > 0 && art.size < 2000, "bad font size");
    art.bold = flag(j, "bold", false);
    std::string align = text(j, "align", "center");
    art.align = align == "left" ? TextAlign::Left : align == "right" ? TextAlign::Right : TextAlign::Center;
    art.first_frame = whole(j, "from", 0);
    art.last_frame = whole(j, "to", 0);
    return art;
}

ArtList read_art_list(const JsonValue& j, const char* key) {
    ArtList list;
    for (const JsonValue& item : array_at(j, key).items()) list.push_back(read_art(item));
    return list;
}

VideoSkin video_skin(const std::string& name) {
    if (name == "overlay") return VideoSkin::PlayOverPicture;
    if (name == "bar") return VideoSkin::PlayBar;
    if (name == "full") return VideoSkin::FullBar;
    throw Malformed("unknown video skin '" + name + "'");
}

Symbol read_symbol(const JsonValue& j) {
    require(j.is_object(), "symbol is not an object");
    Symbol s;
    s.id = text(j, "id");
    s.class_name = text(j, "class");
    std::string kind = text(j, "kind", "clip");
    if (kind == "clip")
        s.kind = SymbolKind::Clip;
    else if (kind == "button")
        s.kind = SymbolKind::Button;
    else if (kind == "video")
        s.kind = SymbolKind::Video;
    else
        throw Malformed("unknown symbol kind '" + kind + "'");
    s.frame_count = whole(j, "frames", 1);
    require_about(s.frame_count >= 1, "symbol", s.id, "has no frames");
    for (const auto& [label, frame] : object_at(j, "labels").members()) {
        require_about(frame.is_number_integer(), "label", label, "is not a frame number");
        long long f = frame.integer();
        require_about(f >= 1 && f <= s.frame_count, "label", label, "lies outside its timeline");
        s.labels[label] = static_cast<int>(f);
    }
    s.art = read_art_list(j, "art");
    for (const JsonValue& p : array_at(j, "placements").items()) {
        require(p.is_object(), "placement is not an object");
        Placement placement;
        placement.name = text(p, "name");
        placement.symbol = text(p, "symbol");
        placement.first_frame = whole(p, "from", 1);
        placement.last_frame = whole(p, "to", placement.first_frame);
        require_about(placement.first_frame >= 1 && placement.first_frame <= placement.last_frame &&
                    placement.last_frame <= s.frame_count, "placement", placement.name, "lies outside its timeline");
        placement.depth = whole(p, "depth", 0);
        placement.transform = read_transform(p);
        int previous = placement.first_frame;
        for (const JsonValue& key : array_at(p, "keys").items()) {
            require(key.is_object(), "tween key is not an object");
            Keyframe k;
            k.frame = whole(key, "frame", 0);
            // The first key may stand on the span's first frame, where it sets the start.
            bool in_order = placement.keyframes.empty() ? k.frame >= previous : k.frame > previous;
            require(in_order && k.frame <= placement.last_frame, "tween keys out of order");
            previous = k.frame;
            k.transform = read_transform(key, placement.keyframes.empty() ? placement.transform
                                                                          : placement.keyframes.back().transform);
            placement.keyframes.push_back(k);
        }
        s.placements.push_back(std::move(placement));
    }
    const JsonValue& looks = object_at(j, "looks");
    s.looks.up = read_art_list(looks, "up");
    s.looks.over = read_art_list(looks, "over");
    s.looks.down = read_art_list(looks, "down");
    s.looks.hit = read_art_list(looks, "hit");
    if (s.kind == SymbolKind::Video) {
        const JsonValue& v = object_at(j, "video");
        s.video.file = text(v, "file");
        s.video.skin = video_skin(text(v, "skin", "bar"));
        s.video.autoplay = flag(v, "autoplay", true);
        s.video.loop = flag(v, "loop", false);
        s.video.width = number(v, "width", 320);
        s.video.height = number(v, "height", 240);
        require(s.video.width > 0 && s.video.height > 0 && s.video.width < 10000 && s.video.height < 10000,
                "bad video size");
    }
    return s;
}

// Every placement names a symbol of the library, and no symbol places itself, however deep:
// building such an instance would never end.
void check_references(const Movie& movie) {
    std::map<std::string, int> state;  // 1: being visited, 2: done
    std::function<void(const Symbol&, int)> visit = [&](const Symbol& s, int nesting) {
        require(nesting <= max_nesting, "symbols nest too deeply");
        for (const Placement& p : s.placements) {
            const Symbol* child = movie.symbol(p.symbol);
            require_about(child != nullptr, "placement of symbol", p.symbol, "names an unknown symbol");
            int& st = state[p.symbol];
            require_about(st != 1, "symbol", p.symbol, "places itself");
            if (st == 2) continue;
            st = 1;
            visit(*child, nesting + 1);
            st = 2;
        }
    };
    visit(movie.root, 0);
}

}  // namespace

MovieParseResult parse_movie(const std::string& source, const std::string& movie_name) {
    try {
        JsonValue j;
        std::string syntax_error;
        if (!parse_json_tree(source, j, syntax_error)) return {nullptr, syntax_error};
        require(j.is_object(), "a movie file holds one object");
        auto movie = std::make_shared<Movie>();
        movie->name = movie_name;
        movie->width = number(j, "width", 1280);
        movie->height = number(j, "height", 720);
        movie->frame_rate = number(j, "frame_rate", 24);
        require(movie->width > 0 && movie->height > 0 && movie->frame_rate > 0 && movie->frame_rate <= 240,
                "bad stage size or frame rate");
        for (const JsonValue& s : array_at(j, "symbols").items()) {
            Symbol symbol = read_symbol(s);
            require(!symbol.id.empty(), "a symbol has no id");
            require_about(!movie->symbols.count(symbol.id), "symbol", symbol.id, "is given twice");
            movie->symbols.emplace(symbol.id, std::move(symbol));
        }
        require(j.contains("root"), "no root timeline");
        movie->root = read_symbol(*j.find("root"));
        require(movie->root.kind == SymbolKind::Clip, "the root timeline is not a clip");
        check_references(*movie);
        return {std::move(movie), ""};
    } catch (const std::exception& e) {
        return {nullptr, e.what()};
    }
}

// [SECTION] Writing: defaults are left out to keep files small.

namespace {

json write_transform(const Transform& t, const Transform& base, json j) {
    if (t.x != base.x) j["x"] = t.x;
    if (t.y != base.y) j["y"] = t.y;
    if (t.scale_x == t.scale_y) {
        if (t.scale_x != base.scale_x || t.scale_y != base.scale_y) j["scale"] = t.scale_x;
    } else {
        j["scale_x"] = t.scale_x;
        j["scale_y"] = t.scale_y;
    }
    if (t.rotation != base.rotation) j["rotation"] = t.rotation;
    if (t.alpha != base.alpha) j["alpha"] = t.alpha;
    return j;
}

json write_art(const Art& a) {
    static const char* kinds[] = {"rect", "ellipse", "path", "text", "glyph"};
    json j = {{"type", kinds[static_cast<int>(a.kind)]}};
    if (a.kind != ArtKind::Path) {
        j["x"] = a.box.x;
        j["y"] = a.box.y;
        j["w"] = a.box.width;
        j["h"] = a.box.height;
    }
    if (a.corner_radius != 0) j["radius"] = a.corner_radius;
    if (a.fill.visible()) j["fill"] = format_color(a.fill);
    if (a.stroke.visible()) {
        j["stroke"] = format_color(a.stroke);
        j["line"] = a.line_width;
    }
    if (!a.points.empty()) {
        json points = json::array();
        for (const Point& p : a.points) points.push_back({p.x, p.y});
        j["points"] = points;
    }
    if (a.closed) j["closed"] = true;
    if (a.kind == ArtKind::Text || a.kind == ArtKind::Glyph) {
        j["text"] = a.text;
        j["size"] = a.size;
    }
    if (a.kind == ArtKind::Text) {
        if (a.font != "Andika") j["font"] = a.font;
        if (a.bold) j["bold"] = true;
        if (a.align != TextAlign::Center) j["align"] = a.align == TextAlign::Left ? "left" : "right";
    }
    if (a.first_frame) j["from"] = a.first_frame;
    if (a.last_frame) j["to"] = a.last_frame;
    return j;
}

json write_art_list(const ArtList& list) {
    json j = json::array();
    for (const Art& a : list) j.push_back(write_art(a));
    return j;
}

json write_symbol(const Symbol& s) {
    json j = json::object();
    if (!s.id.empty()) j["id"] = s.id;
    if (!s.class_name.empty()) j["class"] = s.class_name;
    if (s.kind == SymbolKind::Button) j["kind"] = "button";
    if (s.kind == SymbolKind::Video) j["kind"] = "video";
    if (s.frame_count != 1) j["frames"] = s.frame_count;
    if (!s.labels.empty()) j["labels"] = s.labels;
    if (!s.art.empty()) j["art"] = write_art_list(s.art);
    if (!s.placements.empty()) {
        json placements = json::array();
        for (const Placement& p : s.placements) {
            json pj = {{"symbol", p.symbol}, {"from", p.first_frame}, {"to", p.last_frame}};
            if (!p.name.empty()) pj["name"] = p.name;
            if (p.depth) pj["depth"] = p.depth;
            pj = write_transform(p.transform, Transform{}, pj);
            if (!p.keyframes.empty()) {
                json keys = json::array();
                Transform previous = p.transform;
                for (const Keyframe& k : p.keyframes) {
                    keys.push_back(write_transform(k.transform, previous, {{"frame", k.frame}}));
                    previous = k.transform;
                }
                pj["keys"] = keys;
            }
            placements.push_back(pj);
        }
        j["placements"] = placements;
    }
    if (s.kind == SymbolKind::Button) {
        json looks = json::object();
        if (!s.looks.up.empty()) looks["up"] = write_art_list(s.looks.up);
        if (!s.looks.over.empty()) looks["over"] = write_art_list(s.looks.over);
        if (!s.looks.down.empty()) looks["down"] = write_art_list(s.looks.down);
        if (!s.looks.hit.empty()) looks["hit"] = write_art_list(s.looks.hit);
        j["looks"] = looks;
    }
    if (s.kind == SymbolKind::Video) {
        static const char* skins[] = {"overlay", "bar", "full"};
        j["video"] = {{"file", s.video.file},
                      {"skin", skins[static_cast<int>(s.video.skin)]},
                      {"autoplay", s.video.autoplay},
                      {"loop", s.video.loop},
                      {"width", s.video.width},
                      {"height", s.video.height}};
    }
    return j;
}

}  // namespace

std::string serialize_movie(const Movie& movie) {
    json j = {{"format", 1}, {"width", movie.width}, {"height", movie.height}, {"frame_rate", movie.frame_rate}};
    json symbols = json::array();
    for (const auto& [id, symbol] : movie.symbols) {
        json s = write_symbol(symbol);
        s["id"] = id;
        symbols.push_back(s);
    }
    j["symbols"] = symbols;
    j["root"] = write_symbol(movie.root);
    return j.dump();
}

}  // namespace abc
