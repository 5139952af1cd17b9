#include "activities/exercises/video_holders.h"

#include <algorithm>
#include <set>

#include "look/look.h"
#include "platform/stage.h"

namespace abc::exercises {

namespace {

using Shape = HolderShape;

constexpr double panel_width = 400;  // the players are 4:3, as the videos of the pool
constexpr double panel_height = 360;
constexpr double border = 20;
constexpr double player_width = panel_width - 2 * border;
constexpr double player_height = 270;
constexpr double flyer_size = 48;

std::string video(const std::string& name) { return "video/" + name + ".webm"; }
std::string word(const std::string& w) { return video("word_" + w); }
std::string letter(const std::string& l) { return video("letter_" + l); }

Transform at(double x, double y, double scale = 1, double rotation = 0) {
    Transform t;
    t.x = x;
    t.y = y;
    t.scale_x = t.scale_y = scale;
    t.rotation = rotation;
    return t;
}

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
    key(1, at(left, y, 0.8, -10));
    key(first, at(left, y, 0.8, -10));
    int span = last - first;
    if (span >= 4) {
        key(first + span / 4, at(left + (right - left) * 0.25, y - 10, 1.0, 10));
        key(first + span / 2, at(left + (right - left) * 0.5, y + 6, 0.9, -8));
        key(first + 3 * span / 4, at(left + (right - left) * 0.75, y - 10, 1.0, 10));
    }
    key(last, at(right, y, 1, 0));
    return keys;
}

}  // namespace

const std::vector<VideoHolderRow>& video_holder_rows() {
    // The videos are ours: the lesson's letters or words, songs for the rhymes and the long
    // loaders, happy for the happy reaction.
    static const std::vector<VideoHolderRow> rows = {
        {"Unit_1_4_6", "con_loader_3_21", Shape::PlayThrough, {}, 1082, {video("song_1")}},
        // These two show their player on the stop frame itself.
        {"Unit_2_4_6", "a_a_1_11", Shape::PlayThrough, {52}, 59, {letter("a")}, 59},
        {"Unit_2_4_6", "aa_2_27", Shape::PlayThrough, {57}, 60, {word("ant")}, 60},
        {"Unit_2_4_6", "obj1_71", Shape::PlayThrough, {1}, 20, {word("apple")}},
        {"Unit_2_4_6", "obj2_72", Shape::PlayThrough, {1}, 20, {word("arm")}},
        {"Unit_3_1_3", "con_loader_end_23", Shape::PlayThrough, {}, 26, {video("goodbye")}},
        {"Unit_4_4_6", "obj1_86", Shape::PlayThrough, {}, 9, {word("cat")}},
        {"Unit_4_4_6", "obj2_87", Shape::PlayThrough, {}, 10, {word("cap")}},
        {"Unit_6_4_6", "Symbol6copy_94", Shape::PlayThrough, {}, 109, {letter("e")}},
        {"Unit_8_1_3", "loader_1_1", Shape::PlayThrough, {}, 266, {video("song_2")}},
        {"Unit_8_1_3", "movpp_73", Shape::PlayThrough, {}, 108, {word("pencil")}},
        {"Unit_8_1_3", "obj1_36", Shape::PlayThrough, {}, 10, {word("book")}},
        {"Unit_11_1_3", "Symbol3copy2_57", Shape::PlayThrough, {22}, 124, {word("open")}},
        {"Unit_11_1_3", "Symbol5copy_14", Shape::PlayThrough, {104, 226}, 269, {word("open"), word("close")}},
        {"Unit_13_1_3", "vop_1_16", Shape::PlayThrough, {}, 710, {video("song_3")}},
        {"Unit_16_1_3", "Symbol1copy2_22", Shape::PlayThrough, {20}, 99, {word("come")}},
        {"Unit_16_1_3", "Symbol2_40", Shape::PlayThrough, {}, 92, {word("draw")}},
        {"Unit_19_1_3", "_11a_25", Shape::PlayThrough, {67, 152}, 211, {word("crow"), word("pond")}},
        {"Unit_19_1_3", "all_1_52", Shape::PlayThrough, {1, 36, 57, 81, 102}, 121,
         {word("goat"), word("insect"), word("plant"), word("tree"), word("dog")}},
        {"Unit_21_1_3", "mov_rhy_16", Shape::PlayThrough, {}, 458, {video("song_4")}},
        {"Unit_25_1_3", "mov_rhy_15", Shape::PlayThrough, {}, 422, {video("song_1")}},

        // Waiting holders show their player from frame 2, so that its video starts with the run.
        {"Unit_11_1_3", "Symbol1_55", Shape::Waiting, {6}, 17, {word("open")}},
        {"Unit_11_1_3", "close_21", Shape::Waiting, {6}, 15, {word("close")}},
        {"Unit_11_1_3", "open_25", Shape::Waiting, {9}, 15, {word("open")}},
        {"Unit_11_1_3", "show_45", Shape::Waiting, {6}, 55, {word("hands")}},
        {"Unit_11_1_3", "showcopy_50", Shape::Waiting, {7}, 12, {word("hands")}},
        {"Unit_16_1_3", "Symbol4_27", Shape::Waiting, {}, 7, {word("take")}},
        {"Unit_16_1_3", "ans_1_16", Shape::Waiting, {1}, 11, {video("happy")}},
        {"Unit_16_1_3", "point_38", Shape::Waiting, {}, 8, {word("come")}},
        {"Unit_19_1_3", "Zav_18_05_47", Shape::Waiting, {2}, 27, {word("zebra")}},
        // No stop frame: 30 frames of our own, after which the timeline wraps to frame 1.
        {"Unit_19_1_3", "boy_1_49", Shape::Waiting, {2}, 0, {word("play")}, 0, 30},
        {"Unit_19_1_3", "fish_1_48", Shape::Waiting, {2}, 0, {word("fish")}, 0, 30},
        {"Unit_19_1_3", "happy_1_45", Shape::Waiting, {6}, 38, {video("happy")}},
        {"Unit_19_1_3", "tiger_1_51", Shape::Waiting, {2}, 15, {word("tiger")}},

        // Plain holders: one frame that simply shows the player.
        {"Unit_1_1_3", "con_loader_2_11", Shape::Plain, {}, 0, {video("intro_1")}},
        {"Unit_1_1_3", "loader_1_1", Shape::Plain, {}, 0, {video("intro_2")}},
        {"Unit_2_1_3", "con_loader_3_14", Shape::Plain, {}, 0, {video("butterfly")}},
        {"Unit_2_1_3", "con_loader_3a_12", Shape::Plain, {}, 0, {video("song_2")}},
        {"Unit_3_1_3", "con_loader_2aa_10", Shape::Plain, {}, 0, {video("song_3")}},
        {"Unit_11_1_3", "loader_1_13", Shape::Plain, {}, 0, {word("close")}},
        {"Unit_14_1_3", "vop_1_17", Shape::Plain, {}, 0, {video("song_4")}},
        {"Unit_28_1_3", "mov_rhy_20", Shape::Plain, {}, 0, {video("song_1")}},

        // Held by a clip of at least 143 frames; 150 frames of its own, then it starts over.
        {"Unit_19_1_3", "mmm_31", Shape::ParentJump, {55}, 0, {word("pond")}, 0, 150, 142, 143},
    };
    return rows;
}

const VideoHolderRow* find_video_holder(const std::string& movie, const std::string& class_name) {
    for (const VideoHolderRow& row : video_holder_rows())
        if (row.movie == movie && row.class_name == class_name) return &row;
    return nullptr;
}

int holder_frames(const VideoHolderRow& row) {
    if (row.frames > 0) return row.frames;
    return row.stop_frame > 0 ? row.stop_frame : 1;
}

int holder_player_frame(const VideoHolderRow& row) {
    if (row.player_frame > 0) return row.player_frame;
    return row.shape == Shape::Waiting ? 2 : 1;
}

// Each frame with an action gets one that does, in turn, what the row asks of that frame:
// stop all sounds, stop the holder's own timeline, move the parent clip.
VideoHolder::VideoHolder(Instance& holder, const VideoHolderRow& row) {
    if (row.shape == Shape::Plain) return;
    std::set<int> frames(row.silence_frames.begin(), row.silence_frames.end());
    std::set<int> stops;
    if (row.shape == Shape::Waiting) stops.insert(1);
    if (row.stop_frame > 0) stops.insert(row.stop_frame);
    frames.insert(stops.begin(), stops.end());
    if (row.parent_jump_frame > 0) frames.insert(row.parent_jump_frame);

    Instance* h = &holder;
    for (int frame : frames) {
        bool silence = std::find(row.silence_frames.begin(), row.silence_frames.end(), frame) != row.silence_frames.end();
        bool stop = stops.count(frame) > 0;
        int parent_target = frame == row.parent_jump_frame ? row.parent_target : 0;
        holder.set_frame_action(frame, [h, silence, stop, parent_target] {
            if (silence) h->stage().sound().stop_all();
            if (stop) h->stop();
            // A holder shown without a parent clip moves nothing; a parent too short for the
            // target frame does not move either.
            if (parent_target > 0)
                if (Instance* parent = h->parent()) parent->goto_and_stop(parent_target);
        });
    }
}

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

    // The players share the frames from the first that holds them to the last, in turn.
    const int count = static_cast<int>(row.videos.size());
    const int span = frames - first + 1;
    for (int i = 0; i < count; ++i) {
        Symbol player;
        player.id = row.class_name + ".video_" + std::to_string(i + 1);
        player.kind = SymbolKind::Video;
        player.video.file = row.videos[static_cast<std::size_t>(i)];
        player.video.skin = VideoSkin::PlayOverPicture;
        player.video.autoplay = true;
        player.video.loop = false;
        player.video.width = player_width;
        player.video.height = player_height;
        symbols.push_back(player);
        int from = first + span * i / count;
        int to = i + 1 == count ? frames : first + span * (i + 1) / count - 1;
        symbols.front().placements.push_back(look::place("", player.id, from, to, border, border, 1 + i));
    }

    Symbol flyer;
    flyer.id = row.class_name + ".flyer";
    flyer.art = {look::glyph("🦋", -flyer_size / 2, -flyer_size / 2, flyer_size)};
    symbols.push_back(flyer);
    const int run_start = row.shape == Shape::Waiting ? 2 : 1;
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

std::vector<ExerciseClip> video_holders_clips() {
    std::vector<ExerciseClip> clips;
    for (const VideoHolderRow& row : video_holder_rows())
        if (row.shape == Shape::PlayThrough || row.shape == Shape::Plain)
            clips.push_back({row.movie, row.class_name, video_holder_symbols(row), video_holder_box(), ""});
    return clips;
}

void register_video_holders(BehaviourRegistry& registry) {
    for (const VideoHolderRow& row : video_holder_rows()) registry.add_row<VideoHolder>(row);
}

}  // namespace abc::exercises
