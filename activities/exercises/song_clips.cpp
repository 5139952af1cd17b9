#include "activities/exercises/song_clips.h"

#include <algorithm>
#include <set>

#include "look/look.h"
#include "platform/stage.h"
#include "platform/video.h"

namespace abc::exercises {

namespace {

constexpr double panel_width = 960;
constexpr double panel_height = 440;
constexpr double stage_width = 300;  // the left column: the singing bird above the button
constexpr double button_width = 240;
constexpr double button_height = 110;
constexpr double bird_size = 150;
constexpr double note_size = 64;
constexpr double screen_x = stage_width + 20;  // the right column: the song's players
constexpr double screen_width = panel_width - screen_x - 20;
constexpr double screen_y = 40;

Transform at(double x, double y, double scale = 1, double rotation = 0) {
    Transform t;
    t.x = x;
    t.y = y;
    t.scale_x = t.scale_y = scale;
    t.rotation = rotation;
    return t;
}

// The bird flies in from the right over the intro and lands above the button, where it stays.
std::vector<Keyframe> bird_keys() {
    const double home_x = (stage_width - bird_size) / 2;
    return {{1, at(panel_width - bird_size, 20, 0.6, 15)},
            {7, at(panel_width / 2, 110, 0.8, -10)},
            {13, at(home_x + 60, 20, 0.9, 8)},
            {song_arming_frame, at(home_x, 70)}};
}

// Each note floats up from the grass over the intro, one after another, and is gone by the song.
std::vector<Keyframe> note_keys(int index) {
    const double x = screen_x + 80 + index * 170;
    const int start = 1 + index * 3;
    return {{start, at(x, panel_height - 60, 0.4, -20)},
            {start + 6, at(x + 30, panel_height / 2, 0.9, 15)},
            {song_arming_frame, at(x - 20, 40, 1.1, -10)}};
}

// The first player plays the lesson's song by itself when the section shows it. A second player
// offers the next song of the pool and waits for its own play button, so that two songs never
// sound over each other. The songs are 4:3 pictures; the players stand side by side in the right
// column, as large as the column allows with their bars beneath.
Symbol player_symbol(const SongClipRow& row, int index) {
    const int count = row.video_players;
    Symbol s;
    s.id = row.class_name + "." + song_player(index);
    s.kind = SymbolKind::Video;
    s.video.file = song_video(index == 0 ? row.song : row.song % 4 + 1);
    s.video.skin = index == 0 ? VideoSkin::PlayBar : VideoSkin::PlayOverPicture;
    s.video.autoplay = index == 0;
    s.video.loop = false;
    VideoSpec barred = s.video;
    barred.skin = VideoSkin::PlayBar;
    barred.width = barred.height = 0;
    const double bar = video_player_box(barred).height;
    const double tallest = panel_height - screen_y - bar - 30;
    s.video.width = std::min((screen_width - (count - 1) * 20) / count, tallest * 4 / 3);
    s.video.height = s.video.width * 3 / 4;
    return s;
}

// Where a player stands: the players centred together in the right column.
Point player_origin(const SongClipRow& row, const Symbol& player, int index) {
    const double width = player.video.width;
    const double all = row.video_players * width + (row.video_players - 1) * 20;
    return {screen_x + (screen_width - all) / 2 + index * (width + 20), screen_y};
}

// The players come onto the frame after the label, so that every jump to "song" takes them off
// for one frame and places them anew: each click starts the song over, where players kept in
// place would play on, or stay at their end. On that one frame their screens stand there empty.
void add_players(const SongClipRow& row, Symbol& clip, std::vector<Symbol>& symbols) {
    for (int i = 0; i < row.video_players; ++i) {
        Symbol player = player_symbol(row, i);
        Point at = player_origin(row, player, i);
        clip.art.push_back(look::on_frames(look::rect(at.x, at.y, player.video.width, player.video.height, look::ink),
                                           song_label_frame, song_label_frame));
        clip.placements.push_back(
            look::place(song_player(i), player.id, song_label_frame + 1, song_stop_frame, at.x, at.y, 3));
        symbols.push_back(std::move(player));
    }
}

}  // namespace

const std::vector<SongClipRow>& song_clip_rows() {
    // The songs are ours to give: the pool's four songs in turn, to the lessons whose clip shows
    // a player.
    static const std::vector<SongClipRow> rows = {
        {"Unit_1_4_6", "con_loader_5_19", {}, 1, 1},
        {"Unit_5_1_3", "con_loader_5_25", {20}, 1, 2},
        {"Unit_10_1_3", "con_loader_5_15", {1, 20}, 2, 3},
        {"Unit_13_1_3", "con_loader_5_14", {1, 20}, 1, 4},
        {"Unit_14_1_3", "con_loader_5copy_15", {}, 0, 0},
        {"Unit_17_1_3", "con_loader_5_21", {20}, 2, 1},
        {"Unit_21_1_3", "con_loader_5_14", {1}, 1, 2},
        {"Unit_28_1_3", "con_loader_5_18", {20}, 0, 0},
    };
    return rows;
}

std::string song_player(int index) { return "player_" + std::to_string(index + 1); }

std::string song_video(int song) { return "video/song_" + std::to_string(song) + ".webm"; }

const SongClipRow* find_song_clip(const std::string& movie, const std::string& class_name) {
    for (const SongClipRow& row : song_clip_rows())
        if (row.movie == movie && row.class_name == class_name) return &row;
    return nullptr;
}

SongClip::SongClip(Instance& clip, const SongClipRow& row) : clip_(clip), row_(row) {
    std::set<int> frames(row.silence_frames.begin(), row.silence_frames.end());
    frames.insert({song_arming_frame, song_stop_frame});
    for (int frame : frames) clip.set_frame_action(frame, [this, frame] { on_frame(frame); });
}

void SongClip::on_frame(int frame) {
    const auto& silences = row_.silence_frames;
    if (std::find(silences.begin(), silences.end(), frame) != silences.end()) clip_.stage().sound().stop_all();
    if (frame == song_arming_frame) arm();
    if (frame == song_arming_frame || frame == song_stop_frame) clip_.stop();
}

// Passing the arming frame again finds the handler there already and adds nothing.
void SongClip::arm() {
    if (Instance* button = clip_.child(song_button))
        button->attach(PointerEvent::Click, {this, "song"}, [this] { clip_.goto_and_play(song_label); });
}

std::vector<Symbol> song_clip_symbols(const SongClipRow& row) {
    const std::string bird_id = row.class_name + ".bird";
    const std::string note_id = row.class_name + ".note";
    const std::string button_id = row.class_name + ".button";

    Symbol clip;
    clip.id = clip.class_name = row.class_name;
    clip.frame_count = song_stop_frame;
    clip.labels = {{song_label, song_label_frame}};
    clip.art = {look::rect(0, 0, panel_width, panel_height, look::lighter(look::sky, 0.4), 28,
                           look::lighter(look::lake, 0.3), 4),
                look::ellipse(40, panel_height - 70, panel_width - 80, 50, look::lighter(look::grass, 0.4))};
    if (row.video_players == 0)  // without a player the bird sings the song in big notes
        clip.art.push_back(look::on_frames(look::glyph("🎶", screen_x + screen_width / 2 - 110, 90, 220),
                                           song_label_frame, song_stop_frame));

    Placement bird = look::place("", bird_id, 1, song_stop_frame, 0, 0, 2);
    bird.keyframes = bird_keys();
    bird.transform = bird.keyframes.front().transform;
    clip.placements.push_back(bird);
    for (int i = 0; i < 3; ++i) {
        Placement note = look::place("", note_id, 1, song_arming_frame, 0, 0, 1);
        note.keyframes = note_keys(i);
        note.transform = note.keyframes.front().transform;
        clip.placements.push_back(note);
    }
    clip.placements.push_back(look::place(song_button, button_id, 1, song_stop_frame, (stage_width - button_width) / 2,
                                          panel_height - button_height - 40, 4));

    Symbol singer;
    singer.id = bird_id;
    singer.art = look::picture("bird", 0, 0, bird_size);
    Symbol note;
    note.id = note_id;
    note.art = {look::glyph("🎵", 0, 0, note_size)};

    int index = static_cast<int>(&row - song_clip_rows().data());
    Symbol button = look::button(button_id, {.width = button_width,
                                             .height = button_height,
                                             .color = look::accent(index),
                                             .label = "Sing",
                                             .label_size = 38,
                                             .emoji = std::string(look::emoji_for("song")),
                                             .emoji_size = 56});
    std::vector<Symbol> symbols = {Symbol{}, singer, note, button};
    add_players(row, clip, symbols);
    symbols.front() = std::move(clip);
    return symbols;
}

std::vector<ExerciseClip> song_clips_clips() {
    std::vector<ExerciseClip> clips;
    for (const SongClipRow& row : song_clip_rows())
        clips.push_back({row.movie, row.class_name, song_clip_symbols(row), {0, 0, panel_width, panel_height}, ""});
    return clips;
}

void register_song_clips(BehaviourRegistry& registry) {
    for (const SongClipRow& row : song_clip_rows()) registry.add_row<SongClip>(row);
}

}  // namespace abc::exercises
