// Draws the stage with cairo and pango into an image: the same renderer serves the window and
// headless screenshots. Static art is rasterized once per scale and reused.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "art.h"
#include "geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace abc {

class Stage;

// What the target shows around the stage when the window's shape differs from the stage's.
inline constexpr Color letterbox_color{0x2b, 0x34, 0x42, 0xff};

// How a text or glyph lays out when drawn: the same layout the renderer draws with, so what it
// says holds on screen at every scale.
struct TextMeasure {
    int lines = 0;             // lines as drawn in the art's box (a glyph: its lines of text)
    bool word_broken = false;  // a line break falls inside a word: the box is too narrow for it
    double width = 0;          // the widest line as drawn in the box, in stage pixels
    double natural_width = 0;  // the text on lines of its own, with no box to wrap it
    double line_height = 0;    // the height of one line
    int unknown_glyphs = 0;    // characters that no font on the machine draws (shown as boxes)
};
TextMeasure measure_text(const Art& art);

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the whole stage into `target` (CAIRO_FORMAT_ARGB32 or RGB24), scaled by `scale` and
    // moved by (offset_x, offset_y) in target pixels; what lies outside the stage is letterbox.
    void render(const Stage& stage, cairo_surface_t* target, double scale, double offset_x, double offset_y);
    // Renders the stage at its own size (times scale) into a PNG file.
    bool write_png(const Stage& stage, const std::string& path, double scale = 1.0);
    // Art items rasterized so far and kept for reuse.
    std::size_t cached_images() const;

private:
    struct Cache;
    std::unique_ptr<Cache> cache_;
};

}  // namespace abc
