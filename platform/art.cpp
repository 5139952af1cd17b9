/*
 * Works out boxes from stored geometry alone: a primitive's own box with its stroke, and the union
 * of those shown on one frame.
 */
#include "art.h"

namespace abc {

Box Art::bounds() const {
    Box inner = box;
    if (kind == ArtKind::Path) {
        if (points.empty()) return {};
        double left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
        for (const Point& p : points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        inner = {left, top, right - left, bottom - top};
        // A straight horizontal or vertical line still has the thickness of its stroke.
        if (inner.width <= 0) inner.width = 0.001;
        if (inner.height <= 0) inner.height = 0.001;
    }
    if (stroke.visible() && line_width > 0) {
        // Half the line lies outside each edge: a box at x 10, 100 wide, with a line of 4 becomes
        // x 8, 104 wide.
        double half = line_width / 2;
        inner = {inner.x - half, inner.y - half, inner.width + line_width, inner.height + line_width};
    }
    return inner;
}

Box bounds_of(const ArtList& art, int frame) {
    Box all;
    for (const Art& item : art)
        if (item.shown_on(frame)) all = all.united(item.bounds());
    return all;
}

}  // namespace abc
