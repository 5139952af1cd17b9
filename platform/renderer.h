// Draws the stage with cairo and pango into an image: the same renderer serves the window and
// headless screenshots. Static art is rasterized once per scale and reused.
#pragma once

#include <memory>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace abc {

class Stage;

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
    // Pieces of art rasterized so far and kept for reuse.
    std::size_t cached_pieces() const;

private:
    struct Cache;
    std::unique_ptr<Cache> cache_;
};

}  // namespace abc
