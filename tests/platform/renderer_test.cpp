// The renderer draws the display tree: art primitives, transforms, alpha, stacking, drawing
// layers, button looks, video players and letterbox; static art is rasterized and reused.
#include "platform/renderer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/stage.h"
#include "tests/support/test_movies.h"

namespace abc {
namespace {

using test::add_symbol;
using test::box_art;
using test::clip;
using test::place;

constexpr Color red{220, 40, 40, 255};
constexpr Color green{30, 160, 60, 255};
constexpr Color blue{40, 80, 220, 255};
constexpr Color white{255, 255, 255, 255};
constexpr Color ink{20, 20, 30, 255};

// The deleter has no state, so Image's unique_ptr needs no deleter argument. It drops one cairo
// reference, so the surface goes with its Image unless someone else holds a reference too.
struct SurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

// A rendered image with pixel access.
class Image {
public:
    // Cairo starts an image surface as transparent black, so the white that tests read for empty
    // paper must have been painted by the renderer.
    Image(int width, int height)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}
    // Takes over the caller's reference, which the caller must not destroy as well. Cairo reports
    // a failed load through an error surface rather than null, so whoever adopts one checks its
    // status before reading pixels.
    explicit Image(cairo_surface_t* adopted) : surface_(adopted) {}
    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }

    // Every pixel the renderer leaves is opaque, so premultiplication changes nothing here.
    Color at(int x, int y) const {
        // Cairo may hold drawing back, so it has to be flushed before its memory is read directly.
        cairo_surface_flush(surface_.get());
        // The stride counts bytes and may exceed four times the width, so the row is found in
        // bytes and only then viewed as 32-bit pixels.
        const unsigned char* row =
            cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
        // ARGB32 is a native-endian 32-bit word with alpha in the top byte, so shifts find the
        // channels on either byte order. Neither coordinate is checked here: callers must stay
        // inside the image.
        std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), std::uint8_t(p >> 24)};
    }

    // Counts the pixels of a half-open area: a box at x 40 with width 120 covers columns 40 to
    // 159. The area is clamped to the image, so a box reaching past the edge is fine, and
    // fractional bounds are cut towards zero.
    template <class Predicate>
    int count(Box area, Predicate predicate) const {
        int n = 0;
        for (int y = std::max(0, int(area.y)); y < std::min(height(), int(area.y + area.height)); ++y)
            for (int x = std::max(0, int(area.x)); x < std::min(width(), int(area.x + area.width)); ++x)
                if (predicate(at(x, y))) ++n;
        return n;
    }
    template <class Predicate>
    int count(Predicate predicate) const {
        return count(Box{0, 0, double(width()), double(height())}, predicate);
    }

    // The largest difference of any channel of any pixel.
    int difference(const Image& other) const {
        // Alpha is not compared. The other image is read at this one's coordinates, so it must be
        // at least as large.
        int most = 0;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) {
                Color a = at(x, y), b = other.at(x, y);
                most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        return most;
    }

private:
    std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface_;
};

// Compares channel by channel and ignores alpha. A tolerance of 0 asks for the exact colour;
// larger ones allow for antialiasing and rounding.
bool near(Color a, Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
// Of the colours above only ink passes. An antialiased ink pixel on white must be about 65%
// covered: blue runs from 255 down to 30, and falls below 110 once 145/225 of the way is gone.
// Counts of dark pixels therefore leave out the soft edges of letters.
bool dark(Color c) { return c.r < 110 && c.g < 110 && c.b < 110; }
// An emoji's colours, as opposed to the grey of antialiased black text.
bool colourful(Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80; }

// Used in failure messages; alpha is left out, as it is in near().
std::string describe(Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// The centre of the pixels a predicate selects.
template <class Predicate>
Point centroid(const Image& image, Predicate predicate) {
    // Sums pixel indices, not pixel centres, so the result lies half a pixel up and left of the
    // true centre, well within the tolerances used with it.
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (predicate(image.at(x, y))) sx += x, sy += y, ++n;
    // With no pixel selected there is nothing to divide by; the point (-1, -1) lies outside the
    // image, so the position checks on it fail.
    return n ? Point{sx / n, sy / n} : Point{-1, -1};
}

// Filled with ink so that dark() and centroid() can find the letters against the white paper.
Art text_art(const std::string& text, Box box, TextAlign align = TextAlign::Center, double size = 32) {
    Art art;
    art.kind = ArtKind::Text;
    art.box = box;
    art.text = text;
    art.size = size;
    art.align = align;
    art.fill = ink;
    return art;
}

// No fill is set: an emoji brings its own colours, which colourful() looks for.
Art glyph_art(const std::string& emoji, Box box, double size) {
    Art art;
    art.kind = ArtKind::Glyph;
    art.box = box;
    art.text = emoji;
    art.size = size;
    return art;
}

// A 200x120 main movie whose root places each given symbol once, in order, at depth = index.
struct Scene {
    Movie movie;
    Scene() {
        movie.width = 200;
        movie.height = 120;
    }
    // Adds the symbol and places it on the root, named after its id unless a name is given. The
    // returned reference lets a test adjust the placement in the same statement. It must not be
    // kept across another add(), because push_back may move the placements.
    Placement& add(Symbol symbol, double x = 0, double y = 0, const std::string& name = "") {
        // The id is copied first, since the symbol is moved away on the next line and the
        // placement still needs it.
        std::string id = symbol.id;
        add_symbol(movie, std::move(symbol));
        movie.root.placements.push_back(
            place(name.empty() ? id : name, id, 1, 1, x, y, int(movie.root.placements.size())));
        return movie.root.placements.back();
    }
};

// GoogleTest builds a new fixture for each test, so each starts with an empty raster cache. Within
// a test the one renderer is shared by all renders, which is what lets repeated calls reach the
// cached path. open() must come before stage() or render().
class RendererTest : public ::testing::Test {
protected:
    Stage& open(const Scene& scene) { return app.start(scene.movie).stage(); }
    Stage& stage() { return app->stage(); }

    // The stage drawn at `scale`, moved by the offset, into an image of the given size (the
    // scaled stage's size when 0).
    Image render(double scale = 1, double offset_x = 0, double offset_y = 0, int width = 0, int height = 0) {
        // Rounded up so that a partly covered last column is kept. At scale 3 the 200x120 stage
        // gives an image of 600x360.
        if (width == 0) width = int(std::ceil(stage().width() * scale));
        if (height == 0) height = int(std::ceil(stage().height() * scale));
        Image image(width, height);
        renderer.render(stage(), image.surface(), scale, offset_x, offset_y);
        return image;
    }

    test::TestApp app;
    Renderer renderer;
};

// [SECTION] Primitives

struct PrimitiveCase {
    // Also becomes the end of the test's name, so it must be unique in the list and hold only
    // characters GoogleTest accepts there.
    const char* name;
    Art art;
    std::vector<std::pair<Point, Color>> expected;  // stage pixels and the colour they show
};

// The defaults mean no outline. A default Color is expected to be transparent:
// TransparentFillLeavesPaper passes one as fill and looks for white.
Art make(ArtKind kind, Box box, Color fill, Color stroke = {}, double line_width = 0) {
    Art art;
    art.kind = kind;
    art.box = box;
    art.fill = fill;
    art.stroke = stroke;
    art.line_width = line_width;
    return art;
}

// The box stays empty because the points carry the geometry. They are in stage pixels here, as the
// shape is placed at the origin.
Art path(std::vector<Point> points, bool closed, Color fill, Color stroke = {}, double line_width = 0) {
    Art art = make(ArtKind::Path, {}, fill, stroke, line_width);
    art.points = std::move(points);
    art.closed = closed;
    return art;
}

Art rounded(Box box, double radius, Color fill) {
    Art art = make(ArtKind::Rect, box, fill);
    art.corner_radius = radius;
    return art;
}

// Sample points sit a few pixels to either side of an edge. The rounded rect has its corner circle
// centred at (50, 50) with radius 30: (22, 22) is about 39 away and stays white, (22, 50) is about
// 28 away and is red. The 6 wide line at y 60 covers 57 to 63, so 66 is white. The 8 wide stroke
// at x 40 covers 36 to 44, so 40 is blue and 34 is white.
std::vector<PrimitiveCase> primitive_cases() {
    return {
        {"Rect", make(ArtKind::Rect, {20, 20, 40, 30}, red), {{{21, 21}, red}, {{58, 48}, red}, {{62, 30}, white}, {{30, 52}, white}}},
        {"RoundedRectCutsCorners", rounded({20, 20, 80, 60}, 30, red), {{{22, 22}, white}, {{60, 50}, red}, {{22, 50}, red}}},
        {"EllipseFillsItsBoxOnly", make(ArtKind::Ellipse, {20, 20, 100, 50}, red), {{{70, 45}, red}, {{22, 22}, white}, {{25, 45}, red}, {{117, 67}, white}}},
        {"ClosedPathFillsInside", path({{20, 20}, {120, 20}, {20, 100}}, true, red), {{{30, 30}, red}, {{100, 80}, white}}},
        {"OpenPathStrokesOnlyItsLine", path({{20, 60}, {180, 60}}, false, {}, blue, 6), {{{100, 60}, blue}, {{100, 66}, white}, {{10, 60}, white}}},
        {"StrokeOverFill", make(ArtKind::Rect, {40, 30, 80, 60}, red, blue, 8), {{{40, 60}, blue}, {{80, 60}, red}, {{34, 60}, white}}},
        {"TransparentFillLeavesPaper", make(ArtKind::Rect, {20, 20, 40, 30}, {}, {}, 0), {{{30, 30}, white}}},
    };
}

// GoogleTest finds this by argument lookup and prints the name in failures; without it, it would
// dump the struct's bytes.
void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

class PrimitiveTest : public RendererTest, public ::testing::WithParamInterface<PrimitiveCase> {};

// The first render draws art directly, the next ones copy its raster: both must agree.
TEST_P(PrimitiveTest, DrawsWhereItsGeometrySays) {
    Scene scene;
    scene.add(clip("shape", 1, "", {GetParam().art}));
    open(scene);
    // The second render is the one that makes the raster, so the third is sure to copy one made
    // earlier.
    for (int round = 1; round <= 3; ++round) {
        Image image = render();
        for (const auto& [point, colour] : GetParam().expected) {
            Color seen = image.at(int(point.x), int(point.y));
            EXPECT_TRUE(near(seen, colour, 8)) << "render " << round << " at (" << point.x << "," << point.y
                                               << "): " << describe(seen) << " instead of " << describe(colour);
        }
    }
}

// The lambda puts the case's name into the test's name, giving
// Art/PrimitiveTest.DrawsWhereItsGeometrySays/Rect, so one case can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Art, PrimitiveTest, ::testing::ValuesIn(primitive_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// [SECTION] Transforms, alpha, visibility, stacking

Transform moved(double x, double y, double sx = 1, double sy = 1, double rotation = 0) {
    // Rotation is in degrees, clockwise on screen since y grows downwards. Alpha keeps its
    // default.
    Transform t;
    t.x = x, t.y = y, t.scale_x = sx, t.scale_y = sy, t.rotation = rotation;
    return t;
}

// Accepts edge pixels that are almost fully red: over white, green climbs from 40 towards 255, so
// a pixel passes when it is at least about 86% covered.
bool near_red(Color c) { return near(c, red, 30); }

// The covered box follows from the other fields: the placement's transform comes first, then the
// render's scale, then the offset, which is in target pixels and is not scaled.
struct PlacementCase {
    const char* name;
    Transform transform;
    double scale;  // the render's
    Point offset;
    Box covered;  // in target pixels
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class PlacementTest : public RendererTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, RectLandsWhereTransformAndRenderScalePutIt) {
    const PlacementCase& c = GetParam();
    Scene scene;
    // The square sits at its clip's origin, so the transform alone decides where it lands on the
    // stage.
    scene.add(clip("square", 1, "", {box_art(0, 0, 10, 10, red)})).transform = c.transform;
    open(scene);
    // The fixed 500x300 target has room for the stage at every scale and offset in the list; the
    // largest case reaches (430, 250).
    Image image = render(c.scale, c.offset.x, c.offset.y, 500, 300);
    const Box& b = c.covered;
    // Sample well inside and just outside each edge, away from antialiased rows.
    EXPECT_TRUE(near(image.at(int(b.x + 2), int(b.y + 2)), red)) << describe(image.at(int(b.x + 2), int(b.y + 2)));
    // Each sample leaves two pixels between itself and the edge, inside and outside alike. The
    // last column inside is b.x + width - 1, hence the -3 here and the +2 in the checks beyond the
    // far edges.
    EXPECT_TRUE(near(image.at(int(b.x + b.width - 3), int(b.y + b.height - 3)), red));
    EXPECT_FALSE(near(image.at(int(b.x - 3), int(b.y + 2)), red));
    EXPECT_FALSE(near(image.at(int(b.x + b.width + 2), int(b.y + 2)), red));
    EXPECT_FALSE(near(image.at(int(b.x + 2), int(b.y - 3)), red));
    EXPECT_FALSE(near(image.at(int(b.x + 2), int(b.y + b.height + 2)), red));
    // The point samples look only near the edges; equal counts show that no stray red lies
    // anywhere else in the image.
    EXPECT_EQ(image.count(near_red), image.count(b, near_red)) << "red outside the expected box";
}

// RenderScaleAndOffset: 50 * 2 + 30 = 130 and 20 * 2 + 10 = 50, with a side of 10 * 2 = 20.
// BothScales: 10 * 1.5 + 5 = 20, with a side of 10 * 2 * 1.5 = 30. RotatedClockwise scales before
// it turns: the square becomes 40 wide and 10 high, then its x axis points down and its y axis
// left, so it covers x 90 to 100 and y 20 to 60.
INSTANTIATE_TEST_SUITE_P(
    Transform, PlacementTest,
    ::testing::Values(PlacementCase{"Moved", moved(50, 20), 1, {0, 0}, {50, 20, 10, 10}},
                      PlacementCase{"Scaled", moved(50, 20, 2, 3), 1, {0, 0}, {50, 20, 20, 30}},
                      PlacementCase{"RotatedClockwise", moved(100, 20, 4, 1, 90), 1, {0, 0}, {90, 20, 10, 40}},
                      PlacementCase{"RenderScaleAndOffset", moved(50, 20), 2, {30, 10}, {130, 50, 20, 20}},
                      PlacementCase{"BothScales", moved(10, 10, 2, 2), 1.5, {5, 0}, {20, 15, 30, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each channel is the mean of the two colours. Red over white gives (220 + 255) / 2 = 238 and (40
// + 255) / 2 = 148, rounded; red over blue gives (130, 60, 130). Three rounds check that direct
// drawing and copied rasters blend alike.
TEST_F(RendererTest, HalfAlphaBlendsWithWhatLiesBeneath) {
    Scene scene;
    scene.add(clip("under", 1, "", {box_art(0, 0, 200, 60, blue)}));
    scene.add(clip("faded", 1, "", {box_art(0, 0, 100, 120, red)})).transform.alpha = 0.5;
    open(scene);
    for (int round = 1; round <= 3; ++round) {
        Image image = render();
        EXPECT_TRUE(near(image.at(50, 90), {238, 148, 148, 255}, 3)) << describe(image.at(50, 90));  // over white
        EXPECT_TRUE(near(image.at(50, 30), {130, 60, 130, 255}, 3)) << describe(image.at(50, 30));   // over blue
        // The faded clip ends at x 100, so blue beyond it must be untouched, to the exact value.
        EXPECT_TRUE(near(image.at(150, 30), blue, 0));
    }
}

// A faded clip fades as one picture: where its children overlap, the upper one hides the lower.
TEST_F(RendererTest, AlphaAppliesToTheGroupNotToEachChild) {
    // Red covers x 20 to 80 and blue 50 to 110. Fading each child by itself would let red through
    // the overlap: (238, 148, 148) mixed with half blue is (139, 114, 184), against (148, 168,
    // 238) for blue alone. Only fading the finished group makes the two samples equal.
    Scene scene;
    add_symbol(scene.movie, clip("red_box", 1, "", {box_art(0, 0, 60, 60, red)}));
    add_symbol(scene.movie, clip("blue_box", 1, "", {box_art(0, 0, 60, 60, blue)}));
    Symbol pair = clip("pair");
    pair.placements = {place("a", "red_box", 1, 1, 0, 0, 0), place("b", "blue_box", 1, 1, 30, 0, 1)};
    scene.add(pair, 20, 20).transform.alpha = 0.5;
    open(scene);
    Image image = render();
    Color overlap = image.at(70, 50), blue_alone = image.at(100, 50);
    EXPECT_TRUE(near(overlap, blue_alone, 2)) << describe(overlap) << " vs " << describe(blue_alone);
    EXPECT_TRUE(near(blue_alone, {148, 168, 238, 255}, 3)) << describe(blue_alone);
}

TEST_F(RendererTest, HiddenInstancesAndTheirChildrenDrawNothing) {
    Scene scene;
    add_symbol(scene.movie, clip("red_box", 1, "", {box_art(0, 0, 40, 40, red)}));
    Symbol parent = clip("parent", 1, "", {box_art(0, 0, 10, 10, blue)});
    parent.placements = {place("inner", "red_box", 1, 1, 20, 20)};
    scene.add(parent, 0, 0, "outer");
    scene.add(clip("lone", 1, "", {box_art(0, 0, 40, 40, green)}), 120, 20);
    Stage& s = open(scene);

    // The first picture proves that both boxes do show, so the empty one later can only come from
    // hiding them.
    Image before = render();
    ASSERT_TRUE(near(before.at(30, 30), red));
    ASSERT_TRUE(near(before.at(130, 30), green));
    // Only the parent is hidden; its red child keeps its own flag and must vanish with it.
    s.root()->find("outer")->set_visible(false);
    s.root()->find("lone")->set_visible(false);
    Image after = render();
    EXPECT_EQ(after.count([](Color c) { return !near(c, white, 0); }), 0);
}

// The largest numbers the reader takes, magnified by nesting, and a placement squashed flat:
// what lies far beyond the window is left out, and the rest of the frame still draws.
TEST_F(RendererTest, ArtAsLargeAsTheReaderTakesDrawsQuicklyAndSpoilsNothing) {
    Scene scene;
    Art huge_round = rounded({-100000, -100000, 100000, 100000}, 100000, blue);
    huge_round.stroke = ink;
    huge_round.line_width = 1000;
    Art huge_text = text_art("Aa", {-100000, 0, 100000, 2000}, TextAlign::Center, 2000);
    Art huge_glyph = glyph_art("🐔", {0, 0, 100000, 100000}, 2000);
    add_symbol(scene.movie, clip("huge", 1, "", {huge_round, huge_text, huge_glyph}));
    // Each level scales by 100: the innermost art lies 10^14 times larger than the stage.
    for (int level = 0; level < 6; ++level) {
        Symbol outer = clip("magnified_" + std::to_string(level));
        outer.placements = {place("", level == 0 ? "huge" : "magnified_" + std::to_string(level - 1), 1, 1, 100000)};
        outer.placements[0].transform.scale_x = outer.placements[0].transform.scale_y = 100;
        add_symbol(scene.movie, outer);
    }
    scene.add(clip("magnified_5"), 0, 0, "magnified");
    // A zero scale makes a matrix without an inverse. Given to cairo as it is, that would put the
    // context into an error state in which later drawing is ignored, and the red box added next
    // would be missing.
    scene.add(clip("flat", 1, "", {box_art(0, 0, 40, 40, green)}), 0, 0).transform.scale_x = 0;
    scene.add(clip("last", 1, "", {box_art(0, 0, 40, 40, red)}), 150, 70);
    // Writing the movie and parsing it back proves that the reader accepts numbers this large. The
    // parsed copy serves only that check; the scene's own movie is what gets opened.
    MovieReadResult read = parse_movie(serialize_movie(scene.movie), "main");
    ASSERT_TRUE(read) << read.message();

    open(scene);
    for (int round = 0; round < 2; ++round) {  // drawn directly, then from rasters
        Image image = render(3);
        // The centre of the last box, which covers (150, 70) to (190, 110) on the stage, taken at
        // scale 3.
        EXPECT_TRUE(near(image.at(3 * 170, 3 * 90), red)) << describe(image.at(3 * 170, 3 * 90));
        EXPECT_EQ(image.count([](Color c) { return near(c, green, 10); }), 0);
    }
}

TEST_F(RendererTest, HigherDepthDrawsOnTopWhateverTheListingOrder) {
    Scene scene;
    // add() would give depths 0 and 1 in listing order and so put red on top; these depths turn
    // that round. The boxes overlap from (40, 20) to (70, 70), where the first sample lies.
    scene.add(clip("green_box", 1, "", {box_art(0, 0, 60, 60, green)}), 40, 20).depth = 5;
    scene.add(clip("red_box", 1, "", {box_art(0, 0, 60, 60, red)}), 10, 10).depth = 1;
    open(scene);
    Image image = render();
    EXPECT_TRUE(near(image.at(50, 40), green)) << describe(image.at(50, 40));  // overlap
    EXPECT_TRUE(near(image.at(20, 20), red));
}

TEST_F(RendererTest, DrawingLayerLiesBeneathArtAndChildren) {
    Scene scene;
    add_symbol(scene.movie, clip("cover", 1, "", {box_art(0, 0, 40, 40, red)}));
    Symbol pad = clip("pad", 1, "", {box_art(0, 0, 20, 120, green)});
    pad.placements = {place("cover", "cover", 1, 1, 100, 40)};
    scene.add(pad, 0, 0, "pad");
    Stage& s = open(scene);
    DrawingLayer& drawing = s.root()->find("pad")->drawing();
    // Eight wide around y 60, the line covers 56 to 64. It runs under the pad's own art at x 0 to
    // 20 and under the red child at 100 to 140, with bare paper between them.
    drawing.line_style(8, blue);
    drawing.move_to(5, 60);
    drawing.line_to(190, 60);

    Image image = render();
    EXPECT_TRUE(near(image.at(60, 60), blue)) << describe(image.at(60, 60));  // open paper
    EXPECT_TRUE(near(image.at(60, 66), white));
    EXPECT_TRUE(near(image.at(10, 60), green)) << describe(image.at(10, 60));  // under own art
    EXPECT_TRUE(near(image.at(120, 60), red)) << describe(image.at(120, 60));  // under a child
    // Round caps reach half the width past the last point.
    EXPECT_TRUE(near(image.at(192, 60), blue, 40)) << describe(image.at(192, 60));
}

TEST_F(RendererTest, LoadedMovieShowsInsideItsLoader) {
    Scene scene;
    scene.add(clip("holder"), 0, 0, "holder");
    Stage& s = open(scene);
    Movie part;
    part.name = "part";
    part.root.art = {box_art(0, 0, 30, 30, green)};
    // The file must be in the app's folder before the loader is added, because the loader is given
    // only its name.
    test::write_movie(app.folder, part);
    Instance* loader = s.root()->find("holder")->add_loader(movie_file_name("part"));
    loader->set_position(100, 50);
    // Loading has to be finished before the loaded root is checked and drawn.
    s.wait_for_loads();
    ASSERT_NE(loader->loaded_root(), nullptr);
    Image image = render();
    EXPECT_TRUE(near(image.at(110, 60), green, 0)) << describe(image.at(110, 60));
    EXPECT_TRUE(near(image.at(95, 60), white, 0));
    // The part's art starts at its own origin, so green would show here if the loader's position
    // were ignored.
    EXPECT_TRUE(near(image.at(10, 10), white, 0));
}

// [SECTION] Text and glyphs

TEST_F(RendererTest, TextDrawsDarkInkInsideItsBoxOnly) {
    Box box{40, 30, 120, 60};
    Scene scene;
    scene.add(clip("label", 1, "", {text_art("Abc", box)}));
    open(scene);
    for (int round = 1; round <= 3; ++round) {
        Image image = render();
        // A minimum amount of ink, so that an empty picture cannot pass the check that no ink lies
        // outside the box.
        EXPECT_GT(image.count(box, dark), 150) << "render " << round;
        EXPECT_EQ(image.count(dark), image.count(box, dark)) << "render " << round;
        // Vertically centred: the ink's centre lies near the box's.
        Point centre = centroid(image, dark);
        EXPECT_NEAR(centre.y, box.y + box.height / 2, 6) << "render " << round;
        EXPECT_NEAR(centre.x, box.x + box.width / 2, 6) << "render " << round;
    }
}

// Sizes are stage pixels, not points: a capital H of Andika stands 0.72 of the size.
TEST_F(RendererTest, TextSizeIsInStagePixels) {
    Scene scene;
    scene.add(clip("letter", 1, "", {text_art("H", {0, 0, 200, 120}, TextAlign::Center, 100)}));
    open(scene);
    for (double scale : {1.0, 2.0}) {
        Image image = render(scale);
        // The start values lose to the first inked row. With no ink at all the height comes out
        // negative and the check fails.
        int top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            if (image.count(Box{0, double(y), double(image.width()), 1}, dark) > 0)
                top = std::min(top, y), bottom = std::max(bottom, y);
        // At scale 1 the letter must be 69 to 75 rows high, at scale 2 138 to 150. Taken as points
        // at 96 dpi, a size of 100 would be 133 pixels and the H about 96 high.
        EXPECT_NEAR(bottom - top + 1, 72 * scale, 3 * scale) << "at scale " << scale;
    }
}

TEST_F(RendererTest, TextKeepsToItsAlignment) {
    Box box{10, 10, 180, 100};
    struct Case {
        TextAlign align;
        double min_x, max_x;  // where the ink's centre must lie
    };
    for (Case c : {Case{TextAlign::Left, 10, 60}, Case{TextAlign::Center, 90, 110}, Case{TextAlign::Right, 140, 190}}) {
        Scene scene;
        scene.add(clip("label", 1, "", {text_art("ab", box, c.align)}));
        // Each case needs a movie of its own, so it gets its own app. The fixture's render() draws
        // the fixture's stage and cannot be used here, but its renderer is shared by all the
        // cases.
        test::TestApp own;
        own.start(scene.movie);
        Image image(200, 120);
        renderer.render(own->stage(), image.surface(), 1, 0, 0);
        Point centre = centroid(image, dark);
        EXPECT_GE(centre.x, c.min_x) << int(c.align);
        EXPECT_LE(centre.x, c.max_x) << int(c.align);
    }
}

TEST_F(RendererTest, LongTextWrapsToItsBoxWidth) {
    Box box{20, 0, 120, 120};
    Scene scene;
    scene.add(clip("label", 1, "", {text_art("cat dog hen fox", box, TextAlign::Left, 24)}));
    open(scene);
    Image image = render();
    EXPECT_EQ(image.count(dark), image.count(box, dark)) << "ink beyond the box width";
    int top = image.height(), bottom = 0;
    for (int y = 0; y < image.height(); ++y)
        if (image.count(Box{0, double(y), 200, 1}, dark) > 0) top = std::min(top, y), bottom = std::max(bottom, y);
    // One line's ink is about as high as the text size at most, so more than 48 rows needs several
    // lines.
    EXPECT_GT(bottom - top, 2 * 24) << "the words did not break onto several lines";
}

TEST_F(RendererTest, BoldTextIsHeavier) {
    Box box{10, 10, 180, 100};
    auto ink_of = [&](bool bold) {
        Art art = text_art("mmm", box);
        art.bold = bold;
        Scene scene;
        scene.add(clip("label", 1, "", {art}));
        test::TestApp own;
        own.start(scene.movie);
        Image image(200, 120);
        renderer.render(own->stage(), image.surface(), 1, 0, 0);
        return image.count(dark);
    };
    // Bold must lay down more than a tenth more dark pixels. Multiplying before dividing keeps the
    // integer arithmetic from losing the tenth.
    EXPECT_GT(ink_of(true), ink_of(false) * 11 / 10);
}

TEST_F(RendererTest, EmojiGlyphDrawsInColourCentredInItsBox) {
    Box box{20, 10, 100, 100};
    Scene scene;
    scene.add(clip("apple", 1, "", {glyph_art("\xF0\x9F\x8D\x8E", box, 64)}));  // red apple
    open(scene);
    for (int round = 1; round <= 3; ++round) {
        Image image = render();
        EXPECT_GT(image.count(box, colourful), 800) << "render " << round;
        EXPECT_EQ(image.count(colourful), image.count(box, colourful));
        // Position is judged by everything that is not white, since pale or dark parts of the
        // emoji are not colourful but still belong to it.
        Point centre = centroid(image, [](Color c) { return !near(c, white, 10); });
        EXPECT_NEAR(centre.x, box.x + box.width / 2, 6);
        EXPECT_NEAR(centre.y, box.y + box.height / 2, 6);
    }
}

// An emoji (a bus here) is wider than its size, so its ink reaches past a box as wide as the size; fading
// it must not cut the overhang off.
TEST_F(RendererTest, FadedGlyphKeepsInkBeyondItsBox) {
    Scene scene;
    scene.add(clip("apple", 1, "", {glyph_art("\xF0\x9F\x9A\x8C", {70, 30, 60, 60}, 60)}), 0, 0, "apple");
    Stage& s = open(scene);
    // Counts from the first to the last column holding anything but paper, gaps included. A blank
    // image gives a negative width.
    auto width_of_ink = [](const Image& image) {
        int left = image.width(), right = -1;
        for (int x = 0; x < image.width(); ++x)
            if (image.count(Box{double(x), 0, 1, double(image.height())}, [](Color c) { return !near(c, white, 6); }))
                left = std::min(left, x), right = std::max(right, x);
        return right - left + 1;
    };
    int opaque = width_of_ink(render());
    // A guard on the font: if the glyph fitted its 60 pixel box, nothing could be cut off and the
    // comparison below would pass without testing anything.
    ASSERT_GT(opaque, 60 + 4) << "the glyph no longer overhangs its box; the case shows nothing";
    s.root()->find("apple")->set_alpha(0.6);
    EXPECT_EQ(width_of_ink(render()), opaque);
}

// [SECTION] Buttons and video players

TEST_F(RendererTest, ButtonShowsTheLookOfItsState) {
    Scene scene;
    scene.add(test::button("go", 80, 60), 20, 20, "go");
    open(scene);
    // test::button's looks: up, over and down in three blues.
    const Color up{40, 120, 220, 255}, over{60, 160, 250, 255}, down{20, 80, 160, 255};
    // The button covers (20, 20) to (100, 80), so (60, 50) is its middle. Each picture is taken
    // straight after a pointer call, with no tick between, so the look must follow the pointer at
    // once.
    EXPECT_TRUE(near(render().at(60, 50), up, 0));
    stage().pointer_move({60, 50});
    EXPECT_TRUE(near(render().at(60, 50), over, 0)) << describe(render().at(60, 50));
    stage().pointer_press({60, 50});
    EXPECT_TRUE(near(render().at(60, 50), down, 0)) << describe(render().at(60, 50));
    stage().pointer_release({60, 50});
    // The pointer is released over the button first and then leaves it, which takes the look back
    // to up.
    stage().pointer_move({180, 110});
    EXPECT_TRUE(near(render().at(60, 50), up, 0)) << describe(render().at(60, 50));
}

TEST_F(RendererTest, ButtonWithoutAnOverLookShowsItsUpLook) {
    Scene scene;
    Symbol plain = test::button("plain", 80, 60);
    // The pointer is still over the button; only the look for that state is empty, so the up
    // colour has to stand in.
    plain.looks.over.clear();
    scene.add(plain, 20, 20, "plain");
    open(scene);
    stage().pointer_move({60, 50});
    EXPECT_TRUE(near(render().at(60, 50), {40, 120, 220, 255}, 0));
}

Symbol player(double width, double height) {
    Symbol s;
    s.id = "player";
    s.kind = SymbolKind::Video;
    // These tests do not create this file: one draws a player that has no playback, the other has
    // a backend that ignores the spec.
    s.video.file = "missing.webm";
    s.video.width = width;
    s.video.height = height;
    s.video.skin = VideoSkin::PlayOverPicture;
    return s;
}

TEST_F(RendererTest, PlayerWithoutPlaybackShowsDarkBoxWithPlaySign) {
    Scene scene;
    scene.add(player(120, 80), 40, 20);
    open(scene);
    Image image = render();
    // The box covers (40, 20) to (160, 100). Paper counts as light too, but (100, 60) is deep
    // inside the dark box, so light there must come from the sign.
    auto is_dark = [](Color c) { return c.r < 60 && c.g < 60 && c.b < 70; };
    auto is_light = [](Color c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_TRUE(is_dark(image.at(45, 25))) << describe(image.at(45, 25));
    EXPECT_TRUE(is_dark(image.at(155, 95)));
    EXPECT_TRUE(is_light(image.at(100, 60))) << describe(image.at(100, 60));  // the sign's middle
    EXPECT_TRUE(is_light(image.at(30, 60)));                                 // paper beside the box
}

// A playback that paints its whole picture one colour, to show where the renderer lets it draw.
class FlatPlayback : public VideoPlayback {
public:
    void advance(double) override {}
    bool changed() const override { return false; }
    // The rectangle starts at the origin and is as large as the test's 50x30 player, so it fills
    // the player exactly when the renderer has set the context to the player's own coordinates.
    void draw(cairo_t* cr) override {
        cairo_set_source_rgb(cr, 0, 1, 0);
        cairo_rectangle(cr, 0, 0, 50, 30);
        cairo_fill(cr);
    }
    bool press(Point) override { return false; }
    bool move(Point) override { return false; }
    bool release(Point) override { return false; }
};
class FlatBackend : public VideoBackend {
public:
    std::unique_ptr<VideoPlayback> open(const VideoSpec&) override { return std::make_unique<FlatPlayback>(); }
};

TEST_F(RendererTest, PlaybackDrawsInThePlayersCoordinates) {
    Scene scene;
    // Doubled in width, the 50x30 player covers x 60 to 160 and y 40 to 70; the samples lie just
    // within and just beyond that.
    scene.add(player(50, 30), 60, 40).transform.scale_x = 2;
    // The backend, folder, sound and registry are declared before the stage that is given pointers
    // to them. Locals are destroyed in reverse order, so the stage goes first and they outlive it.
    FlatBackend backend;
    test::TempFolder folder;
    Movie main = scene.movie;
    // The written movie must carry the name that open_main() is asked for.
    main.name = "main";
    test::write_movie(folder, main);
    RecordingSound sound(folder.path());
    BehaviourRegistry registry;
    Stage own({folder.path(), &sound, &registry, &backend});
    ASSERT_TRUE(own.open_main("main"));
    Image image(200, 120);
    renderer.render(own, image.surface(), 1, 0, 0);
    const Color lime{0, 255, 0, 255};
    EXPECT_TRUE(near(image.at(62, 42), lime, 0)) << describe(image.at(62, 42));
    EXPECT_TRUE(near(image.at(157, 67), lime, 0));
    EXPECT_TRUE(near(image.at(57, 42), white, 0));
    EXPECT_TRUE(near(image.at(162, 42), white, 0));
}

// [SECTION] Letterbox and PNG

TEST_F(RendererTest, OutsideTheStageIsLetterbox) {
    Scene scene;
    // At half scale this box would reach x 140 and y 80 in the target, but the stage ends at (130,
    // 70). The point (135, 68) is therefore letterbox only if art is cut at the stage's edge,
    // while (127, 67) is still red.
    scene.add(clip("corner", 1, "", {box_art(180, 100, 40, 40, red)}));  // reaches past the stage
    open(scene);
    // Stage 200x120 at half scale moved to (30, 10) in a 180x100 target: it covers (30..130, 10..70).
    Image image = render(0.5, 30, 10, 180, 100);
    for (Point p : {Point{5, 5}, Point{140, 40}, Point{60, 80}, Point{175, 95}, Point{135, 68}})
        EXPECT_TRUE(near(image.at(int(p.x), int(p.y)), letterbox_color, 0))
            << p.x << "," << p.y << ": " << describe(image.at(int(p.x), int(p.y)));
    EXPECT_TRUE(near(image.at(32, 12), white, 0));
    EXPECT_TRUE(near(image.at(127, 67), red, 0)) << describe(image.at(127, 67));
}

TEST_F(RendererTest, WritesPngOfTheStageAtItsScale) {
    Scene scene;
    scene.add(clip("mark", 1, "", {box_art(100, 60, 100, 60, red)}));
    open(scene);
    test::TempFolder folder;
    std::string file = folder.path() + "/stage.png";
    // At scale 2 the stage gives 400x240 pixels and the red mark starts at (200, 120), so (190,
    // 110) is still paper.
    ASSERT_TRUE(renderer.write_png(stage(), file, 2));
    Image read(cairo_image_surface_create_from_png(file.c_str()));
    ASSERT_EQ(cairo_surface_status(read.surface()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(read.width(), 400);
    EXPECT_EQ(read.height(), 240);
    EXPECT_TRUE(near(read.at(10, 10), white, 0));
    EXPECT_TRUE(near(read.at(390, 230), red, 0));
    EXPECT_TRUE(near(read.at(190, 110), white, 0));

    // A path whose folder does not exist must be reported through the return value.
    EXPECT_FALSE(renderer.write_png(stage(), folder.path() + "/no/such/folder/stage.png"));
}

// [SECTION] Raster cache

struct CachedScene {
    Scene scene;
    // Three pieces of art of different kinds, each small enough to be kept as a raster, hence the
    // count of 3 in the tests that use this scene.
    CachedScene() {
        scene.add(clip("label", 1, "", {text_art("Hello", {10, 10, 180, 50})}));
        scene.add(clip("apple", 1, "", {glyph_art("\xF0\x9F\x8D\x8E", {10, 60, 60, 60}, 40)}));
        scene.add(clip("disc", 1, "", {make(ArtKind::Ellipse, {100, 70, 60, 40}, blue, red, 3)}));
    }
};

TEST_F(RendererTest, UnchangedStageReusesItsRasters) {
    open(CachedScene().scene);
    Image direct = render();
    // Art is rasterized when it shows again at the same scale.
    EXPECT_EQ(renderer.cached_images(), 0u);
    render();
    std::size_t cached = renderer.cached_images();
    EXPECT_EQ(cached, 3u);
    // The third frame finds the rasters the second one made, so the count must not grow.
    Image copied = render();
    EXPECT_EQ(renderer.cached_images(), cached);
    // Rasters land on whole pixels; at whole-pixel positions nothing moves.
    EXPECT_LE(direct.difference(copied), 2);
}

// The cache holds what the last frame showed: art that leaves the screen lets its raster go,
// and shows as before when it comes back.
TEST_F(RendererTest, ArtThatLeavesTheScreenLetsItsRasterGo) {
    open(CachedScene().scene);
    Image before = render();
    render();
    ASSERT_EQ(renderer.cached_images(), 3u);
    Instance* disc = stage().root()->child("disc");
    ASSERT_NE(disc, nullptr);
    disc->set_visible(false);
    // One frame without the disc is enough to drop its raster; the two still shown keep theirs.
    render();
    EXPECT_EQ(renderer.cached_images(), 2u);
    disc->set_visible(true);
    // The disc starts over as new art: two frames, as at the beginning, bring its raster back.
    render();
    Image back = render();
    EXPECT_EQ(renderer.cached_images(), 3u);
    EXPECT_LE(before.difference(back), 2);
}

// A large rectangle or ellipse is filled each frame rather than kept as a raster; text and
// small shapes keep theirs.
TEST_F(RendererTest, LargePlainShapesAreFilledEachFrameNotKept) {
    Scene scene;
    scene.add(clip("panel", 1, "", {box_art(10, 10, 150, 100, blue)}));
    scene.add(clip("sun", 1, "", {make(ArtKind::Ellipse, {20, 20, 120, 90}, red)}));
    scene.add(clip("label", 1, "", {text_art("Hello", {10, 10, 180, 50})}));
    scene.add(clip("dot", 1, "", {make(ArtKind::Ellipse, {170, 90, 10, 10}, green)}));
    open(scene);
    // At scale 3 the panel takes 450x300 pixels and the sun 360x270, while the dot takes only
    // 30x30. The label covers a large area too but is kept, as it is text.
    Image first = render(3);
    render(3);
    Image again = render(3);
    EXPECT_EQ(renderer.cached_images(), 2u) << "the label and the dot";
    EXPECT_LE(first.difference(again), 2);
    // Stage point (20, 100) is on the panel but outside the sun and below the label, so it shows
    // the panel's fill unmixed.
    EXPECT_TRUE(near(again.at(60, 300), blue, 0)) << describe(again.at(60, 300));
}

// Many items, each with a colour of its own: every one keeps finding its own raster as the cache
// grows, lets some go and takes them back.
TEST_F(RendererTest, ManyItemsEachFindTheirOwnRaster) {
    constexpr int columns = 20, rows = 12;
    // Column and row each set a channel, so no two of the 240 items share a colour, and any two
    // differ by at least 12 in one channel. Item 45 is in column 5 and row 2: its colour is (60,
    // 40, 200), its box starts at (52, 22) and it is sampled at (55, 25).
    auto colour_of = [](int i) { return Color{std::uint8_t(i % columns * 12), std::uint8_t(i / columns * 20), 200, 255}; };
    auto name_of = [](int i) { return "b" + std::to_string(i); };
    Scene scene;
    for (int i = 0; i < columns * rows; ++i)
        scene.add(clip(name_of(i), 1, "", {box_art(0, 0, 6, 6, colour_of(i))}), i % columns * 10 + 2, i / columns * 10 + 2);
    open(scene);
    auto expect_shown = [&](const Image& image, auto shown, const char* when) {
        for (int i = 0; i < columns * rows; ++i) {
            Color seen = image.at(i % columns * 10 + 5, i / columns * 10 + 5);
            // A hidden item must leave bare paper; with a tolerance of 0, a neighbour's raster in
            // its place would be noticed.
            EXPECT_TRUE(near(seen, shown(i) ? colour_of(i) : white, 0)) << when << ", item " << i << ": " << describe(seen);
        }
    };
    auto every = [](int) { return true; };
    auto not_thirds = [](int i) { return i % 3 != 0; };

    render();
    render();
    expect_shown(render(), every, "all shown");
    EXPECT_EQ(renderer.cached_images(), std::size_t(columns * rows));

    for (int i = 0; i < columns * rows; i += 3) stage().root()->child(name_of(i))->set_visible(false);
    expect_shown(render(), not_thirds, "a third hidden");
    // Every third item from 0 on is hidden, 80 of 240, which leaves 160 rasters.
    EXPECT_EQ(renderer.cached_images(), std::size_t(columns * rows * 2 / 3));

    for (int i = 0; i < columns * rows; i += 3) stage().root()->child(name_of(i))->set_visible(true);
    // This frame shows the returned items for the first time; the next one brings their rasters
    // back, so the count is checked only after it.
    render();
    expect_shown(render(), every, "shown again");
    EXPECT_EQ(renderer.cached_images(), std::size_t(columns * rows));
}

TEST_F(RendererTest, NewRenderScaleStartsAFreshCache) {
    open(CachedScene().scene);
    render();
    render();
    ASSERT_EQ(renderer.cached_images(), 3u);
    Image big = render(2);
    // The first frame at the new scale drops the old rasters and makes none, just like the very
    // first frame; the second frame fills the cache again.
    EXPECT_EQ(renderer.cached_images(), 0u);
    render(2);
    EXPECT_EQ(renderer.cached_images(), 3u);
    EXPECT_LE(big.difference(render(2)), 2);
}

TEST_F(RendererTest, ArtWhoseScaleChangesEveryFrameIsNotRasterized) {
    Scene scene;
    Symbol pulse = clip("pulse", 24);
    add_symbol(scene.movie, clip("dot", 1, "", {make(ArtKind::Ellipse, {0, 0, 20, 20}, red)}));
    Placement grows = place("dot", "dot", 1, 24, 50, 50);
    grows.keyframes = {{24, moved(50, 50, 3, 3)}};
    pulse.placements = {grows};
    scene.add(pulse);
    open(scene);
    // The dot is still growing towards its keyframe at 24 during these nine frames, so no two
    // frames in a row draw it at the same scale and there is nothing worth keeping.
    for (int frame = 1; frame < 10; ++frame) {
        render();
        stage().tick();
    }
    EXPECT_EQ(renderer.cached_images(), 0u);
}

// Rasters are found by the art's address; a movie opened after another is freed may reuse
// addresses, and must still show its own art. The movies are made beforehand, so that opening
// one after the last is freed allocates as that one did: the allocator then hands the new
// movie's art the old one's addresses.
TEST_F(RendererTest, NextMovieShowsItsOwnArtNotTheLastOnesRasters) {
    // Neighbours in the list differ, so a raster left over from the last movie would show the
    // wrong colour.
    const Color colours[] = {red, blue, green, red, blue, green};
    std::vector<Movie> movies;
    for (Color colour : colours) {
        Scene scene;
        scene.add(clip("box", 1, "", {box_art(20, 20, 60, 60, colour)}));
        scene.movie.name = "main";
        movies.push_back(scene.movie);
    }
    test::TempFolder folder;
    BehaviourRegistry registry;
    for (std::size_t i = 0; i < movies.size(); ++i) {
        write_movie(folder, movies[i]);
        // The driver lives for one turn of the loop, so its movie is freed before the next one
        // opens, while the renderer and its cache carry on through all of them.
        Driver own(folder.path(), registry);
        ASSERT_TRUE(own.open("main"));
        // Several rounds, because a stale raster could turn up in the first frame or only once the
        // art is seen again at the same scale.
        for (int round = 0; round < 3; ++round) {
            Image image(200, 120);
            renderer.render(own.stage(), image.surface(), 1, 0, 0);
            EXPECT_TRUE(near(image.at(50, 50), colours[i], 0)) << "movie " << i << ", round " << round << ": "
                                                               << describe(image.at(50, 50));
        }
    }
}

}  // namespace
}  // namespace abc
