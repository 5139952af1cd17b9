// A movie definition: what one movie file holds, parsed once and shared read-only by every
// instance made from it. Instances (instance.h) hold only their own state.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art.h"

namespace abc {

// Position, scale, rotation and opacity of a placed instance in its parent's coordinates.
struct Transform {
    double x = 0;
    double y = 0;
    double scale_x = 1;
    double scale_y = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;

    Matrix matrix() const { return Matrix::translate_rotate_scale(x, y, rotation, scale_x, scale_y); }
    bool operator==(const Transform&) const = default;
};

// A tween key: on `frame` of the parent timeline the instance stands at `transform`; between two
// keys it moves linearly.
struct Keyframe {
    int frame = 1;
    Transform transform;
};

// The layout places an instance of a symbol over a span of frames of its parent timeline.
struct Placement {
    std::string name;  // instance name; may be empty for unnamed decoration
    std::string symbol;
    int first_frame = 1;
    int last_frame = 1;
    int depth = 0;  // stacking: higher is in front
    Transform transform;
    std::vector<Keyframe> keyframes;  // sorted by frame; empty: the transform holds throughout

    bool covers(int frame) const { return frame >= first_frame && frame <= last_frame; }
    // The transform on a frame of the parent, tweens applied.
    Transform transform_on(int frame) const;
};

enum class SymbolKind { Clip, Button, Video };

// The look of a button proper in its four states; `hit` is the area that takes the pointer
// (the up look when empty).
struct ButtonLooks {
    ArtList up, over, down, hit;
};

enum class VideoSkin { PlayOverPicture, PlayBar, FullBar, PlayOnPicture };

// A video player as the layout gives it: its file, control skin and play options.
struct VideoSpec {
    std::string file;  // relative to the application folder
    VideoSkin skin = VideoSkin::PlayBar;
    bool autoplay = true;
    bool loop = false;
    double width = 320;
    double height = 240;  // the picture; skins with a bar add it beneath
};

struct Symbol {
    std::string id;          // key in the movie's symbol library
    std::string class_name;  // binds behaviour through the registry; empty: none
    SymbolKind kind = SymbolKind::Clip;
    int frame_count = 1;
    std::map<std::string, int> labels;
    ArtList art;  // drawn beneath the placed children
    std::vector<Placement> placements;
    ButtonLooks looks;  // buttons only
    VideoSpec video;    // video players only

    std::optional<int> frame_of(const std::string& label) const;
};

struct Movie {
    std::string name;  // the file name without extension: "main", "Unit_10_4_6"
    double width = 1280;
    double height = 720;
    double frame_rate = 24;
    std::map<std::string, Symbol> symbols;
    Symbol root;

    const Symbol* symbol(const std::string& id) const;
    // Whether any of its symbols, or its root, is a video player.
    bool holds_video_players() const;
};

using MoviePtr = std::shared_ptr<const Movie>;

// The most instances a movie's tree may make, every placement counted; a file that would make
// more is refused.
inline constexpr std::int64_t movie_max_instances = 4000;

// Movie files are "<name>.movie.json" in the application folder.
inline std::string movie_file_name(const std::string& movie_name) { return movie_name + ".movie.json"; }

// The version of the movie file format this reader takes and the content builder writes.
inline constexpr int movie_format_version = 1;

// What kind of fault kept a movie file from being read.
enum class MovieFault { None, Missing, Unreadable, Malformed, UnsupportedVersion };

// A movie read from a file, or the fault, where it lies (the file, and within a malformed file
// the symbol and the item at fault) and what it is.
struct MovieReadResult {
    MoviePtr movie;
    MovieFault fault = MovieFault::None;
    std::string where;
    std::string reason;
    explicit operator bool() const { return movie != nullptr; }
    // "malformed: main.movie.json, symbol 'Symbol3', placement 2: 'x' is not a number"
    std::string message() const;
};

// Reads a movie file's text. Any fault (not JSON, another format version, wrong types, numbers
// out of the range the stage can draw, frame counts below 1, spans outside their timeline,
// placements of unknown symbols, a tree too deep or too large when expanded) gives no movie.
MovieReadResult parse_movie(const std::string& text, const std::string& movie_name);
// Reads and parses a movie file named inside the application folder.
MovieReadResult read_movie_file(const std::string& folder, const std::string& file_name,
                                const std::string& movie_name);
std::string serialize_movie(const Movie& movie);

}  // namespace abc
