// Points, boxes, colours and 2D affine transforms shared by the display tree and the renderer.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace abc {

struct Point {
    double x = 0;
    double y = 0;
};

// An axis-aligned box; an empty box (width or height <= 0) covers nothing.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const {
        return !empty() && p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool overlaps(const Box& o) const {
        return !empty() && !o.empty() && x < o.x + o.width && o.x < x + width && y < o.y + o.height &&
               o.y < y + height;
    }
    Box united(const Box& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        double left = std::min(x, o.x), top = std::min(y, o.y);
        double right = std::max(x + width, o.x + o.width), bottom = std::max(y + height, o.y + o.height);
        return {left, top, right - left, bottom - top};
    }
};

// Colour as 8-bit red, green, blue and alpha.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool visible() const { return a != 0; }
    bool operator==(const Color&) const = default;
};

// Parses "#rrggbb" or "#rrggbbaa"; anything else gives a transparent colour.
Color parse_color(const std::string& text);
std::string format_color(Color c);

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translate_rotate_scale(double x, double y, double rotation_degrees, double scale_x,
                                         double scale_y);
    Matrix operator*(const Matrix& inner) const;  // this after inner
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix inverted() const;
    // The bounding box of a transformed box.
    Box apply(const Box& box) const;
};

}  // namespace abc
