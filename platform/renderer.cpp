#include "renderer.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "instance.h"
#include "stage.h"
#include "video.h"

namespace abc {

namespace {

constexpr const char* emoji_family = "Noto Color Emoji";
constexpr Color paper{0xff, 0xff, 0xff, 0xff};
constexpr Color player_dark{0x1e, 0x24, 0x2e, 0xff};
constexpr Color player_light{0xf2, 0xf4, 0xf7, 0xe6};

// The raster cache keeps the rasters of what the last frame showed. Past this many bytes, art
// is drawn without a raster: a screen of large scaled-up art keeps its memory bounded, and what
// has a raster keeps it rather than being pushed out and made again every frame.
constexpr std::size_t max_raster_bytes = 96u << 20;
constexpr double max_raster_pixels = 2048.0 * 2048.0;
// A plain shape (a rectangle or an ellipse) larger than this is filled anew each frame: filling
// it costs no more than copying its raster would, and the raster would only take memory.
constexpr double max_plain_shape_raster_pixels = 256.0 * 256.0;
// Antialiasing reaches one pixel past a shape's edge; one more absorbs rounding of the bounds.
constexpr int raster_margin = 2;
// How far past its bounds, as a share of their size, a faded instance's group reaches.
constexpr double group_overhang = 0.15;
// Beyond this many device pixels from the target's origin cairo's fixed-point coordinates
// overflow and some of its shapes take unbounded time; nothing so far or so large shows in a
// window anyway, so such art is not drawn.
constexpr double max_device_coordinate = 1 << 20;
constexpr double max_device_font_size = 8192;
// Scales are compared after rounding to this many steps per unit, so that the float noise of
// multiplying nested matrices does not make one scale look like two.
constexpr double scale_steps = 4096;

struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;
using PangoContextPtr = std::unique_ptr<PangoContext, GObjectUnref>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;
using CairoPtr = std::unique_ptr<cairo_t, CairoDestroy>;

void set_source(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

bool is_text(const Art& art) { return art.kind == ArtKind::Text || art.kind == ArtKind::Glyph; }

void rect_path(cairo_t* cr, const Box& box, double corner_radius) {
    double r = std::clamp(corner_radius, 0.0, std::min(box.width, box.height) / 2);
    if (r <= 0) {
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        return;
    }
    double left = box.x, top = box.y, right = box.x + box.width, bottom = box.y + box.height;
    cairo_new_sub_path(cr);
    cairo_arc(cr, right - r, top + r, r, -M_PI / 2, 0);
    cairo_arc(cr, right - r, bottom - r, r, 0, M_PI / 2);
    cairo_arc(cr, left + r, bottom - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, left + r, top + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse_path(cairo_t* cr, const Box& box) {
    if (box.empty()) return;
    cairo_save(cr);
    cairo_translate(cr, box.x + box.width / 2, box.y + box.height / 2);
    cairo_scale(cr, box.width / 2, box.height / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);  // the path stays; the stroke below is not squashed with it
}

void polyline_path(cairo_t* cr, const std::vector<Point>& points, bool closed) {
    if (points.empty()) return;
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    // A single point still shows as a dot under round caps.
    if (points.size() == 1) cairo_line_to(cr, points[0].x, points[0].y);
    if (closed) cairo_close_path(cr);
}

// Fills and strokes the path built on cr, then clears it.
void fill_and_stroke(cairo_t* cr, const Art& art) {
    if (art.fill.visible()) {
        set_source(cr, art.fill);
        cairo_fill_preserve(cr);
    }
    if (art.stroke.visible() && art.line_width > 0) {
        set_source(cr, art.stroke);
        cairo_set_line_width(cr, art.line_width);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

// A text or glyph laid out: the layout, where its top left lies and the box its ink covers, both
// in the art's coordinates.
struct LaidOutText {
    LayoutPtr layout;
    Point origin;
    Box ink;
};

// Draws single art items straight onto a cairo context.
class ArtPainter {
public:
    ArtPainter() : pango_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        // Unhinted metrics keep line breaks and widths the same at every scale, so art laid out
        // for the window wraps as it does in a screenshot.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(pango_.get(), options);
        cairo_font_options_destroy(options);
    }

    // Lays out a text or glyph once for every scale. The context keeps its identity matrix and
    // is never brought to a cairo context's: at a new matrix pango matches its fonts anew and
    // leaves fontconfig patterns behind that nothing frees, so a text whose scale changes every
    // frame (a tween) would lose memory on each. Metrics are unhinted, so the layout is the same
    // at any scale, and cairo draws the glyphs at the scale of the surface it draws on.
    LaidOutText lay_out(const Art& art) {
        LayoutPtr layout(pango_layout_new(pango_.get()));
        bool glyph = art.kind == ArtKind::Glyph;

        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, glyph ? emoji_family : art.font.c_str());
        pango_font_description_set_absolute_size(font, art.size * PANGO_SCALE);
        pango_font_description_set_weight(font, art.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);

        if (!glyph && art.box.width > 0) {
            pango_layout_set_width(layout.get(), static_cast<int>(art.box.width * PANGO_SCALE));
            // Lines break between words only: a word too long for its box runs over rather than
            // being cut and hyphenated.
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
            pango_layout_set_alignment(layout.get(), art.align == TextAlign::Left     ? PANGO_ALIGN_LEFT
                                                     : art.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                                     : PANGO_ALIGN_CENTER);
        }
        pango_layout_set_text(layout.get(), art.text.c_str(), -1);

        PangoRectangle ink_units, logical_units;
        pango_layout_get_extents(layout.get(), &ink_units, &logical_units);
        auto to_box = [](const PangoRectangle& r) {
            return Box{double(r.x) / PANGO_SCALE, double(r.y) / PANGO_SCALE, double(r.width) / PANGO_SCALE,
                       double(r.height) / PANGO_SCALE};
        };
        Box ink = to_box(ink_units), logical = to_box(logical_units);
        // Text lines up by its lines, so that a row of words shares one baseline; a glyph is a
        // picture and centres by what it shows.
        const Box& centred = glyph ? ink : logical;
        double x = glyph ? art.box.x + (art.box.width - centred.width) / 2 - centred.x : art.box.x;
        double y = art.box.y + (art.box.height - centred.height) / 2 - centred.y;
        return {std::move(layout), {x, y}, {ink.x + x, ink.y + y, ink.width, ink.height}};
    }

    // Draws one item; a text or glyph uses `text` when given, or is laid out here.
    void draw(cairo_t* cr, const Art& art, const LaidOutText* text = nullptr) {
        switch (art.kind) {
            case ArtKind::Rect:
                rect_path(cr, art.box, art.corner_radius);
                fill_and_stroke(cr, art);
                return;
            case ArtKind::Ellipse:
                ellipse_path(cr, art.box);
                fill_and_stroke(cr, art);
                return;
            case ArtKind::Path:
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                polyline_path(cr, art.points, art.closed);
                fill_and_stroke(cr, art);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
                return;
            case ArtKind::Text:
            case ArtKind::Glyph: {
                std::optional<LaidOutText> own;
                if (!text) text = &own.emplace(lay_out(art));
                draw_text(cr, art, *text);
                return;
            }
        }
    }

private:
    static void draw_text(cairo_t* cr, const Art& art, const LaidOutText& text) {
        if (art.kind == ArtKind::Glyph) {
            // Colour emoji bring their own colours; the source only lends its alpha, and the
            // colour to glyphs the emoji font lacks.
            set_source(cr, art.fill.visible() ? art.fill : Color{0, 0, 0, 0xff});
            cairo_move_to(cr, text.origin.x, text.origin.y);
            pango_cairo_show_layout(cr, text.layout.get());
            return;
        }
        if (art.fill.visible()) {
            set_source(cr, art.fill);
            cairo_move_to(cr, text.origin.x, text.origin.y);
            pango_cairo_show_layout(cr, text.layout.get());
        }
        if (art.stroke.visible() && art.line_width > 0) {
            cairo_move_to(cr, text.origin.x, text.origin.y);
            pango_cairo_layout_path(cr, text.layout.get());
            set_source(cr, art.stroke);
            cairo_set_line_width(cr, art.line_width);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        }
    }

    PangoContextPtr pango_;
};

std::size_t raster_bytes(double width, double height) { return std::size_t(width) * std::size_t(height) * 4; }

// One art item at one scale: the key is the item's address and the scale, both rounded.
struct RasterKey {
    const Art* art = nullptr;
    std::int64_t scale_x = 0;
    std::int64_t scale_y = 0;
    bool operator==(const RasterKey&) const = default;
};

std::uint64_t hash_of(const RasterKey& key) {
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(key.art);
    h ^= std::uint64_t(key.scale_x) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= std::uint64_t(key.scale_y) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    // Mixed through, so that the low bits (where a key lies in the index) and the high ones
    // (its tag there) both depend on every bit of the key.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

// An art item drawn on a recent frame at one scale: with its raster, or without one while it
// is drawn directly. An item is rasterized when it shows again at the same scale on the next
// frame: one whose scale changes every frame (a tween) would otherwise be rasterized every
// frame for nothing.
struct Raster {
    RasterKey key;
    // The movie that holds the item. Its art never changes, but an address freed with it and
    // reused by another movie's item must not bring back the old picture.
    std::weak_ptr<const Movie> movie;
    SurfacePtr image;
    // The image's top left in device pixels from the item's origin.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::uint64_t drawn_on_frame = 0;
    std::size_t bytes() const { return image ? raster_bytes(width, height) : 0; }
};

bool same_owner(const std::weak_ptr<const Movie>& a, const MoviePtr& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// Where each raster lies in a list of them, by key: an open-addressed table of positions, each
// with a few bits of its key's hash. A frame looks up every item it draws, and a flat table of
// small slots touches far less memory per look-up than a node per raster would.
class RasterIndex {
public:
    static constexpr std::size_t npos = std::size_t(-1);

    std::size_t find(const std::vector<Raster>& rasters, const RasterKey& key) const {
        if (slots_.empty()) return npos;
        const std::uint64_t hash = hash_of(key);
        for (std::size_t at = std::size_t(hash) & mask();; at = (at + 1) & mask()) {
            const Slot& slot = slots_[at];
            if (slot.position == 0) return npos;
            if (slot.tag == tag_of(hash) && rasters[slot.position - 1].key == key) return slot.position - 1;
        }
    }

    // Adds the raster at `position`, whose key the index does not hold yet.
    void add(const std::vector<Raster>& rasters, std::size_t position) {
        if ((count_ + 1) * 2 > slots_.size()) return rebuild(rasters);
        place(hash_of(rasters[position].key), position);
    }

    // Indexes the list anew, as after rasters were taken out of it.
    void rebuild(const std::vector<Raster>& rasters) {
        std::size_t size = 64;
        while (size < rasters.size() * 2 + 2) size *= 2;
        slots_.assign(size, Slot{});
        count_ = 0;
        for (std::size_t i = 0; i < rasters.size(); ++i) place(hash_of(rasters[i].key), i);
    }

    void clear() {
        slots_.clear();
        count_ = 0;
    }

private:
    struct Slot {
        std::uint32_t position = 0;  // in the list, plus one; 0 for an empty slot
        std::uint32_t tag = 0;       // the high bits of the key's hash
    };
    static std::uint32_t tag_of(std::uint64_t hash) { return std::uint32_t(hash >> 32); }
    std::size_t mask() const { return slots_.size() - 1; }
    void place(std::uint64_t hash, std::size_t position) {
        std::size_t at = std::size_t(hash) & mask();
        while (slots_[at].position != 0) at = (at + 1) & mask();
        slots_[at] = Slot{std::uint32_t(position + 1), tag_of(hash)};
        ++count_;
    }

    std::vector<Slot> slots_;  // a power of two in size, at most half full
    std::size_t count_ = 0;
};

Matrix matrix_of(const cairo_matrix_t& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }

bool within_device(double v) { return std::abs(v) <= max_device_coordinate; }  // false for NaN

bool within_device(const Box& box) {
    return within_device(box.x) && within_device(box.y) && within_device(box.x + box.width) &&
           within_device(box.y + box.height);
}

// Whether an item lies within the range that drawing handles; what lies outside would not show.
bool drawable(const Art& art, const cairo_matrix_t& m) {
    if (!within_device(matrix_of(m).apply(art.bounds()))) return false;
    if (!is_text(art)) return true;
    double largest_scale = std::max(std::abs(m.xx) + std::abs(m.xy), std::abs(m.yx) + std::abs(m.yy));
    return art.size * largest_scale <= max_device_font_size;
}

// Whether a device matrix keeps axes apart: a raster can then be copied instead of drawn.
bool axis_aligned(const cairo_matrix_t& m) { return m.xy == 0 && m.yx == 0 && m.xx != 0 && m.yy != 0; }

std::int64_t scale_key(double scale) { return std::llround(scale * scale_steps); }

// The empty player: what a player shows without a playback.
void draw_empty_player(cairo_t* cr, const VideoSpec& player) {
    Box box = video_player_box(player);
    set_source(cr, player_dark);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_fill(cr);
    double side = std::min(player.width, player.height) * 0.3;
    double cx = player.width / 2, cy = player.height / 2;
    // An equilateral play triangle, centred on its own centre of area.
    double half_height = side / 2, depth = side * std::sqrt(3.0) / 2;
    cairo_move_to(cr, cx - depth / 3, cy - half_height);
    cairo_line_to(cr, cx + 2 * depth / 3, cy);
    cairo_line_to(cr, cx - depth / 3, cy + half_height);
    cairo_close_path(cr);
    set_source(cr, player_light);
    cairo_fill(cr);
}

void draw_lines(cairo_t* cr, const DrawingLayer& drawing) {
    if (drawing.empty()) return;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const DrawingLayer::Line& line : drawing.lines()) {
        if (line.points.empty() || !line.color.visible()) continue;
        polyline_path(cr, line.points, false);
        set_source(cr, line.color);
        cairo_set_line_width(cr, line.width);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

}  // namespace

TextMeasure measure_text(const Art& art) {
    TextMeasure measure;
    if (art.kind != ArtKind::Text && art.kind != ArtKind::Glyph) return measure;
    ArtPainter painter;
    LaidOutText laid_out = painter.lay_out(art);
    PangoLayout* layout = laid_out.layout.get();
    measure.lines = pango_layout_get_line_count(layout);
    measure.unknown_glyphs = pango_layout_get_unknown_glyphs_count(layout);
    const char* text = pango_layout_get_text(layout);
    for (int i = 1; i < measure.lines; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
        unsigned char before = line && line->start_index > 0 ? static_cast<unsigned char>(text[line->start_index - 1]) : ' ';
        if (!std::isspace(before)) measure.word_broken = true;
    }
    PangoRectangle logical;
    for (int i = 0; i < measure.lines; ++i) {
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, i), nullptr, &logical);
        measure.width = std::max(measure.width, double(logical.width) / PANGO_SCALE);
    }
    pango_layout_set_width(layout, -1);
    pango_layout_get_extents(layout, nullptr, &logical);
    measure.natural_width = double(logical.width) / PANGO_SCALE;
    int natural_lines = std::max(1, pango_layout_get_line_count(layout));
    measure.line_height = double(logical.height) / PANGO_SCALE / natural_lines;
    return measure;
}

struct Renderer::Cache {
    ArtPainter painter;
    double device_scale = 0;
    // The items drawn on the last frame and on this one, in the order they first showed.
    std::vector<Raster> rasters;
    RasterIndex index;
    // Where the next item drawn most likely lies in the list: a frame draws its items in the
    // order the last one did, and the list keeps that order.
    std::size_t next = 0;
    std::size_t bytes = 0;    // of the rasters' images
    std::uint64_t frame = 0;  // frames rendered so far

    void clear() {
        rasters.clear();
        index.clear();
        next = 0;
        bytes = 0;
    }

    // Items that this frame did not show are let go, with their rasters: the cache holds what
    // is on the screen, not everything ever drawn.
    void end_frame() {
        auto gone = std::remove_if(rasters.begin(), rasters.end(), [this](const Raster& raster) {
            if (raster.drawn_on_frame == frame) return false;
            bytes -= raster.bytes();
            return true;
        });
        if (gone != rasters.end()) {
            rasters.erase(gone, rasters.end());
            index.rebuild(rasters);
        }
        next = 0;
        ++frame;
    }

    // The entry of an item at a scale. A new entry (for an item not drawn on the last frame or
    // this one, or an entry left by another movie's item at the same address) counts as drawn
    // on this frame.
    Raster& entry_for(const RasterKey& key, const MoviePtr& movie) {
        std::size_t at = next < rasters.size() && rasters[next].key == key ? next : index.find(rasters, key);
        if (at == RasterIndex::npos) {
            rasters.push_back(Raster{key, movie, nullptr, 0, 0, 0, 0, frame});
            index.add(rasters, rasters.size() - 1);
            return rasters.back();
        }
        next = at + 1;
        Raster& raster = rasters[at];
        if (!same_owner(raster.movie, movie)) {
            bytes -= raster.bytes();
            raster = Raster{key, movie, nullptr, 0, 0, 0, 0, frame};
        }
        return raster;
    }

    // Rasterizes an item at the scale of cr's matrix; nothing when it shows nothing, would be
    // too large, or would take the cache past its bytes.
    void rasterize(Raster& raster, const Art& art, const cairo_matrix_t& m) {
        std::optional<LaidOutText> text;
        Box region = art.bounds();
        if (is_text(art)) {
            text.emplace(painter.lay_out(art));
            region = text->ink;
            if (art.kind == ArtKind::Text && art.stroke.visible() && art.line_width > 0) {
                double half = art.line_width / 2;
                region = {region.x - half, region.y - half, region.width + art.line_width,
                          region.height + art.line_width};
            }
        }
        if (region.empty()) return;
        double x0 = m.xx * region.x, x1 = m.xx * (region.x + region.width);
        double y0 = m.yy * region.y, y1 = m.yy * (region.y + region.height);
        if (!within_device(x0) || !within_device(x1) || !within_device(y0) || !within_device(y1)) return;
        int left = int(std::floor(std::min(x0, x1))) - raster_margin;
        int top = int(std::floor(std::min(y0, y1))) - raster_margin;
        double width = std::ceil(std::max(x0, x1)) + raster_margin - left;
        double height = std::ceil(std::max(y0, y1)) + raster_margin - top;
        const bool plain = art.kind == ArtKind::Rect || art.kind == ArtKind::Ellipse;
        if (width * height > (plain ? max_plain_shape_raster_pixels : max_raster_pixels) ||
            bytes + raster_bytes(width, height) > max_raster_bytes)
            return;

        SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height)));
        if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return;
        {
            CairoPtr raster_cr(cairo_create(image.get()));
            cairo_translate(raster_cr.get(), -left, -top);
            cairo_scale(raster_cr.get(), m.xx, m.yy);
            painter.draw(raster_cr.get(), art, text ? &*text : nullptr);
        }
        cairo_surface_flush(image.get());

        raster.image = std::move(image);
        raster.left = left;
        raster.top = top;
        raster.width = int(width);
        raster.height = int(height);
        bytes += raster.bytes();
    }

    void draw_art(cairo_t* cr, const Art& art, const MoviePtr& movie) {
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        if (!drawable(art, m)) return;
        if (!axis_aligned(m)) {
            painter.draw(cr, art);
            return;
        }
        Raster& raster = entry_for(RasterKey{&art, scale_key(m.xx), scale_key(m.yy)}, movie);
        const bool shown_last_frame = raster.drawn_on_frame + 1 == frame;
        raster.drawn_on_frame = frame;
        if (!raster.image && shown_last_frame) rasterize(raster, art, m);
        if (!raster.image) {
            painter.draw(cr, art);
            return;
        }
        // Copied at whole pixels: a raster placed between pixels would be resampled and blur.
        double x = std::round(m.x0) + raster.left, y = std::round(m.y0) + raster.top;
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, raster.image.get(), x, y);
        cairo_rectangle(cr, x, y, raster.width, raster.height);
        cairo_fill(cr);
        cairo_restore(cr);
    }

    void draw_instance(cairo_t* cr, const Instance& instance) {
        if (!instance.visible()) return;
        const Transform& transform = instance.transform();
        if (transform.alpha <= 0) return;
        // A matrix that squashes everything flat shows nothing and would put cr in an error
        // state that blanks the rest of the frame.
        Matrix m = transform.matrix();
        cairo_matrix_t outer;
        cairo_get_matrix(cr, &outer);
        Matrix placed = matrix_of(outer) * m;
        double determinant = placed.a * placed.d - placed.b * placed.c;
        if (!std::isnormal(determinant) || !within_device(placed.tx) || !within_device(placed.ty) ||
            !std::isfinite(placed.a + placed.b + placed.c + placed.d))
            return;
        cairo_save(cr);
        cairo_matrix_t local{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_transform(cr, &local);

        bool group = transform.alpha < 1;
        if (group) {
            // A group as large as the stage would cost a full-stage blend per faded instance:
            // keep it to what the instance covers. Bounds count text and glyphs by their boxes,
            // and ink may reach past them (an emoji is wider than its size): hence the overhang.
            Box bounds = instance.local_bounds();
            if (bounds.empty()) {
                cairo_restore(cr);
                return;
            }
            double overhang_x = bounds.width * group_overhang, overhang_y = bounds.height * group_overhang;
            bounds = {bounds.x - overhang_x, bounds.y - overhang_y, bounds.width + 2 * overhang_x,
                      bounds.height + 2 * overhang_y};
            cairo_matrix_t now;
            cairo_get_matrix(cr, &now);
            Box device = matrix_of(now).apply(bounds);
            cairo_identity_matrix(cr);
            auto clamped = [](double v) { return std::clamp(v, -max_device_coordinate, max_device_coordinate); };
            double left = clamped(std::floor(device.x) - raster_margin);
            double top = clamped(std::floor(device.y) - raster_margin);
            cairo_rectangle(cr, left, top, clamped(std::ceil(device.x + device.width) + raster_margin) - left,
                            clamped(std::ceil(device.y + device.height) + raster_margin) - top);
            cairo_clip(cr);
            cairo_set_matrix(cr, &now);
            cairo_push_group(cr);
        }

        draw_lines(cr, instance.drawing());
        if (instance.kind() != InstanceKind::Loader) {
            int frame = instance.current_frame();
            for (const Art& art : instance.art())
                if (art.shown_on(frame)) draw_art(cr, art, instance.shared_movie());
        }
        if (instance.kind() == InstanceKind::Video) {
            if (VideoPlayback* video = instance.video()) {
                cairo_save(cr);
                video->draw(cr);
                cairo_restore(cr);
            } else {
                draw_empty_player(cr, instance.symbol().video);
            }
        }
        for (const auto& child : instance.children()) draw_instance(cr, *child);

        if (group) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, transform.alpha);
        }
        cairo_restore(cr);
    }
};

// Pango keeps what fontconfig matches for each font it is asked for (a family, size and weight;
// laid out once for every scale, see lay_out) in its font map for the life of the process, and
// holds it in ways LeakSanitizer cannot follow; fontconfig keeps its configuration. Neither can
// be named by function: fontconfig is built without frame pointers, so the stacks that
// LeakSanitizer records of its blocks end inside it. LeakSanitizer asks for this function when
// it is present. That no text makes fonts be matched again at each new scale is tested apart.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

Renderer::Renderer() : cache_(std::make_unique<Cache>()) {}
Renderer::~Renderer() = default;

void Renderer::render(const Stage& stage, cairo_surface_t* target, double scale, double offset_x,
                      double offset_y) {
    // Rasters made for another window size would all be the wrong size now.
    if (scale != cache_->device_scale) {
        cache_->clear();
        cache_->device_scale = scale;
    }
    CairoPtr owner(cairo_create(target));
    cairo_t* cr = owner.get();
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) return;

    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    set_source(cr, letterbox_color);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    if (scale <= 0) return;

    cairo_translate(cr, offset_x, offset_y);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, stage.width(), stage.height());
    cairo_clip(cr);
    set_source(cr, paper);
    cairo_paint(cr);
    if (stage.root()) cache_->draw_instance(cr, *stage.root());
    cache_->end_frame();
}

bool Renderer::write_png(const Stage& stage, const std::string& path, double scale) {
    double width = std::ceil(stage.width() * scale), height = std::ceil(stage.height() * scale);
    if (!(scale > 0) || width * height > max_raster_pixels * 16) return false;
    SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height)));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return false;
    render(stage, image.get(), scale, 0, 0);
    return cairo_surface_write_to_png(image.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::size_t Renderer::cached_images() const {
    return std::size_t(std::count_if(cache_->rasters.begin(), cache_->rasters.end(),
                                     [](const Raster& raster) { return raster.image != nullptr; }));
}

}  // namespace abc
