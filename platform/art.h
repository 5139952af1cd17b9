// The art primitives a movie file can hold: filled and stroked shapes, text, emoji glyphs.
// Every primitive has a box in its symbol's coordinates, so bounds and hit tests need no fonts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry.h"

namespace abc {

enum class ArtKind { Rect, Ellipse, Path, Text, Glyph };
enum class TextAlign { Left, Center, Right };

struct Art {
    ArtKind kind = ArtKind::Rect;
    Box box;                   // rect, ellipse, text and glyph: where it lies
    double corner_radius = 0;  // rect only
    Color fill;
    Color stroke;
    double line_width = 0;
    std::vector<Point> points;  // path only
    bool closed = false;        // path only
    std::string text;           // text and glyph
    std::string font = "Andika";
    double size = 32;  // font size in stage pixels (text and glyph)
    bool bold = false;
    TextAlign align = TextAlign::Center;
    // Frames of the owning timeline on which the art shows; 0 means from the first / to the last.
    int first_frame = 0;
    int last_frame = 0;

    bool shown_on(int frame) const {
        return (first_frame == 0 || frame >= first_frame) && (last_frame == 0 || frame <= last_frame);
    }
    // The box in its symbol's coordinates, stroke included.
    Box bounds() const;
};

using ArtList = std::vector<Art>;
Box bounds_of(const ArtList& art, int frame);

}  // namespace abc
