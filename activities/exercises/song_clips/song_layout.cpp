#include "activities/exercises/song_clips/song_layout.h"

#include <algorithm>

#include "activities/exercises/shared/video_player.h"
#include "look/look.h"
#include "platform/video.h"

namespace abc::exercises {

namespace {

using look::pose;

constexpr double panel_width = song_clip_width;
constexpr double panel_height = song_clip_height;
constexpr double stage_width = 300;  // the left column: the singing bird above the button
constexpr double button_width = 240;
constexpr double button_height = 110;
constexpr double bird_size = 150;
constexpr double note_size = 64;
constexpr double screen_x = stage_width + 20;  // the right column: the song's players
constexpr double screen_width = panel_width - screen_x - 20;
constexpr double screen_y = 40;

// The bird flies in from the right over the intro and lands above the button, where it stays.
std::vector<Keyframe> bird_keys() {
    const double home_x = (stage_width - bird_size) / 2;
    return {{1, pose({.x = panel_width - bird_size, .y = 20, .scale = 0.6, .rotation = 15})},
            {7, pose({.x = panel_width / 2, .y = 110, .scale = 0.8, .rotation = -10})},
            {13, pose({.x = home_x + 60, .y = 20, .scale = 0.9, .rotation = 8})},
            {song_arming_frame, pose({.x = home_x, .y = 70})}};
}

// Each note floats up from the grass over the intro, one after another, and is gone by the song.
std::vector<Keyframe> note_keys(int index) {
    const double x = screen_x + 80 + index * 170;
    const int start = 1 + index * 3;
    return {{start, pose({.x = x, .y = panel_height - 60, .scale = 0.4, .rotation = -20})},
            {start + 6, pose({.x = x + 30, .y = panel_height / 2, .scale = 0.9, .rotation = 15})},
            {song_arming_frame, pose({.x = x - 20, .y = 40, .scale = 1.1, .rotation = -10})}};
}

// The first player plays the lesson's song by itself when the section shows it. A second player
// offers the next song of the pool and waits for its own play button, so that two songs never
// sound over each other. The songs are 4:3 pictures; the players stand side by side in the right
// column, as large as the column allows with their bars beneath.
Symbol player_symbol(const SongClipRow& row, int index) {
    const int count = row.video_players;
    Symbol s = video_player(row.class_name + "." + song_player(index),
                            {.file = song_video(index == 0 ? row.song : row.song % 4 + 1),
                             .skin = index == 0 ? VideoSkin::PlayBar : VideoSkin::PlayOverPicture,
                             .autoplay = index == 0});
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

std::string song_player(int index) { return "player_" + std::to_string(index + 1); }

std::string song_video(int song) { return video_file("song_" + std::to_string(song)); }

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

}  // namespace abc::exercises
