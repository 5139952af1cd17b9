#include "activities/exercises/tracing_pads/pad_layout.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "catalogue/catalogue.h"
#include "look/look.h"

namespace abc::exercises {

namespace {

using namespace abc::look;

const Color guide_colour = lighter(lake, 0.55);
constexpr Color letter_fill{ink.r, ink.g, ink.b, 36};  // pale, and the strokes beneath show through
const Color letter_outline = lighter(ink, 0.6);
constexpr double dot = 8;
constexpr double start_dot = 30;

// A row of small dots from x0 to x1, a line of handwriting paper.
void dotted_line(ArtList& art, double x0, double x1, double y) {
    for (double x = x0; x <= x1; x += 28) art.push_back(ellipse(x - dot / 2, y - dot / 2, dot, dot, guide_colour));
}

Art start_mark(double x, double y) { return ellipse(x - start_dot / 2, y - start_dot / 2, start_dot, start_dot, grass); }

}  // namespace

int tracing_pad_frame_count(const TracingPadRow& row) { return row.stops_at_arming ? row.arming_frame : 2; }

std::string tracing_pad_letters(const TracingPadRow& row) {
    const catalogue::Lesson* lesson = catalogue::find_lesson(row.movie);
    if (!lesson || lesson->letters.empty()) return "";
    const std::string& letters = lesson->letters;
    char small = letters.front();
    return {static_cast<char>(std::toupper(static_cast<unsigned char>(small))), small};
}

Symbol tracing_pad_symbol(const TracingPadRow& row) {
    Symbol pad;
    pad.id = row.class_name;
    pad.class_name = row.class_name;
    pad.frame_count = tracing_pad_frame_count(row);
    // The strokes lie beneath the pad's own art, so the pad has no paper: the slide shows
    // through, and only the frame, the guide and the pale letters lie over the strokes.
    ArtList& art = pad.art;
    art.push_back(rect(6, 6, pad_width - 12, pad_height - 12, {}, 36, lake, 8));
    std::string letters = tracing_pad_letters(row);
    if (letters.empty()) {
        constexpr double cx = pad_width / 2, cy = pad_height / 2, radius = 140;
        for (int i = 0; i < 40; ++i) {
            double a = 2 * std::numbers::pi * i / 40;
            art.push_back(ellipse(cx + radius * std::sin(a) - dot / 2, cy - radius * std::cos(a) - dot / 2, dot, dot,
                                  letter_outline));
        }
        art.push_back(start_mark(cx, cy - radius));
    } else {
        constexpr double top = 120, middle = 196, base = 335;
        dotted_line(art, 40, pad_width - 40, top);
        dotted_line(art, 40, pad_width - 40, middle);
        dotted_line(art, 40, pad_width - 40, base);
        Art letter = text(letters, 20, 40, pad_width - 40, 340, 300, letter_fill);
        letter.stroke = letter_outline;
        letter.line_width = 3;
        art.push_back(letter);
        art.push_back(start_mark(125, top));
    }
    return pad;
}

}  // namespace abc::exercises
