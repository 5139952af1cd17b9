// Text drawn at a scale that changes every frame (a tween) must not make fontconfig match its
// fonts anew each frame: pango leaves the patterns of each such match behind, unfreed. The
// calls that pango makes into fontconfig are counted here by wrapping two of its functions,
// which then go on to the real ones.
#include <cairo.h>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <atomic>

#include "platform/renderer.h"
#include "platform/stage.h"
#include "tests/support/test_movies.h"

namespace {
std::atomic<int> font_matches{0};
}  // namespace

// A font set's match runs on a thread of pango's; a new pattern to match is completed first.
extern "C" FcPattern* FcFontSetMatch(FcConfig* config, FcFontSet** sets, int count, FcPattern* pattern,
                                     FcResult* result) {
    using Real = FcPattern* (*)(FcConfig*, FcFontSet**, int, FcPattern*, FcResult*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "FcFontSetMatch"));
    ++font_matches;
    return real(config, sets, count, pattern, result);
}

extern "C" void FcDefaultSubstitute(FcPattern* pattern) {
    using Real = void (*)(FcPattern*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "FcDefaultSubstitute"));
    ++font_matches;
    real(pattern);
}

namespace abc {
namespace {

Art words(ArtKind kind, const std::string& text, double size) {
    Art art;
    art.kind = kind;
    art.box = {0, 0, 160, 60};
    art.text = text;
    art.size = size;
    art.fill = {20, 20, 30, 255};
    return art;
}

TEST(FontMatching, TextWhoseScaleChangesEveryFrameMatchesItsFontsOnce) {
    test::TestApp app;
    Movie movie;
    movie.width = 400;
    movie.height = 300;
    movie.root = test::clip("root", 1);
    Symbol pulse = test::clip("pulse", 48);
    test::add_symbol(movie, test::clip("label", 1, "",
                                       {words(ArtKind::Text, "apple", 32), words(ArtKind::Glyph, "\xF0\x9F\x8D\x8E", 40)}));
    Placement grows = test::place("label", "label", 1, 48, 20, 20);
    Transform large;
    large.x = large.y = 20;
    large.scale_x = large.scale_y = 2.5;
    grows.keyframes = {{1, grows.transform}, {48, large}};
    pulse.placements = {grows};
    test::add_symbol(movie, pulse);
    movie.root.placements = {test::place("pulse", "pulse", 1, 1)};
    Stage& stage = app.start(movie).stage();

    Renderer renderer;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 300);
    int after_first_frames = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        renderer.render(stage, image, 1, 0, 0);
        stage.tick();
        if (frame == 2) after_first_frames = font_matches;
    }
    cairo_surface_destroy(image);
    EXPECT_GT(after_first_frames, 0) << "the first frames match the fonts";
    EXPECT_EQ(font_matches, after_first_frames) << "fonts matched again at later scales";
    EXPECT_EQ(renderer.cached_images(), 0u) << "every frame drew the text without a raster";
}

}  // namespace
}  // namespace abc
