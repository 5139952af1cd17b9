#include "activities/exercises/video_holders/holder_layout.h"

#include "activities/exercises/shared/video_player.h"
#include "look/look.h"

namespace abc::exercises {

namespace {

using look::pose;

constexpr double panel_width = 400;  // the players are 4:3, as the videos of the pool
constexpr double panel_height = 360;
constexpr double border = 20;
constexpr double player_width = panel_width - 2 * border;
constexpr double player_height = 270;
constexpr double flyer_size = 48;

// A small butterfly rests at the left of the strip beneath the players until the run starts,
// then drifts to the right by the stop frame (or the last frame), bobbing on the way.
std::vector<Keyframe> flyer_keys(int first, int last) {
    const double y = player_height + border + (panel_height - player_height - border) / 2;
    std::vector<Keyframe> keys;
    auto key = [&keys](int frame, Transform t) {
        if (keys.empty() || frame > keys.back().frame) keys.push_back({frame, t});
    };
    const double left = border + flyer_size / 2;
    const double right = panel_width - border - flyer_size / 2;
    key(1, pose({.x = left, .y = y, .scale = 0.8, .rotation = -10}));
    key(first, pose({.x = left, .y = y, .scale = 0.8, .rotation = -10}));
    int span = last - first;
    if (span >= 4) {
        key(first + span / 4, pose({.x = left + (right - left) * 0.25, .y = y - 10, .scale = 1.0, .rotation = 10}));
        key(first + span / 2, pose({.x = left + (right - left) * 0.5, .y = y + 6, .scale = 0.9, .rotation = -8}));
        key(first + 3 * span / 4, pose({.x = left + (right - left) * 0.75, .y = y - 10, .scale = 1.0, .rotation = 10}));
    }
    key(last, pose({.x = right, .y = y}));
    return keys;
}

}  // namespace

std::vector<Symbol> video_holder_symbols(const VideoHolderRow& row) {
    const int frames = holder_frames(row);
    const int first = holder_player_frame(row);
    const int index = static_cast<int>(&row - video_holder_rows().data());

    Symbol holder;
    holder.id = holder.class_name = row.class_name;
    holder.frame_count = frames;
    holder.art = {look::rect(0, 0, panel_width, panel_height, look::lighter(look::accent(index), 0.55), 26,
                             look::accent(index), 5),
                  look::rect(border - 4, border - 4, player_width + 8, player_height + 8, look::ink, 8)};
    std::vector<Symbol> symbols = {holder};

    // The players share the frames from the first that holds them to the last, in turn. One
    // voice at a time: the first starts by itself, the others show their first picture and wait
    // for a click.
    const int count = static_cast<int>(row.videos.size());
    const int span = frames - first + 1;
    for (int i = 0; i < count; ++i) {
        Symbol player = video_player(row.class_name + ".video_" + std::to_string(i + 1),
                                     {.file = row.videos[static_cast<std::size_t>(i)],
                                      .skin = VideoSkin::PlayOverPicture,
                                      .autoplay = i == 0,
                                      .width = player_width,
                                      .height = player_height});
        symbols.push_back(player);
        int from = first + span * i / count;
        int to = i + 1 == count ? frames : first + span * (i + 1) / count - 1;
        symbols.front().placements.push_back(look::place("", player.id, from, to, border, border, 1 + i));
    }

    Symbol flyer;
    flyer.id = row.class_name + ".flyer";
    flyer.art = {look::glyph("🦋", -flyer_size / 2, -flyer_size / 2, flyer_size)};
    symbols.push_back(flyer);
    const int run_start = row.shape == HolderShape::Waiting ? 2 : 1;
    const int last = row.stop_frame > 0 ? row.stop_frame : frames;
    Placement fly = look::place("", flyer.id, 1, frames, 0, 0, count + 1);
    fly.keyframes = flyer_keys(run_start, last);
    fly.transform = fly.keyframes.front().transform;
    symbols.front().placements.push_back(fly);
    return symbols;
}

std::vector<Symbol> video_holder_symbols(const std::string& movie, const std::string& class_name) {
    const VideoHolderRow* row = find_video_holder(movie, class_name);
    return row ? video_holder_symbols(*row) : std::vector<Symbol>{};
}

Box video_holder_box() { return {0, 0, panel_width, panel_height}; }

}  // namespace abc::exercises
