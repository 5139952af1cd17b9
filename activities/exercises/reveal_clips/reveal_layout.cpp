#include "activities/exercises/reveal_clips/reveal_layout.h"

#include <algorithm>

#include "activities/exercises/shared/video_player.h"
#include "activities/exercises/video_holders/holder_layout.h"
#include "look/look.h"

namespace abc::exercises {

namespace {

using Kind = RevealKind;
using Variant = RevealVariant;

constexpr double margin = 20;
constexpr double band_height = 84;  // the top band: the hint clip and the restart button

// The cells of a clip, each a child clip above its button, sized so that the clip fits the
// lesson's activity area beside the video column (840 x 480) without shrinking: a large board
// takes smaller cells, still with buttons of at least 64 px each way.
struct Grid {
    int columns;
    int rows;
    double child;  // the child clip's square
    double button_width;
    double button_height;
    double cell_width;
    double cell_height;
    double band;  // above the cells: room for the hint clip or the restart button, if any
};

Grid grid_of(const RevealRow& row) {
    const int n = static_cast<int>(row.pairs.size() + row.unarmed.size());
    Grid g = n > 14 ? Grid{10, 0, 64, 72, 64, 80, 140, 0} : Grid{std::min(n, 7), 0, 96, 100, 68, 112, 180, 0};
    g.rows = (n + g.columns - 1) / g.columns;
    g.band = row.variant == RevealVariant::Hint || row.variant == RevealVariant::Restart ? band_height : margin;
    // Few buttons would leave a small board alone in a large area: the cells grow into it, the
    // buttons up to half again their size and the child clips up to 300 px, so that a video
    // holder among them shows its play button at full size.
    const double room_width = 840 - 2 * margin, room_height = 480 - g.band - margin;
    const double grow = std::min(room_width / (g.columns * g.cell_width), room_height / (g.rows * g.cell_height));
    if (grow > 1) {
        const double buttons = std::min(grow, 1.5);
        g.button_width *= buttons;
        g.button_height *= buttons;
        g.cell_width = std::min(room_width / g.columns, 3 * g.cell_width);
        g.child = std::min({g.cell_width - 16, room_height / g.rows - g.button_height - 16, 300.0});
        g.cell_height = g.child + g.button_height + 16;
    }
    return g;
}

std::string spoken(std::string word) {
    std::replace(word.begin(), word.end(), '_', ' ');
    return word;
}

int number_of(const std::string& word) {
    static const std::vector<std::string> words = {"one", "two", "three", "four", "five",
                                                   "six", "seven", "eight", "nine", "ten"};
    auto it = std::find(words.begin(), words.end(), word);
    return it == words.end() ? 0 : static_cast<int>(it - words.begin()) + 1;
}

// What a child shows at `size`, centred inside (0, 0, box, box).
ArtList subject_art(Kind kind, const std::string& subject, double size, double box) {
    const double child_size = box;
    const double off = (box - size) / 2;
    switch (kind) {
    case Kind::Letter:
        return {look::text(subject, off, off, size, size, size * (subject.size() > 1 ? 0.5 : 0.7), look::berry, true)};
    case Kind::Number: {
        int n = number_of(subject);
        ArtList art = {look::text(std::to_string(n), off, off, size, size * 0.7, size * 0.55, look::plum, true)};
        for (int i = 0; i < n; ++i) {
            double dot = size / 12;
            art.push_back(look::ellipse(off + (i % 5) * size / 5 + dot, off + size * 0.7 + (i / 5) * dot * 1.4, dot,
                                        dot, look::sun));
        }
        return art;
    }
    case Kind::Picture: {
        ArtList art = look::picture(subject, off + size * 0.1, off, size * 0.8);
        // A word without a picture shows the word itself, large.
        if (art.empty()) return {look::text(spoken(subject), 0, off, child_size, size, size * 0.3, look::lake, true)};
        art.push_back(look::text(spoken(subject), 0, off + size * 0.78, child_size, size * 0.22, size * 0.17,
                                 look::ink, true));
        return art;
    }
    }
    return {};
}

// A waiting child: an empty card with a question mark until its start frame; from there its
// subject grows into place over a few frames and rests to the end of its run. A picture word
// with a video of its own then shows that video, which says the word; every click that plays
// the child from its start frame places the player anew, so the word is said again.
Symbol child_symbol(const RevealRow& row, const RevealPair& pair, int index, std::vector<Symbol>& players) {
    Symbol child;
    child.id = child.class_name = reveal_child_class(row, pair);
    const int frames = reveal_child_frames(pair);
    child.frame_count = frames;
    const double child_size = grid_of(row).child;
    const Color tint = look::lighter(look::accent(index), 0.6);
    child.art = {look::rect(0, 0, child_size, child_size, look::paper, 18, tint, 4),
                 look::on_frames(look::text("?", 0, 0, child_size, child_size, child_size * 0.55, tint, true), 1, pair.start - 1)};
    const int s = pair.start;
    auto add = [&child](ArtList art, int first, int last) {
        for (Art& a : art) child.art.push_back(look::on_frames(std::move(a), first, last));
    };
    add(subject_art(row.kind, pair.subject, child_size * 0.45, child_size), s, s + 1);
    add(subject_art(row.kind, pair.subject, child_size * 0.75, child_size), s + 2, s + 3);
    auto player = row.kind == Kind::Picture ? word_video_player(child.id + ".says", pair.subject, child_size)
                                            : std::nullopt;
    // The video, once it shows, shows the subject itself.
    add(subject_art(row.kind, pair.subject, child_size, child_size), s + 4, player ? s + 4 : frames);
    if (player) {
        child.placements.push_back(look::place("", player->id, s + 5, frames, 0, child_size * 0.125, 1));
        players.push_back(std::move(*player));
    }
    return child;
}

Symbol button_symbol(const RevealRow& row, const std::string& button, const std::string& subject, int index) {
    const Grid g = grid_of(row);
    look::ButtonArt art{.width = g.button_width, .height = g.button_height, .color = look::accent(index)};
    if (row.kind == Kind::Picture) {
        // The word's picture on the button: its emoji, or its composed or drawn picture laid on
        // each look, lifted and pressed with the face.
        std::string_view emoji = look::emoji_for(subject);
        if (!emoji.empty()) art.emoji = std::string(emoji);
        else if (!look::has_picture(subject)) art.label = spoken(subject);
        art.emoji_size = g.button_height * 0.68;
        art.label_size = g.button_height * 0.3;
        Symbol b = look::button(row.class_name + "." + button, art);
        if (emoji.empty() && look::has_picture(subject)) {
            const double size = g.button_height * 0.72;
            for (auto [look, lift] : {std::pair{&b.looks.up, 0.0}, {&b.looks.over, -2.0}, {&b.looks.down, 3.0}})
                for (Art& a : look::picture(subject, (g.button_width - 4 - size) / 2, lift + (g.button_height - 6 - size) / 2, size))
                    look->push_back(std::move(a));
        }
        return b;
    }
    art.label = row.kind == Kind::Number ? std::to_string(number_of(subject)) : subject;
    art.label_size = std::min(g.button_height * 0.55, g.button_width * 0.28);
    return look::button(row.class_name + "." + button, art);
}

}  // namespace

std::string reveal_child_class(const RevealRow& row, const RevealPair& pair) {
    return row.class_name + "." + pair.child;
}

Box reveal_box(const RevealRow& row) {
    const Grid g = grid_of(row);
    return {0, 0, 2 * margin + g.columns * g.cell_width, g.band + g.rows * g.cell_height + margin};
}

std::vector<Symbol> reveal_symbols(const RevealRow& row) {
    const int frames = reveal_frames(row);
    const Box box = reveal_box(row);
    const int index = static_cast<int>(row.class_name.size());  // the colours follow the class

    Symbol clip;
    clip.id = clip.class_name = row.class_name;
    clip.frame_count = frames;
    clip.art = {look::rect(0, 0, box.width, box.height, look::lighter(look::meadow, 0.4), 28,
                           look::lighter(look::grass, 0.3), 4)};
    std::vector<Symbol> symbols = {clip};
    std::vector<Placement> placed;

    // Each cell holds a child clip above its button; the never-armed buttons take the last cells.
    const Grid g = grid_of(row);
    const double child_size = g.child;
    const double button_width = g.button_width;
    const double band = g.band;
    auto cell = [&](int k) {
        return Point{margin + (k % g.columns) * g.cell_width + (g.cell_width - g.button_width) / 2,
                     g.band + (k / g.columns) * g.cell_height};
    };
    int k = 0;
    for (const RevealPair& pair : row.pairs) {
        Point at = cell(k);
        if (!pair.holder.empty()) {
            std::vector<Symbol> holder = video_holder_symbols(row.movie, pair.holder);
            Box hb = video_holder_box();
            Placement p = look::place(pair.child, pair.holder, 1, frames, at.x + (button_width - child_size) / 2,
                                      at.y, 1);
            p.transform.scale_x = p.transform.scale_y = child_size / std::max(hb.width, hb.height);
            placed.push_back(p);
            for (Symbol& s : holder) symbols.push_back(std::move(s));
        } else {
            std::vector<Symbol> players;
            symbols.push_back(child_symbol(row, pair, index + k, players));
            placed.push_back(look::place(pair.child, symbols.back().id, 1, frames,
                                         at.x + (button_width - child_size) / 2, at.y, 1));
            for (Symbol& player : players) symbols.push_back(std::move(player));
        }
        symbols.push_back(button_symbol(row, pair.button, pair.subject, index + k));
        placed.push_back(look::place(pair.button, symbols.back().id, 1, frames, at.x, at.y + child_size + 8, 2));
        ++k;
    }
    // The placed buttons that the clip never arms hide nothing: their cells show their pictures
    // from the start, so that no empty card waits above a button that reveals nothing.
    for (const std::string& button : row.unarmed) {
        Point at = cell(k);
        std::string subject = button.substr(0, button.find('_'));
        if (subject == "chicks") subject = "chick";
        const double x = at.x + (button_width - child_size) / 2;
        symbols.front().art.push_back(
            look::rect(x, at.y, child_size, child_size, look::paper, 18, look::lighter(look::accent(index + k), 0.6), 4));
        for (Art& a : look::picture(subject, x + child_size * 0.1, at.y + child_size * 0.1, child_size * 0.8))
            symbols.front().art.push_back(std::move(a));
        symbols.push_back(button_symbol(row, button, subject, index + k));
        placed.push_back(look::place(button, symbols.back().id, 1, frames, at.x, at.y + child_size + 8, 2));
        ++k;
    }

    if (row.variant == Variant::Hint) {
        Symbol hint;
        hint.id = row.class_name + "." + row.extra;
        hint.art = {look::rect(0, 0, box.width - 2 * margin, band - 24, look::sun, 20),
                    look::glyph("👆", 10, 2, band - 28),
                    look::text("Tap a button!", band, 0, box.width - 2 * margin - 2 * band, band - 24, 34, look::ink,
                               true)};
        symbols.push_back(hint);
        placed.push_back(look::place(row.extra, hint.id, 1, frames, margin, 12, 3));
    }
    if (row.variant == Variant::Restart) {
        symbols.push_back(look::button(row.class_name + "." + row.extra, {.width = 120,
                                                                           .height = g.button_height,
                                                                           .color = look::coral,
                                                                           .emoji = "🔄",
                                                                           .emoji_size = 44}));
        placed.push_back(look::place(row.extra, symbols.back().id, 1, frames, box.width - margin - 120, 8, 3));
    }
    symbols.front().placements = std::move(placed);
    return symbols;
}

}  // namespace abc::exercises
