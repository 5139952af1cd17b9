// The layout of the main movie: where every screen's pictures and buttons sit, and over which
// frames each button and loader clip is placed so that every step of every screen action finds
// its button.
//
// Labels sit on the screen frames themselves, so a click reaches its screen at once: "u_<u>"
// and "u_<u>_p_<p>" on their screen frames, "start" on frame 5 (the unit menu's opening) and
// "in_go" on frame 1, so that `in_start` brings the intro back.
#include "catalogue/catalogue.h"
#include "look/look.h"
#include "shell/loader_clip.h"
#include "shell/shell.h"
#include "shell/shell_screens.h"
#include "shell/unit_table.h"

namespace abc::shell {

namespace {

using namespace abc::look;

// What a unit's buttons and pages show comes from the catalogue: the letters it teaches and the
// picture of each of its lessons.
const std::string& lesson_picture(int unit, int half) { return catalogue::lesson_of(unit, half).picture; }

// The looks of a button proper, each with how far its face is lifted (over) or pressed (down).
std::vector<std::pair<ArtList*, double>> faces(Symbol& s) {
    return {{&s.looks.up, 0.0}, {&s.looks.over, -2.0}, {&s.looks.down, 3.0}};
}

// Stacking on the root, back to front.
enum Depth { loader_depth = 20, screen_button_depth = 40, page_home_depth = 60 };
constexpr int shared_home_depth = 10;  // beneath the lesson movie

constexpr double unit_button_width = 176, unit_button_height = 100;

Symbol unit_button_symbol(int u) {
    const std::string letters = catalogue::unit_letters(u);
    ButtonArt art;
    art.width = unit_button_width;
    art.height = unit_button_height;
    art.color = accent(u - 1);
    art.label = letters;
    art.label_size = letters.size() > 2 ? 30 : 44;
    Symbol s = button(unit_button(u), art);
    // A unit that teaches no letter shows the picture of its first lesson.
    const double size = unit_button_height - 30;
    if (letters.empty())
        for (auto [look, lift] : faces(s))
            for (const Art& a : picture(lesson_picture(u, 1), (unit_button_width - 4 - size) / 2, lift + 12, size))
                look->push_back(a);
    // The unit number in a small round badge at the top left of every look.
    for (ArtList* look : {&s.looks.up, &s.looks.over, &s.looks.down}) {
        look->push_back(ellipse(-10, -10, 40, 40, cloud, darker(art.color, 0.25), 3));
        look->push_back(text(std::to_string(u), -10, -10, 40, 40, 20, ink, true));
    }
    return s;
}

Symbol lesson_button_symbol(int u, int half) {
    ButtonArt art;
    art.width = 400;
    art.height = 280;
    art.color = half == 1 ? lake : coral;
    Symbol s = button("lessBtn_" + std::to_string(u) + "_" + std::to_string(half), art);
    const std::string title = half == 1 ? "Lessons 1-3" : "Lessons 4-6";
    for (auto [look, lift] : faces(s)) {
        for (const Art& a : picture(lesson_picture(u, half), 130, 30 + lift, 140)) look->push_back(a);
        look->push_back(text(title, 0, 190 + lift, 396, 70, 40, cloud, true));
    }
    return s;
}

Symbol shared_home_symbol() {
    // `home` is shown on lesson pages but never armed: it lies beneath the lesson movie and has
    // no area that takes the pointer, so it can neither cover a page home button nor feel like
    // a control that does nothing.
    Symbol s;
    s.id = "home_shared";
    s.kind = SymbolKind::Button;
    s.looks.up = {path({{0, 40}, {40, 4}, {80, 40}}, lighter(grass, 0.6)), rect(10, 40, 60, 44, lighter(grass, 0.7))};
    s.looks.hit = {rect(0, 0, 0, 0, {})};
    return s;
}

Symbol loader_look_symbol() {
    // What a lesson page shows beneath its lesson movie while it loads, or for good when the
    // file cannot be read.
    Symbol s;
    s.id = "loader_1";
    s.art = {rect(0, 0, 1280, 720, lighter(sky, 0.4)), glyph("🌼", 580, 300, 120)};
    return s;
}

Symbol loader_clip_symbol(const LoaderClipClass& c) {
    Symbol s;
    s.id = c.class_name;
    s.class_name = c.class_name;
    if (c.has_loader_1) s.placements = {look::place("loader_1", "loader_1", 1, 1, 0, 0, 0)};
    return s;
}

void add_screen_art(Symbol& root) {
    auto add = [&root](const ArtList& art) { root.art.insert(root.art.end(), art.begin(), art.end()); };
    // Intro screen.
    add(meadow_background(intro_frame, intro_frame));
    add({on_frames(text("ABC Meadow", 240, 18, 800, 100, 72, ink, true), intro_frame, intro_frame),
         on_frames(rect(300, 128, 680, 420, cloud, 24, lighter(lake, 0.3), 6), intro_frame, intro_frame)});
    // Unit menu.
    add(meadow_background(2, menu_stop_frame));
    add({on_frames(text("Choose a unit", 340, 20, 600, 90, 56, ink, true), 2, menu_stop_frame)});
    for (const UnitRecord& r : unit_table()) {
        const std::string letters = catalogue::unit_letters(r.unit);
        int first = r.first_frame(), unit_screen = r.unit_page.screen_frame;
        std::string title = "Unit " + std::to_string(r.unit) + (letters.empty() ? "" : "   " + letters);
        add(meadow_background(first, unit_screen));
        add({on_frames(text(title, 240, 40, 800, 110, 64, ink, true), first, unit_screen)});
        // Lesson pages: a plain page beneath the lesson movie.
        add({on_frames(rect(0, 0, 1280, 720, lighter(meadow, 0.5)), unit_screen + 1, r.last_frame())});
    }
}

}  // namespace

Movie main_movie() {
    Movie movie;
    movie.name = main_movie_name;
    Symbol& root = movie.root;
    root.id = "main root";
    root.class_name = shell_root_class;
    root.frame_count = shell_frames;
    root.labels = {{"in_go", intro_frame}, {"start", menu_open_frame}};
    for (const UnitRecord& r : unit_table())
        for (const ShellPage* page : {&r.unit_page, &r.lessons_1_3, &r.lessons_4_6})
            root.labels[page->label] = page->screen_frame;
    add_screen_art(root);

    auto& placements = root.placements;
    auto put = [&placements](std::string name, std::string symbol, int first, int last, double x, double y,
                             int depth) {
        placements.push_back(look::place(std::move(name), std::move(symbol), first, last, x, y, depth));
    };

    // Intro screen: the intro animation in its loader clip and the skip button. Skip sits where
    // the unit menu shows only the logo, so that a second click of a double click on it lands
    // on nothing armed rather than on a unit button or `in_start`.
    add(movie, button("skip", {230, 110, grass, "Skip", 40, "⏩", 56}));
    put("", "loader_101_4", intro_frame, intro_frame, 320, 140, loader_depth);
    put("skip", "skip", intro_frame, intro_frame, 20, 14, screen_button_depth);

    // Unit menu: the logo, `in_start` and the 30 unit buttons, one instance each from frame 5
    // through every unit's screens, where the screens keep them hidden.
    add(movie, button("in_start", {210, 96, plum, "Intro", 34, "🎬", 44}));
    put("", "logo_loader_10", menu_open_frame, menu_stop_frame, 24, 14, loader_depth);
    put("in_start", "in_start", menu_arm_frame, shell_frames, 1046, 18, screen_button_depth);
    for (int u = 1; u <= unit_count; ++u) {
        add(movie, unit_button_symbol(u));
        int column = (u - 1) % 6, row = (u - 1) / 6;
        double x = 70 + column * (unit_button_width + 16), y = 150 + row * (unit_button_height + 12);
        put(unit_button(u), unit_button(u), intro_frame, intro_frame, x, y, screen_button_depth);
        put(unit_button(u), unit_button(u), menu_open_frame, shell_frames, x, y, screen_button_depth);
    }

    // Unit pages and lesson pages.
    add(movie, button("page_home", {120, 100, sun, "", 36, "🏠", 64}));
    add(movie, shared_home_symbol());
    add(movie, loader_look_symbol());
    for (const LoaderClipClass& c : loader_clip_classes())
        if (c.movie == main_movie_name) add(movie, loader_clip_symbol(c));
    put("home", "home_shared", intro_frame, intro_frame, 1180, 620, shared_home_depth);
    put("home", "home_shared", menu_open_frame, menu_open_frame, 1180, 620, shared_home_depth);
    for (const UnitRecord& r : unit_table()) {
        int u = r.unit;
        for (int half : {1, 2}) add(movie, lesson_button_symbol(u, half));
        // Unit 1's lesson buttons are armed on the unit menu while hidden, so they stay placed
        // as one instance from the menu's opening through unit 1's last frame.
        int lessons_first = r.lesson_buttons_armed_by_menu ? menu_open_frame : r.first_frame();
        if (r.lesson_buttons_armed_by_menu) {
            put(r.lesson_button_1, r.lesson_button_1, intro_frame, intro_frame, 150, 230, screen_button_depth);
            put(r.lesson_button_2, r.lesson_button_2, intro_frame, intro_frame, 730, 230, screen_button_depth);
        }
        put(r.lesson_button_1, r.lesson_button_1, lessons_first, r.last_frame(), 150, 230, screen_button_depth);
        put(r.lesson_button_2, r.lesson_button_2, lessons_first, r.last_frame(), 730, 230, screen_button_depth);
        put(r.unit_page.home_button, "page_home", r.unit_page.first_frame, r.unit_page.screen_frame, 20, 20,
            page_home_depth);
        for (int half : {1, 2}) {
            const ShellPage& page = half == 1 ? r.lessons_1_3 : r.lessons_4_6;
            const LoaderClipClass& loader = lesson_loader_class(u, half);
            std::string name = u == 1 && half == 1 ? "loader_u_1_p_1" : "";
            put(name, loader.class_name, page.first_frame, page.screen_frame, 0, 0, loader_depth);
            put(page.home_button, "page_home", page.first_frame, page.screen_frame, 12, 12, page_home_depth);
            put("home", "home_shared", page.first_frame, page.screen_frame, 1180, 620, shared_home_depth);
        }
    }
    return movie;
}

void register_shell(BehaviourRegistry& registry) {
    registry.add<ShellScreens>(main_movie_name, shell_root_class);
    register_loader_clips(registry);
}

}  // namespace abc::shell
