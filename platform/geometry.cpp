/*
 * Converts colours to and from text and does the arithmetic of 2D affine transforms: building,
 * chaining, inverting and applying them to boxes. Inputs that have no sensible result give a zero
 * value instead of an error.
 */
#include "geometry.h"

#include <cstdio>

namespace abc {

namespace {
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color parse_color(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return {};
    std::uint8_t parts[4] = {0, 0, 0, 255};
    // For "#ff8000" i runs over 0, 1 and 2, giving 255, 128 and 0, and alpha keeps its preset 255.
    // Nine characters add a fourth round that overwrites alpha.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int high = hex_digit(text[1 + i * 2]), low = hex_digit(text[2 + i * 2]);
        if (high < 0 || low < 0) return {};
        parts[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

std::string format_color(Color c) {
    char text[10];
    // Full alpha is left out of the text, and parse_color puts 255 back, so a colour survives the
    // round trip.
    if (c.a == 255)
        std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    else
        std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return text;
}

Matrix Matrix::translate_rotate_scale(double x, double y, double rotation_degrees, double scale_x,
                                      double scale_y) {
    double radians = rotation_degrees * M_PI / 180.0;
    double cosine = std::cos(radians), sine = std::sin(radians);
    if (rotation_degrees == 0) cosine = 1, sine = 0;
    // Scale acts first, then rotation, then the shift: with 90 degrees and scales 2 and 3, the
    // point (1, 0) lands about 2 further along y from (x, y).
    return {cosine * scale_x, sine * scale_x, -sine * scale_y, cosine * scale_y, x, y};
}

Matrix Matrix::operator*(const Matrix& m) const {
    return {a * m.a + c * m.b,         b * m.a + d * m.b,         a * m.c + c * m.d,
            b * m.c + d * m.d,         a * m.tx + c * m.ty + tx,  b * m.tx + d * m.ty + ty};
}

Matrix Matrix::inverted() const {
    double det = a * d - b * c;
    // A zero scale has no inverse; the all-zero matrix sends every point to (0, 0) and avoids a
    // division by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The shift is undone through the inverted linear part: scale 2 with tx 10 gives ia 0.5 and tx
    // -5, so 20 goes back to 5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Box Matrix::apply(const Box& box) const {
    if (box.empty()) return {};
    // All four corners are needed because rotation can make any of them the extreme: a 4 by 2 box
    // at the origin turned 90 degrees becomes about {-2, 0, 2, 4}.
    Point corners[4] = {apply(Point{box.x, box.y}), apply(Point{box.x + box.width, box.y}),
                        apply(Point{box.x, box.y + box.height}),
                        apply(Point{box.x + box.width, box.y + box.height})};
    double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Point& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace abc
