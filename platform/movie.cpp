/*
 * Reads movies from JSON, checks them, answers playback questions about them and writes them back.
 * read_movie_file loads a file of limited size and passes its text to parse_movie, which builds a
 * JsonValue tree, reads the library symbols and then the root, and lets TreeCheck follow the
 * placements between them. Faults in the content travel up as Malformed exceptions that gather
 * their location in within, and parse_movie turns them into a MovieReadResult. serialize_movie
 * leaves out many values that equal the reader's fallbacks, so a fallback changed on one side must
 * be changed on the other.
 */
#include "movie.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "folder_file.h"
#include "json_tree.h"

namespace abc {

using nlohmann::json;

namespace {

// Every field is mixed as a plain number. Rotation therefore takes no shortest way round: from 0
// to 720 degrees makes two full turns, and a quarter of the way gives 180.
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

// Walks the keys in frame order, with the placement's own transform as an implied key on
// first_frame. With first_frame 1, x 0 and a key at frame 11 with x 100, frame 6 gives t = 5/10
// and x 50. Frames before the span get the starting transform, and frames after the last key hold
// that key's transform.
Transform Placement::transform_on(int frame) const {
    if (keyframes.empty()) return transform;
    Keyframe previous{first_frame, transform};
    for (const Keyframe& key : keyframes) {
        if (frame < key.frame) {
            // Past this test frame lies strictly between the two keys, so the division below never
            // has a zero divisor, even when the first key stands on first_frame.
            if (frame <= previous.frame) return previous.transform;
            double t = double(frame - previous.frame) / double(key.frame - previous.frame);
            return lerp(previous.transform, key.transform, t);
        }
        previous = key;
    }
    return previous.transform;
}

// Uses find rather than indexing, so an unknown label gives an empty result and adds nothing to
// the map.
std::optional<int> Symbol::frame_of(const std::string& label) const {
    auto found = labels.find(label);
    if (found == labels.end()) return std::nullopt;
    return found->second;
}

// Looks at the whole library, so a video symbol counts even if no timeline places it.
bool Movie::holds_video_players() const {
    if (root.kind == SymbolKind::Video) return true;
    for (const auto& [id, symbol] : symbols)
        if (symbol.kind == SymbolKind::Video) return true;
    return false;
}

// The movie keeps ownership: the pointer leads into its symbols and must not be used after the
// movie is gone. An unknown id gives nullptr.
const Symbol* Movie::symbol(const std::string& id) const {
    auto found = symbols.find(id);
    return found == symbols.end() ? nullptr : &found->second;
}

// [SECTION] Reading

namespace {

// The largest timeline and tree a movie may have. Every placement is counted as made, so the
// bounds hold whatever the timelines do. They lie well above what the course's largest movie
// needs (about 400 instances, 3 levels, 3,300 art items, 5 KB of text) and below what would
// exhaust memory or the stack: drawn without rasters (all of it tweened), a frame of as much
// art as they allow takes about a quarter of a second.
constexpr int max_frames = 100000;
constexpr int max_nesting = 32;
constexpr std::int64_t max_art_items = 10000;  // art items and path points
constexpr std::int64_t max_text_bytes = 50000;
// The area of all the art, in stage pixels at the scales of its placements: a thousand stages
// (the course's main movie, all of its screens counted at once, covers about 240).
constexpr double max_art_area = 1000 * 1280.0 * 720.0;
// Larger files are not movies of this course (the largest is about 200 KB); reading one would
// only waste memory, as the tree of a file of small numbers takes some fifty times its size.
constexpr std::streamoff max_movie_file_bytes = 2 << 20;

// The range of each kind of number the stage can draw, in stage pixels unless said otherwise.
struct Range {
    double low;
    double high;
    // False shuts out the lower bound itself: a corner radius of 0 is allowed, but a font size,
    // video width or frame rate of 0 is not. NaN fails both comparisons and so is never in range.
    bool low_included = true;
    bool holds(double v) const { return (low_included ? v >= low : v > low) && v <= high; }
};
constexpr Range coordinate{-100000, 100000};
constexpr Range extent{0, 100000};  // widths, heights, corner radii
constexpr Range line_width{0, 1000};
constexpr Range font_size{0, 2000, false};
constexpr Range scale{-100, 100};
constexpr Range rotation{-36000, 36000};  // degrees: a hundred turns
constexpr Range opacity{0, 1};
constexpr Range video_extent{0, 10000, false};
constexpr Range stage_extent{0, 10000, false};
constexpr Range frame_rate{0, 240, false};

// A fault in the file's content: where it lies within the file, and what it is.
struct Malformed : std::runtime_error {
    // The message says what is wrong; where starts empty and is filled in by within as the
    // exception passes through it.
    explicit Malformed(const std::string& what) : std::runtime_error(what) {}
    std::string where;
};

// Runs `read`, naming the item being read in any fault found inside it.
template <class Read>
auto within(const std::string& item, Read read) {
    // Nested calls build the location from the inside out: a fault in a tween key first gets
    // "tween key 1", then "placement 2, tween key 1", then "symbol 'door', placement 2, tween key
    // 1". The exception is caught by reference and rethrown with a bare throw, so the changed
    // object itself travels on.
    try {
        return read();
    } catch (Malformed& fault) {
        fault.where = fault.where.empty() ? item : item + ", " + fault.where;
        throw;
    }
}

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

// A missing key gives the fallback without any range check, while a key that is present must hold
// a finite number in range. An explicit null counts as present and is refused.
double number(const JsonValue& j, const char* key, double fallback, Range range) {
    const JsonValue* found = j.find(key);
    if (!found) return fallback;
    require_key(found->is_number(), key, "is not a number");
    double value = found->number();
    require_key(std::isfinite(value), key, "is not finite");
    require_key(range.holds(value), key, "is out of range");
    return value;
}

int whole(const JsonValue& j, const char* key, int fallback) {
    const JsonValue* found = j.find(key);
    if (!found) return fallback;
    require_key(found->is_number_integer(), key, "is not a whole number");
    auto value = found->integer();
    // integer() saturates instead of wrapping, so a huge unsigned value still lands outside these
    // bounds and is refused. The bounds also make the narrowing to int below lossless.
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

// A missing key gives a shared Null value whose member list is empty, so callers can loop or look
// up keys without testing first. Otherwise the reference points into the parsed tree, which must
// outlive it.
const JsonValue& object_at(const JsonValue& j, const char* key) {
    static const JsonValue empty;
    const JsonValue* found = j.find(key);
    if (!found) return empty;
    require_key(found->is_object(), key, "is not an object");
    return *found;
}

// Works like object_at: a missing list reads as one with no items, but a value of another type is
// a fault.
const JsonValue& array_at(const JsonValue& j, const char* key) {
    static const JsonValue empty;
    const JsonValue* found = j.find(key);
    if (!found) return empty;
    require_key(found->is_array(), key, "is not a list");
    return *found;
}

// Keys that are absent keep the value from base, which is how a tween key can state only what
// changes.
Transform read_transform(const JsonValue& j, const Transform& base = {}) {
    Transform t;
    t.x = number(j, "x", base.x, coordinate);
    t.y = number(j, "y", base.y, coordinate);
    // "scale" sets both axes and replaces base, while an axis given by its own key wins over it:
    // scale 2 with scale_y 3 gives 2 and 3. Without "scale", an axis that is not given keeps its
    // value from base.
    double uniform = number(j, "scale", 1, scale);
    t.scale_x = number(j, "scale_x", j.contains("scale") ? uniform : base.scale_x, scale);
    t.scale_y = number(j, "scale_y", j.contains("scale") ? uniform : base.scale_y, scale);
    t.rotation = number(j, "rotation", base.rotation, rotation);
    t.alpha = number(j, "alpha", base.alpha, opacity);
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

// An absent or empty value gives a default Color. A colour that parses as not visible is accepted
// only when its text is nine characters long; at any other length it is reported as a fault.
Color read_color(const JsonValue& j, const char* key) {
    std::string value = text(j, key);
    if (value.empty()) return {};
    Color c = parse_color(value);
    require_key(c.visible() || value.size() == 9, key, "is not a colour");
    return c;
}

// Keys are read the same way for every kind of art, so a wrong type or range is a fault even in a
// key that the kind does not use.
Art read_art(const JsonValue& j) {
    require(j.is_object(), "art item is not an object");
    Art art;
    art.kind = art_kind(text(j, "type"));
    art.box = {number(j, "x", 0, coordinate), number(j, "y", 0, coordinate), number(j, "w", 0, extent),
               number(j, "h", 0, extent)};
    art.corner_radius = number(j, "radius", 0, extent);
    art.fill = read_color(j, "fill");
    art.stroke = read_color(j, "stroke");
    // A visible stroke without a width gets a line of 1, so the stroke has to be read before this.
    art.line_width = number(j, "line", art.stroke.visible() ? 1 : 0, line_width);
    for (const JsonValue& p : array_at(j, "points").items()) {
        // The checks run from left to right: the size is known to be 2 before p[0] and p[1] are
        // read, since the index operator has no bounds check of its own.
        require(p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number(), "bad point");
        Point point{p[0].number(), p[1].number()};
        require(coordinate.holds(point.x) && coordinate.holds(point.y), "point out of range");
        art.points.push_back(point);
    }
    art.closed = flag(j, "closed", false);
    art.text = text(j, "text");
    art.font = text(j, "font", art.font);
    art.size = number(j, "size", art.size, font_size);
    art.bold = flag(j, "bold", false);
    std::string align = text(j, "align", "center");
    // Any text other than "left" or "right" is taken as centred rather than refused.
    art.align = align == "left" ? TextAlign::Left : align == "right" ? TextAlign::Right : TextAlign::Center;
    art.first_frame = whole(j, "from", 0);
    art.last_frame = whole(j, "to", 0);
    return art;
}

ArtList read_art_list(const JsonValue& j, const char* key) {
    ArtList list;
    // Items are numbered from 1 in messages. The list's size serves as the counter, as each item
    // is appended only after it has been read without a fault.
    for (const JsonValue& item : array_at(j, key).items())
        list.push_back(within(std::string(key) + " item " + std::to_string(list.size() + 1),
                              [&] { return read_art(item); }));
    return list;
}

VideoSkin video_skin(const std::string& name) {
    if (name == "overlay") return VideoSkin::PlayOverPicture;
    if (name == "bar") return VideoSkin::PlayBar;
    if (name == "full") return VideoSkin::FullBar;
    if (name == "picture") return VideoSkin::PlayOnPicture;
    throw Malformed("unknown video skin '" + name + "'");
}

// Needs the frame count of s, the timeline that holds the placement, so read_symbol must set it
// before it reads placements. Whether the placed symbol exists is left to TreeCheck, because that
// symbol may come later in the file.
Placement read_placement(const JsonValue& p, const Symbol& s) {
    require(p.is_object(), "placement is not an object");
    Placement placement;
    placement.name = text(p, "name");
    placement.symbol = text(p, "symbol");
    placement.first_frame = whole(p, "from", 1);
    // Without "to" the placement lasts a single frame, the one it starts on.
    placement.last_frame = whole(p, "to", placement.first_frame);
    require(placement.first_frame >= 1 && placement.first_frame <= placement.last_frame &&
                placement.last_frame <= s.frame_count,
            "span lies outside its timeline");
    placement.depth = whole(p, "depth", 0);
    placement.transform = read_transform(p);
    int previous = placement.first_frame;
    for (const JsonValue& key : array_at(p, "keys").items()) {
        require(key.is_object(), "tween key is not an object");
        Keyframe k;
        // A key without "frame" reads as 0 and fails the order check below, since a span starts at
        // frame 1 or later.
        k.frame = whole(key, "frame", 0);
        // The first key may stand on the span's first frame, where it sets the start.
        bool in_order = placement.keyframes.empty() ? k.frame >= previous : k.frame > previous;
        // In a span from 5 to 20, keys at 5 and 12 pass, while 12 followed by 12 or a key at 21 is
        // refused. transform_on relies on this rising order.
        require(in_order && k.frame <= placement.last_frame, "tween keys out of order");
        previous = k.frame;
        // Each key inherits what it leaves out from the key before it, and the first from the
        // placement. write_symbol leaves out values against the same chain, so the two must stay
        // in step.
        k.transform = within("tween key " + std::to_string(placement.keyframes.size() + 1), [&] {
            return read_transform(key, placement.keyframes.empty() ? placement.transform
                                                                   : placement.keyframes.back().transform);
        });
        placement.keyframes.push_back(k);
    }
    return placement;
}

// Reads a library symbol or the root timeline alike. An id is not demanded here, because only
// library symbols need one; parse_movie checks that.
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
    // Set before the labels and placements are read, as both are checked against it.
    s.frame_count = whole(j, "frames", 1);
    require(s.frame_count >= 1, "has no frames");
    for (const auto& [label, frame] : object_at(j, "labels").members()) {
        require_about(frame.is_number_integer(), "label", label, "is not a frame number");
        long long f = frame.integer();
        // The test is made on the long long, before the cast to int could cut off high bits.
        // Frames count from 1, so in a timeline of 10 frames labels may name 1 to 10.
        require_about(f >= 1 && f <= s.frame_count, "label", label, "lies outside its timeline");
        s.labels[label] = static_cast<int>(f);
    }
    s.art = read_art_list(j, "art");
    for (const JsonValue& p : array_at(j, "placements").items()) {
        std::string item = "placement " + std::to_string(s.placements.size() + 1);
        s.placements.push_back(within(item, [&] { return read_placement(p, s); }));
    }
    const JsonValue& looks = object_at(j, "looks");
    s.looks.up = read_art_list(looks, "up");
    s.looks.over = read_art_list(looks, "over");
    s.looks.down = read_art_list(looks, "down");
    s.looks.hit = read_art_list(looks, "hit");
    // The "video" object is read for video symbols only; if it is missing, the fallbacks apply and
    // the file name stays empty.
    if (s.kind == SymbolKind::Video) {
        const JsonValue& v = object_at(j, "video");
        s.video.file = text(v, "file");
        s.video.skin = video_skin(text(v, "skin", "bar"));
        s.video.autoplay = flag(v, "autoplay", true);
        s.video.loop = flag(v, "loop", false);
        s.video.width = number(v, "width", 320, video_extent);
        s.video.height = number(v, "height", 240, video_extent);
    }
    return s;
}

// What a symbol costs when every placement below it is made.
struct Expanded {
    std::int64_t instances = 0;
    std::int64_t art_items = 0;
    std::int64_t text_bytes = 0;
    double art_area = 0;
    int levels = 0;  // the longest chain of placements below it
};

// Adds the art of one list, before any placement scales it. Each point counts as an item beside
// the art itself, so a path with 40 points costs 41.
void add_art(Expanded& cost, const ArtList& art) {
    for (const Art& a : art) {
        cost.art_items += 1 + static_cast<std::int64_t>(a.points.size());
        cost.text_bytes += static_cast<std::int64_t>(a.text.size());
        const Box box = a.bounds();
        cost.art_area += box.width * box.height;
    }
}

// The most a placement ever scales what it places, tweens included: linear tweens go no
// further than their keys.
double magnification(const Placement& p) {
    auto largest = [](const Transform& t) { return std::max(std::abs(t.scale_x), std::abs(t.scale_y)); };
    double most = largest(p.transform);
    for (const Keyframe& key : p.keyframes) most = std::max(most, largest(key.transform));
    return most;
}

// Every placement names a symbol of the library, no symbol places itself however deep (building
// such an instance would never end), and the expanded tree stays within the bounds. Each
// symbol's cost is worked out once; the walk never goes deeper than the bound on nesting.
class TreeCheck {
public:
    explicit TreeCheck(const Movie& movie) : movie_(movie) {}

    void check_root() {
        const Expanded& root = cost_of(movie_.root, 0);
        // cost_of meets a shared symbol's subtree only once, perhaps at a shallow place. If a
        // symbol with 20 levels below it is first reached at nesting 1 and later at nesting 20,
        // the second visit takes the stored cost and does not descend; only the summed levels, 40,
        // show that the chain is too long.
        require(root.levels <= max_nesting, "symbols nest too deeply");
    }

private:
    const Expanded& cost_of(const Symbol& s, int nesting) {
        // Stops the recursion itself, so a long chain of symbols cannot use up the stack before
        // its levels are summed.
        require(nesting <= max_nesting, "symbols nest too deeply");
        // The empty entry marks the symbol as begun, and done_ marks it as finished. Meeting one
        // that is begun but not finished means the walk is still inside it, so it contains itself.
        // Keys are addresses, so the movie must not change during the check.
        auto [entry, fresh] = costs_.try_emplace(&s);
        if (!fresh) {
            require_about(done_.count(&s) != 0, "symbol", s.id, "places itself");
            return entry->second;
        }
        Expanded cost;
        cost.instances = 1;
        add_art(cost, s.art);
        add_art(cost, s.looks.up);
        add_art(cost, s.looks.over);
        add_art(cost, s.looks.down);
        add_art(cost, s.looks.hit);
        if (s.kind == SymbolKind::Video) cost.art_area += s.video.width * s.video.height;
        require(cost.art_area <= max_art_area, "the tree's art covers too much");
        for (const Placement& p : s.placements) {
            const Symbol* child = movie_.symbol(p.symbol);
            require_about(child != nullptr, "placement of symbol", p.symbol, "names an unknown symbol");
            // The reference stays valid while further symbols are added, because std::map does not
            // move its entries.
            const Expanded& below = cost_of(*child, nesting + 1);
            cost.instances += below.instances;
            cost.art_items += below.art_items;
            cost.text_bytes += below.text_bytes;
            // Area grows with the square of the scale. The area below already includes the scales
            // of deeper placements, so they multiply along a chain: 100 pixels under scale 2 under
            // scale 3 give 400 and then 3600.
            cost.art_area += magnification(p) * magnification(p) * below.art_area;
            cost.levels = std::max(cost.levels, below.levels + 1);
            // Checked at every step, so the sums never grow past a bound before they fail.
            require(cost.instances <= movie_max_instances, "the tree of instances is too large");
            require(cost.art_items <= max_art_items, "the tree holds too much art");
            require(cost.text_bytes <= max_text_bytes, "the tree holds too much text");
            require(cost.art_area <= max_art_area, "the tree's art covers too much");
        }
        // Only marked once all children are summed; marking it earlier would let a symbol that
        // places itself pass with an empty cost.
        done_.insert(&s);
        return costs_[&s] = cost;
    }

    const Movie& movie_;
    std::map<const Symbol*, Expanded> costs_;
    std::set<const Symbol*> done_;
};

// Any other version becomes -1 instead of being narrowed to int, since a large number could lose
// its high bits and look like the supported one.
int format_version(const JsonValue& j) {
    const JsonValue* found = j.find("format");
    require(found != nullptr, "no format version");
    require(found->is_number_integer(), "'format' is not a whole number");
    long long version = found->integer();
    return version == movie_format_version ? movie_format_version : -1;
}

}  // namespace

std::string MovieReadResult::message() const {
    // The words are picked by the numeric value of fault, so they must stand in the order of the
    // MovieFault enumerators. A full message reads like "malformed: intro.json, symbol 'door': has
    // no frames".
    static const char* kinds[] = {"read", "missing", "not readable", "malformed", "unsupported version"};
    std::string text = kinds[static_cast<int>(fault)];
    if (!where.empty()) text += ": " + where;
    if (!reason.empty()) text += ": " + reason;
    return text;
}

MovieReadResult parse_movie(const std::string& source, const std::string& movie_name) {
    try {
        JsonValue j;
        std::string syntax_error;
        // A movie's JSON stays shallow however deep its symbols nest, because placements name
        // symbols instead of containing them. The default depth limit is therefore ample.
        if (!parse_json_tree(source, j, syntax_error)) return {nullptr, MovieFault::Malformed, "", syntax_error};
        require(j.is_object(), "a movie file holds one object");
        // Checked before anything else is read, so a file in another format is reported as such
        // and not as malformed. The find below cannot give nullptr, as format_version has already
        // demanded the key.
        if (format_version(j) != movie_format_version)
            return {nullptr, MovieFault::UnsupportedVersion, "",
                    "format " + std::to_string(j.find("format")->integer()) + " where this reader takes " +
                        std::to_string(movie_format_version)};
        auto movie = std::make_shared<Movie>();
        movie->name = movie_name;
        movie->width = number(j, "width", 1280, stage_extent);
        movie->height = number(j, "height", 720, stage_extent);
        movie->frame_rate = number(j, "frame_rate", 24, frame_rate);
        for (const JsonValue& s : array_at(j, "symbols").items()) {
            std::string item = "symbol " + std::to_string(movie->symbols.size() + 1);
            // The id makes a better name in messages than the position, but it has not been
            // checked yet, so it is used only if it is there and is text.
            if (const JsonValue* id = s.is_object() ? s.find("id") : nullptr; id && id->is_string())
                item = "symbol '" + id->string() + "'";
            Symbol symbol = within(item, [&] { return read_symbol(s); });
            require(!symbol.id.empty(), "a symbol has no id");
            require_about(!movie->symbols.count(symbol.id), "symbol", symbol.id, "is given twice");
            movie->symbols.emplace(symbol.id, std::move(symbol));
        }
        require(j.contains("root"), "no root timeline");
        movie->root = within("root", [&] { return read_symbol(*j.find("root")); });
        require(movie->root.kind == SymbolKind::Clip, "the root timeline is not a clip");
        // Must come after the root and all symbols are read, since placements may refer to symbols
        // in any order.
        TreeCheck(*movie).check_root();
        return {std::move(movie), MovieFault::None, "", ""};
    } catch (const Malformed& fault) {
        return {nullptr, MovieFault::Malformed, fault.where, fault.what()};
    } catch (const std::exception& e) {  // memory running out on the way
        return {nullptr, MovieFault::Malformed, "", e.what()};
    }
}

MovieReadResult read_movie_file(const std::string& folder, const std::string& file_name,
                                const std::string& movie_name) {
    FolderFile file = resolve_in_folder(folder, file_name);
    if (!file)
        return {nullptr, file.missing ? MovieFault::Missing : MovieFault::Unreadable, file_name, file.refusal};
    std::ifstream in(file.path, std::ios::binary);
    if (!in) return {nullptr, MovieFault::Unreadable, file_name, "cannot be opened"};
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    // tellg gives -1 when the stream has failed. The size is tested here and against the limit
    // before the buffer is allocated.
    if (size < 0) return {nullptr, MovieFault::Unreadable, file_name, "has no size"};
    if (size > max_movie_file_bytes) return {nullptr, MovieFault::Malformed, file_name, "is too large for a movie"};
    in.seekg(0);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), size)) return {nullptr, MovieFault::Unreadable, file_name, "cannot be read"};
    MovieReadResult result = parse_movie(text, movie_name);
    // Puts the file name in front of any location parse_movie found, so that the message leads
    // from the file down to the item.
    if (!result) result.where = result.where.empty() ? file_name : file_name + ", " + result.where;
    return result;
}

// [SECTION] Writing: defaults are left out to keep files small.

namespace {

// Writes only what differs from base into j, which may already hold other keys. Equal scales share
// one "scale" key, which overrides both axes on reading: over a base of 1 and 2, a transform of 2
// and 2 is written as scale 2.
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
    // Indexed by the value of ArtKind, so the order must follow the enum, and the words must be
    // those art_kind accepts.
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
        // Written even when it is 1, but only with a visible stroke; without one the reader falls
        // back to 0.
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
        // Centre is left out because read_art takes it as the fallback.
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
            // The span is always written in full, although the reader has fallbacks for both ends.
            json pj = {{"symbol", p.symbol}, {"from", p.first_frame}, {"to", p.last_frame}};
            if (!p.name.empty()) pj["name"] = p.name;
            if (p.depth) pj["depth"] = p.depth;
            pj = write_transform(p.transform, Transform{}, pj);
            if (!p.keyframes.empty()) {
                json keys = json::array();
                // Follows the last key written, so each key holds only its changes. If x goes from
                // 0 to 50 and stays there, the first key has x and the second leaves it out.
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
        // Indexed by the value of VideoSkin; the words must match those in video_skin.
        static const char* skins[] = {"overlay", "bar", "full", "picture"};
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
    json j = {{"format", movie_format_version}, {"width", movie.width}, {"height", movie.height}, {"frame_rate", movie.frame_rate}};
    json symbols = json::array();
    for (const auto& [id, symbol] : movie.symbols) {
        json s = write_symbol(symbol);
        // The map key is the id that lookups use, so it is what gets written, whatever the
        // symbol's own id field holds.
        s["id"] = id;
        symbols.push_back(s);
    }
    j["symbols"] = symbols;
    j["root"] = write_symbol(movie.root);
    // Without an indent argument dump writes everything on one line. It throws if a string is not
    // valid UTF-8, and nothing here catches that.
    return j.dump();
}

}  // namespace abc
