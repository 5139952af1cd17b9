// [SECTION] index: geometry of the five card layouts, object looks, intro tweens, video players,
// picture clips, card symbols, slide placements.
#include "activities/sound_cards/card_layout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "activities/sound_cards/card_table.h"
#include "activities/sound_cards/sound_resources.h"
#include "look/look.h"
#include "platform/video.h"

namespace abc::sound_cards {

namespace {

using namespace abc::look;

constexpr double gap = 24;
constexpr double largest_tile = 230;
constexpr double video_column = 420;
constexpr int loop_frames = 48;
constexpr int picture_clip_frames = 18;

std::string part_id(const CardClass& card, const std::string& part) { return card.class_name + "." + part; }

bool is_letter_sound(const std::string& sound) {
    const SoundName* s = find_sound(sound);
    return s && (s->form == SoundForm::capital_letter || s->form == SoundForm::small_letter);
}

bool loops(const CardClass& card) { return card.stop == never_stops && card.play != CardPlay::toggle; }

// [SECTION] Geometry

struct Slot {
    const PlannedObject* object;
    Box box;
};

struct VideoSlot {
    std::string file;
    Box box;  // the picture; the skin's bar, where it has one, lies beneath
    VideoSkin skin = VideoSkin::PlayBar;
};

struct Geometry {
    std::vector<Slot> objects;
    std::vector<VideoSlot> videos;  // the players that are no card objects
};

// Rows of objects laid out as a grid of equal cells, centred in `area` (or at its top).
void grid(Geometry& g, const std::vector<std::vector<const PlannedObject*>>& rows, Box area, double cell_w,
          double cell_h, bool at_top) {
    std::size_t columns = 0;
    for (const auto& r : rows) columns = std::max(columns, r.size());
    double w = columns * cell_w + (columns - 1) * gap, h = rows.size() * cell_h + (rows.size() - 1) * gap;
    double left = area.x + (area.width - w) / 2, top = at_top ? area.y : area.y + (area.height - h) / 2;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c]) g.objects.push_back({rows[r][c], {left + c * (cell_w + gap), top + r * (cell_h + gap), cell_w, cell_h}});
}

double cell_for(Box area, std::size_t columns, std::size_t rows) {
    double w = (area.width - (columns - 1) * gap) / columns, h = (area.height - (rows - 1) * gap) / rows;
    return std::min({w, h, largest_tile});
}

// The lesson's letter: that of its letter sounds, or the first letter of its first word.
char letter_of(const CardPlan& plan) {
    for (const PlannedObject& o : plan.objects)
        if (is_letter_sound(o.sound)) return o.sound.back();
    for (const PlannedObject& o : plan.objects)
        if (!o.sound.empty()) return o.sound.front();
    return 'a';
}

std::vector<std::string> words_of(const CardPlan& plan) {
    std::vector<std::string> words;
    for (const PlannedObject& o : plan.objects)
        if (!o.sound.empty() && !is_letter_sound(o.sound) &&
            std::find(words.begin(), words.end(), o.sound) == words.end())
            words.push_back(o.sound);
    return words;
}

// Which video each player shows: one player per word shows the words; one more adds the letter
// first; a single player on a card of two words shows the letter.
std::vector<std::string> video_files(const CardPlan& plan) {
    const CardClass& card = *plan.card;
    int players = card.video_players;
    for (const PlannedObject& o : plan.objects) players -= o.kind == ObjectKind::video;
    std::vector<std::string> words = words_of(plan), files;
    std::string letter = std::string("video/letter_") + letter_of(plan) + ".webm";
    if (players <= 0) return files;
    if (players == static_cast<int>(words.size()) + 1) files.push_back(letter);
    if (players == 1 && words.size() == 2) return {letter};
    for (const std::string& w : words)
        if (static_cast<int>(files.size()) < players) files.push_back("video/word_" + w + ".webm");
    return files;
}

void place_videos(Geometry& g, const std::vector<std::string>& files) {
    if (files.empty()) return;
    double w = files.size() == 1 ? 400 : files.size() == 2 ? 288 : 256, h = w * 9 / 16;
    VideoSkin skin = files.size() == 3 ? VideoSkin::PlayOverPicture : VideoSkin::PlayBar;
    double tall = h + (skin == VideoSkin::PlayBar ? 64 : 0);
    double total = files.size() * tall + (files.size() - 1) * 16;
    double x = card_width - video_column + (video_column - w) / 2, y = (card_height - total) / 2;
    for (std::size_t i = 0; i < files.size(); ++i) g.videos.push_back({files[i], {x, y + i * (tall + 16), w, h}, skin});
}

const PlannedObject* find_shows(const CardPlan& plan, Shows shows, const std::string& sound = "") {
    for (const PlannedObject& o : plan.objects)
        if (o.shows == shows && (sound.empty() || o.sound == sound)) return &o;
    return nullptr;
}

Geometry geometry(const CardPlan& plan) {
    const CardClass& card = *plan.card;
    Geometry g;
    if (card.layout == CardLayout::one_button) {
        g.objects.push_back({&plan.objects.front(), {0, 0, one_button_width, one_button_height}});
        return g;
    }
    std::vector<std::string> files = video_files(plan);
    place_videos(g, files);
    constexpr double margin = 16;
    Box area{margin, margin, (files.empty() ? card_width : card_width - video_column) - 2 * margin, card_height - 2 * margin};
    const PlannedObject* capital = find_shows(plan, Shows::capital_letter);
    const PlannedObject* small = find_shows(plan, Shows::small_letter);
    std::vector<std::string> words = words_of(plan);

    switch (card.layout) {
        case CardLayout::letter_word: {
            if (plan.objects.size() == 3) {  // the three-object form: the word on one object
                double cell = cell_for(area, 3, 2);
                grid(g, {{capital, small, find_shows(plan, Shows::picture_and_word)}}, area, cell, cell, true);
            } else {
                double cell = cell_for(area, 2, 2);
                grid(g, {{capital, small}, {find_shows(plan, Shows::picture), find_shows(plan, Shows::written_word)}},
                     area, cell, cell, false);
            }
            break;
        }
        case CardLayout::letter_review: {
            // A row per word: its picture, its written word, and a letter at the end.
            std::vector<std::vector<const PlannedObject*>> rows;
            for (std::size_t i = 0; i < words.size(); ++i)
                rows.push_back({find_shows(plan, Shows::picture, words[i]), find_shows(plan, Shows::written_word, words[i]),
                                i == 0 ? capital : small});
            double cell = cell_for(area, 3, rows.size());
            grid(g, rows, area, cell, cell, false);
            break;
        }
        case CardLayout::picture_card: {
            std::vector<const PlannedObject*> row;
            for (const PlannedObject& o : plan.objects) row.push_back(&o);
            double cell = cell_for(area, 3, 2);
            grid(g, {row}, area, cell, cell, true);
            break;
        }
        case CardLayout::word_board: {
            std::size_t n = plan.objects.size();
            std::size_t columns = n <= 4 ? n : n == 9 ? 3 : (n + 1) / 2;
            std::size_t rows = (n + columns - 1) / columns;
            double w = std::min(380.0, (area.width - (columns - 1) * gap) / columns);
            double h = std::min(largest_tile, (area.height - (rows - 1) * gap) / rows);
            std::vector<std::vector<const PlannedObject*>> cells(rows);
            for (std::size_t i = 0; i < n; ++i) cells[i / columns].push_back(&plan.objects[i]);
            grid(g, cells, area, w, h, false);
            break;
        }
        case CardLayout::one_button: break;
    }
    return g;
}

// [SECTION] Looks

std::size_t glyph_count(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char ch) { return (ch & 0xc0) != 0x80; }));
}

// A text size at which the words fit the box on one line (Andika runs about half an em wide).
double fitting_size(const std::string& words, double w, double h) {
    return std::min(h, 1.8 * w / std::max<std::size_t>(glyph_count(words), 1));
}

// What the object shows, inside (0, lift, w, h).
ArtList face_content(const PlannedObject& o, double w, double h, double lift, Color colour) {
    const std::string& sound = o.sound;
    if (is_letter_sound(sound))
        return {text(written_form(sound), 0, lift, w, h, h * 0.62, darker(colour, 0.35), true)};
    std::string words = written_form(sound), word = picture_word(sound);
    switch (o.shows) {
        case Shows::picture: {
            double s = std::min(w, h) * 0.8;
            return picture(word, (w - s) / 2, lift + (h - s) / 2, s);
        }
        case Shows::written_word:
            return {text(words, 8, lift, w - 16, h, fitting_size(words, w - 16, h * 0.36), ink, true)};
        case Shows::picture_and_word:
        case Shows::capital_letter:
        case Shows::small_letter: break;
    }
    if (w >= 1.8 * h) {  // a wide button: the picture at the left, the words beside it
        double s = h * 0.72;
        ArtList art = picture(word, 14, lift + (h - s) / 2, s);
        art.push_back(text(words, s + 22, lift, w - s - 34, h, fitting_size(words, w - s - 34, h * 0.34), ink, true));
        return art;
    }
    double s = std::min(w * 0.8, h * 0.62);
    ArtList art = picture(word, (w - s) / 2, lift + h * 0.05, s);
    art.push_back(text(words, 8, lift + h * 0.66, w - 16, h * 0.3, fitting_size(words, w - 16, h * 0.24), ink, true));
    return art;
}

ArtList tile(const PlannedObject& o, double w, double h, Color colour, Color fill, double lift) {
    double radius = std::min(w, h) * 0.16;
    ArtList art = {rect(4, 8, w - 4, h - 4, shadow, radius),
                   rect(0, lift, w - 4, h - 6, fill, radius, darker(colour, 0.2), 4)};
    ArtList content = face_content(o, w - 4, h - 6, lift, colour);
    art.insert(art.end(), content.begin(), content.end());
    return art;
}

Color colour_of(const CardClass& card, const PlannedObject& o, int index) {
    if (card.layout == CardLayout::one_button) {
        // One-button cards stand side by side on their slides: each takes a colour of its own.
        std::size_t h = 0;
        for (char ch : card.class_name) h = h * 31 + static_cast<unsigned char>(ch);
        return accent(static_cast<int>(h % 6));
    }
    if (o.shows == Shows::capital_letter) return lake;
    if (o.shows == Shows::small_letter) return plum;
    return accent(index + 1);
}

Symbol object_symbol(const CardClass& card, const PlannedObject& o, Box box, int index) {
    Symbol s;
    s.id = part_id(card, o.name);
    Color colour = colour_of(card, o, index);
    if (o.kind == ObjectKind::button) {
        // Buttons proper: coloured faces with their own pointer-over and pressed looks.
        s.kind = SymbolKind::Button;
        s.looks.up = tile(o, box.width, box.height, colour, lighter(colour, 0.62), 0);
        s.looks.over = tile(o, box.width, box.height, colour, lighter(colour, 0.75), -2);
        s.looks.down = tile(o, box.width, box.height, colour, lighter(colour, 0.45), 3);
        s.looks.hit = {rect(0, 0, box.width, box.height, colour)};
    } else {
        s.art = tile(o, box.width, box.height, colour, cloud, 0);
    }
    return s;
}

// [SECTION] Intro tweens

// The object arrives in its place over the frames before its arming frame, one after another,
// rising and growing from beneath its place; on the looping cards it bobs gently.
Placement object_placement(const CardClass& card, const PlannedObject& o, Box box, int order, int count, int frames,
                           const std::string& symbol) {
    Placement p = look::place(o.name, symbol, 1, frames, box.x, box.y, 10 + order);
    Transform home = p.transform;
    if (loops(card)) {
        Transform up = home;
        up.y -= 8;
        p.keyframes = {{frames / 2, up}, {frames, home}};
        return p;
    }
    int span = o.arming_frame - 1;
    if (span < 2) return p;
    Transform start = home;
    start.x += box.width * 0.3;
    start.y += box.height * 0.3 + 80;
    start.scale_x = start.scale_y = 0.4;
    start.alpha = 0;
    int from = 1 + span * order / (2 * count);
    int to = std::min(span, from + std::max(2, span * 2 / 5));
    p.transform = start;
    if (from > 1) p.keyframes.push_back({from, start});
    p.keyframes.push_back({to, home});
    return p;
}

// [SECTION] Picture clips

// A picture clip waits on frame 1; from frame 2 its picture hops and settles.
std::vector<Symbol> picture_clip_symbols(const CardClass& card, const PlannedObject& button, Box box) {
    Symbol art;
    art.id = part_id(card, button.picture) + ".art";
    double s = box.width;
    art.art = picture(picture_word(button.sound), 0, 0, s);
    Symbol clip;
    clip.id = part_id(card, button.picture);
    clip.class_name = clip.id;
    clip.frame_count = picture_clip_frames;
    Placement p = look::place("", art.id, 1, picture_clip_frames, 0, 0, 0);
    // The picture scaled about its bottom middle and lifted by `rise`.
    auto hop = [&](double rise, double scale) {
        return look::pose({.x = s * (1 - scale) / 2, .y = s * (1 - scale) - rise, .scale = scale});
    };
    p.keyframes = {{2, hop(0, 1)}, {6, hop(s * 0.22, 1.12)}, {10, hop(0, 0.94)}, {13, hop(s * 0.08, 1.03)},
                   {16, hop(0, 1)}};
    clip.placements = {p};
    return {clip, art};
}

}  // namespace

// [SECTION] Card symbols

int card_frame_count(const CardClass& card) {
    if (card.stop_frame() != 0) return std::max(card.stop_frame(), card.last_arming_frame());
    return loops(card) ? loop_frames : 1;
}

std::vector<Symbol> card_symbols(const CardClass& card) {
    const CardPlan& plan = card_plan(card);
    Geometry g = geometry(plan);
    int frames = card_frame_count(card);
    Symbol s;
    s.id = card.class_name;
    s.class_name = card.class_name;
    s.frame_count = frames;
    if (card.layout != CardLayout::one_button)
        s.art = {rect(0, 0, card_width, card_height, Color{paper.r, paper.g, paper.b, 245}, 28, lighter(grass, 0.4), 4)};
    std::vector<Symbol> parts;
    int order = 0;
    for (const Slot& slot : g.objects) {
        const PlannedObject& o = *slot.object;
        Box box = slot.box;
        if (!o.picture.empty()) {
            // A picture restart button sits beneath its picture clip.
            double picture_size = std::min(box.width, box.height * 0.55);
            Box picture_box{box.x + (box.width - picture_size) / 2, box.y, picture_size, picture_size};
            box = {box.x, box.y + picture_size + 8, box.width, box.height - picture_size - 8};
            for (Symbol& p : picture_clip_symbols(card, o, picture_box)) parts.push_back(std::move(p));
            s.placements.push_back(
                look::place(o.picture, part_id(card, o.picture), 1, frames, picture_box.x, picture_box.y, 5));
        }
        std::string id = part_id(card, o.name);
        if (o.kind == ObjectKind::video) {
            // The video player that is a card object: its picture is the object, its bar the player's.
            // It waits for the child, who clicks it as any other object; the card's own players
            // have the voice.
            Symbol v;
            v.id = id;
            v.kind = SymbolKind::Video;
            v.video = {"video/word_" + o.sound + ".webm", VideoSkin::PlayBar, false, false, box.width, box.width * 9 / 16};
            box.y += (box.height - video_player_box(v.video).height) / 2;
            parts.push_back(v);
        } else {
            PlannedObject shown = o;
            if (!o.picture.empty()) shown.shows = Shows::written_word;
            parts.push_back(object_symbol(card, shown, box, order));
        }
        s.placements.push_back(object_placement(card, o, box, order, static_cast<int>(g.objects.size()), frames, id));
        ++order;
    }
    for (std::size_t i = 0; i < g.videos.size(); ++i) {
        const VideoSlot& slot = g.videos[i];
        Symbol v;
        v.id = part_id(card, "video_" + std::to_string(i + 1));
        v.kind = SymbolKind::Video;
        // The first player starts by itself as the card comes in; the others wait for a click.
        v.video = {slot.file, slot.skin, i == 0, false, slot.box.width, slot.box.height};
        parts.push_back(v);
        s.placements.push_back(look::place("", v.id, 1, frames, slot.box.x, slot.box.y, 2));
    }
    std::vector<Symbol> symbols = {std::move(s)};
    for (Symbol& p : parts) symbols.push_back(std::move(p));
    return symbols;
}

std::vector<PictureClip> picture_clips() {
    std::vector<PictureClip> clips;
    for (const CardClass& card : card_table())
        for (const PlannedObject& o : card_plan(card).objects)
            if (!o.picture.empty()) clips.push_back({card.movie, part_id(card, o.picture)});
    return clips;
}

// [SECTION] Slide placements

namespace {

struct LessonSlides {
    std::string movie;
    std::vector<std::vector<std::string>> slides;  // slide 1, 2, ...: the cards on it
};

// Which cards sit on which slide. Letter lessons: each word's letter-word card on a slide of its
// own, in the order of the lesson's words, then the review card; the one-button cards of a word
// sit beside that word's card; the one-button cards of the a and b lessons go in groups of the
// letter, then its words.
const std::vector<LessonSlides>& lesson_slides() {
    static const std::vector<LessonSlides> table = {
        {"Unit_2_4_6",
         {{"asa_4_21", "s_a_23", "asa_3_13", "apple_25"},
          {"asa_4aaa_30", "s_aa_32", "anttt_34", "ant_2_36"},
          {"aa_3_38"},
          {"asa_4aa333_43", "s_aaaa333_45", "asa_3aa333_49", "ant_2aa333_53"},
          {"cant_64", "capt_66", "cattt_01t_68"}}},
        {"Unit_3_4_6",
         {{"kkbol1_23", "kbol2_25"}, {"a_a_1_12"}, {"aa_2_29", "bALON_31"}, {"aa_3_48"}, {"bALll_54", "bALON_57"},
          {"mmmm_92"}}},
        {"Unit_4_4_6", {{"Symbol1copy2_29"}, {"a_a_1_14"}, {"Symbol3copy_45"}, {"all_obj_4_76"}}},
        {"Unit_5_4_6", {{"Symbol4_30"}, {"a_a_1_14"}, {"Symbol1_47"}}},
        {"Unit_6_4_6", {{"Symbol1copy_13"}, {"Symbol1copy2_29"}, {"Symbol1copy3_46"}}},
        {"Unit_8_4_6", {{"Symbol3copy2_30"}, {"Symbol4_14"}, {"Symbol4copy_46"}}},
        {"Unit_9_4_6", {{"Symbol3copy4_13"}, {"Symbol3copy5_30"}, {"Symbol3copy6_46"}}},
        {"Unit_10_4_6", {{"Symbol3_11"}, {"Symbol6_27"}, {"Symbol1_41"}}},
        {"Unit_11_4_6", {{"Symbol3copy5_31"}, {"Symbol3copy_15"}, {"Symbol3copy7_46"}}},
        {"Unit_12_4_6", {{"Symbol1_14"}, {"Symbol3copy2_31"}, {"Symbol1copy5_46"}}},
        {"Unit_14_4_6", {{"Symbol3_13"}, {"Symbol2_30"}, {"Symbol1copy_55"}}},
        {"Unit_15_4_6", {{"Symbol3copy3_15", "lamp_16"}, {"Symbol4_30"}, {"Symbol4copy_46"}}},
        {"Unit_16_4_6", {{"Symbol1copy11_15"}, {"Symbol1copy12_33"}, {"Symbol4copy_50"}}},
        {"Unit_17_4_6", {{"nn_32"}, {"Symbol8_15"}, {"Symbol7_48"}}},
        {"Unit_18_4_6", {{"Symbol2copy3_15"}, {"Symbol2copy4_32"}, {"Symbol1copy3_49"}}},
        {"Unit_20_4_6", {{"Symbol1copy_30"}, {"Symbol4_13", "pencil_19"}, {"Symbol3_47"}}},
        {"Unit_21_4_6",
         {{"Symbol4copy2_71"}, {"Symbol1copy8_34", "quilt_36"}, {"aa_2_108"}, {"Symbol6_16"}, {"Symbol1copy5_53"},
          {"aa_2_94"}}},
        {"Unit_22_4_6", {{"a_a_1_14"}, {"Symbol1_30"}, {"aa_2_47"}}},
        {"Unit_23_4_6", {{"Symbol1_30"}, {"a_a_1_12"}, {"aa_2_47"}}},
        {"Unit_25_4_6", {{"Symbol1_29"}, {"a_a_1_12"}, {"aa_2_45"}}},
        {"Unit_26_4_6", {{"Symbol1_26"}, {"a_a_1_12"}, {"aa_2_41"}}},
        {"Unit_27_4_6", {{"Symbol1_32"}, {"a_a_1_12"}, {"aa_2_49"}}},
        {"Unit_28_4_6",
         {{"Symbol1_45"}, {"a_a_1_15"}, {"aa_2_80"}, {"Symbol1copy2_63"}, {"a_a_1_30"}, {"aa_2_92"}}},
        {"Unit_29_1_3", {{"a_a_1_27"}, {"aa_2_12"}, {"aa_3_43"}}},
        {"Unit_8_1_3",
         {{"Symbol5_26", "Symbol6_28", "cat_01_16", "d_12s_18", "pp_24"}, {"ant_2_14", "jug_20", "orange_22"}}},
        {"Unit_5_1_3", {{"con_loader_2_19"}, {"all_ob_1"}}},
        {"Unit_7_1_3", {{"all_ob_11"}}},
        {"Unit_10_1_3", {{"all_ob_1"}}},
        {"Unit_11_1_3", {{"Symbol4_1"}}},
        {"Unit_13_1_3", {{"all_ob_1"}}},
        {"Unit_16_1_3", {{"all_ob_1"}}},
        {"Unit_17_1_3", {{"all_ob_1"}}},
        {"Unit_19_1_3", {{"all_ob_1"}, {"all_obcopy_14"}}},
        {"Unit_21_1_3", {{"all_ob_1"}}},
        {"Unit_22_1_3", {{"all_ob_1"}}},
        {"Unit_23_1_3", {{"all_ob_1"}, {"Symbol1copy3_50"}}},
        {"Unit_25_1_3", {{"all_obcopy2_1"}}},
        {"Unit_30_1_3", {{"all_ob_13"}}},
    };
    return table;
}

// A card whose first own player starts by itself as the card comes in.
bool speaks(const CardClass& card) { return !geometry(card_plan(card)).videos.empty(); }

}  // namespace

std::vector<lessons::SlideActivity> card_placements() {
    const Box area = lessons::activity_area;
    std::vector<lessons::SlideActivity> placements;
    for (const LessonSlides& lesson : lesson_slides()) {
        for (std::size_t k = 0; k < lesson.slides.size(); ++k) {
            const auto& names = lesson.slides[k];
            int slide = static_cast<int>(k) + 1;
            bool has_big_card = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
                return find_card(lesson.movie, n)->layout != CardLayout::one_button;
            });
            std::vector<std::string> buttons;
            for (const std::string& n : names) {
                if (find_card(lesson.movie, n)->layout == CardLayout::one_button)
                    buttons.push_back(n);
                else
                    placements.push_back({.movie = lesson.movie, .slide = slide, .symbol = n, .name = n, .x = area.x,
                                          .y = area.y, .speaks = speaks(*find_card(lesson.movie, n))});
            }
            if (has_big_card) {
                // Beside a card of one row of objects: in the free room beneath that row.
                for (std::size_t i = 0; i < buttons.size(); ++i)
                    placements.push_back({lesson.movie, slide, buttons[i], buttons[i],
                                          area.x + gap + i * (one_button_width + gap),
                                          area.y + card_height - one_button_height - gap, 1, 1});
                continue;
            }
            // Alone on a slide: in rows of up to four, centred.
            std::size_t n = buttons.size(), columns = n <= 4 ? n : (n + 1) / 2, rows = (n + columns - 1) / columns;
            double space = 2 * gap;
            double h = rows * one_button_height + (rows - 1) * space;
            for (std::size_t i = 0; i < n; ++i) {
                std::size_t row = i / columns, column = i % columns;
                std::size_t in_row = std::min(columns, n - row * columns);
                double row_w = in_row * one_button_width + (in_row - 1) * space;
                double x = area.x + (area.width - row_w) / 2 + column * (one_button_width + space);
                double y = area.y + (area.height - h) / 2 + row * (one_button_height + space);
                placements.push_back({lesson.movie, slide, buttons[i], buttons[i], x, y, 1, 0});
            }
        }
    }
    return placements;
}

}  // namespace abc::sound_cards
