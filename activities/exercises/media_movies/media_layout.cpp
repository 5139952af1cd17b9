/*
 * Builds the media movies as data: symbols, a root timeline and placements with keyframes. Small
 * helpers make the video and emoji symbols and the flight path, and the movie builders combine
 * them, with media_movies() collecting the results. Placements name their symbols by id, so the
 * ids given to add() and to look::place() must agree. Class names and frame counts set here must
 * also fit the rows of media_stops(), which say where each timeline stops.
 */
#include "activities/exercises/media_movies/media_layout.h"

#include "activities/exercises/shared/video_player.h"
#include "look/look.h"

namespace abc::exercises {

namespace {

using namespace abc::look;

Symbol video_symbol(const std::string& id, const std::string& video, double width, double height) {
    return video_player(id,
                        {.file = video_file(video), .skin = VideoSkin::PlayOverPicture, .width = width, .height = height});
}

// A clip that shows one emoji, for the animation around the videos.
Symbol glyph_symbol(const std::string& id, const std::string& emoji, double size) {
    Symbol s;
    s.id = id;
    // Drawn around the origin, a size of 48 starting at -24, so that scaling and rotation in a
    // flight turn about the emoji's middle.
    s.art = {glyph(emoji, -size / 2, -size / 2, size)};
    return s;
}

Placement moving(const std::string& symbol, int first, int last, Transform from, std::vector<Keyframe> keys,
                 int depth) {
    Placement p = look::place("", symbol, first, last, from.x, from.y, depth);
    // look::place() is given only the position; the whole transform is set afterwards so that the
    // starting scale, rotation and alpha count too.
    p.transform = from;
    p.keyframes = std::move(keys);
    return p;
}

// A butterfly that flutters across a box of the given size over `frames` frames.
std::vector<Placement> flight(const std::string& symbol, int first, int last, double width, double height, int depth) {
    // The keyframes fall at quarters of the span in whole frames. For frames 1 to 330 the span is
    // 329, which puts them at 83, 165, 247 and 330; multiplying by 3 before dividing keeps the
    // third from losing more to rounding. The path starts 40 to the left of the box, at x = -40.
    int span = last - first;
    return {moving(symbol, first, last, pose({.x = -40, .y = height * 0.7, .scale = 0.8, .rotation = -10}),
                   {{first + span / 4, pose({.x = width * 0.3, .y = height * 0.2, .scale = 1.1, .rotation = 10})},
                    {first + span / 2, pose({.x = width * 0.55, .y = height * 0.6, .scale = 0.9, .rotation = -8})},
                    {first + 3 * span / 4, pose({.x = width * 0.8, .y = height * 0.25, .scale = 1.1, .rotation = 12})},
                    {last, pose({.x = width * 0.9, .y = height * 0.5})}},
                   depth)};
}

Movie intro_animation() {
    Movie m;
    m.name = "in_ani";
    m.root.id = "in_ani root";
    m.root.class_name = "in_ani";
    // Split between the two videos as frames 1 to 330 and 331 to 661; the stop row for in_ani
    // names the last frame.
    m.root.frame_count = 661;
    // Two videos in turn: the meadow wakes up, then the letters arrive.
    add(m, video_symbol("intro video 1", "intro_1", 640, 360));
    add(m, video_symbol("intro video 2", "intro_2", 640, 360));
    add(m, glyph_symbol("butterfly", "🦋", 56));
    m.root.art = {rect(0, 0, 640, 400, lighter(sky, 0.3), 18)};
    m.root.placements = {look::place("", "intro video 1", 1, 330, 0, 0, 1),
                         look::place("", "intro video 2", 331, 661, 0, 0, 1)};
    for (Placement& p : flight("butterfly", 1, 330, 640, 360, 5)) m.root.placements.push_back(p);
    // A second flight with its own start, so the butterfly enters from the left again at frame 331
    // as the second video takes over.
    for (Placement& p : flight("butterfly", 331, 661, 640, 360, 5)) m.root.placements.push_back(p);
    return m;
}

Movie logo() {
    Movie m;
    m.name = "logo";
    m.root.id = "logo root";
    m.root.class_name = "logo";
    // The same 36 ends the flower's keyframes below and is the logo's stop frame in media_stops();
    // change them together.
    m.root.frame_count = 36;
    m.root.art = {rect(0, 0, 200, 120, cloud, 20, lighter(grass, 0.2), 4),
                  text("ABC", 10, 6, 140, 60, 44, lake, true), text("Meadow", 10, 60, 180, 50, 30, grass, true)};
    add(m, glyph_symbol("sun", "🌼", 40));
    // The flower spins in beside the letters.
    m.root.placements = {moving("sun", 1, 36, pose({.x = 30, .y = 100, .scale = 0.2, .rotation = -90, .alpha = 0.2}),
                                {{36, pose({.x = 168, .y = 36})}}, 2)};
    return m;
}

// A butterfly movie: a video of a butterfly with one flying around it, stopping at `stop`.
Movie butterfly(const std::string& name, int frames, const std::string& emoji) {
    Movie m;
    m.name = name;
    m.root.id = name + " root";
    m.root.class_name = name;
    // One number sets the length of the root, the video's stay and the flight, and the movie's row
    // in media_stops() stops at that same frame.
    m.root.frame_count = frames;
    m.root.art = {rect(0, 0, 360, 280, lighter(meadow, 0.3), 18)};
    add(m, video_symbol("butterfly video", "butterfly", 320, 240));
    add(m, glyph_symbol("flyer", emoji, 48));
    // At 20, 20 the 320 by 240 video leaves an even margin of 20 inside the 360 by 280 background.
    m.root.placements = {look::place("", "butterfly video", 1, frames, 20, 20, 1)};
    for (Placement& p : flight("flyer", 1, frames, 360, 280, 5)) m.root.placements.push_back(p);
    return m;
}

// A movie whose root shows one clip; the clip holds the video and stops itself.
Movie movie_with_clip(const std::string& name, const std::string& clip_class, int clip_frames,
                      const std::string& video) {
    Movie m;
    m.name = name;
    m.root.id = name + " root";
    // The root has a single frame and no class name; the clip's own timeline does the running, so
    // the stop is bound to the clip's class.
    m.root.frame_count = 1;
    Symbol clip;
    clip.id = clip_class;
    clip.class_name = clip_class;
    clip.frame_count = clip_frames;
    clip.art = {rect(0, 0, 360, 280, lighter(meadow, 0.3), 18)};
    clip.placements = {look::place("", "clip video", 1, clip_frames, 20, 20, 1)};
    add(m, clip);
    add(m, video_symbol("clip video", video, 320, 240));
    // The class name serves three times: as the clip's symbol id, as its class and as the name of
    // its instance on the root.
    m.root.placements = {look::place(clip_class, clip_class, 1, 1, 0, 0, 1)};
    return m;
}

}  // namespace

std::vector<Movie> media_movies() {
    // Each movie here has one row in media_stops(), found by movie name and by the class of its
    // root or, for the two made with movie_with_clip(), of its clip.
    return {intro_animation(),
            logo(),
            butterfly("butterfly_7_1", 61, "🦋"),
            butterfly("butterfly_8_2", 72, "🐝"),
            movie_with_clip("butterfly_8_3", "movv_1", 40, "butterfly"),
            butterfly("butterfly_9_2", 84, "🐞"),
            butterfly("butterfly_10", 110, "🦋"),
            movie_with_clip("saying_goodbye_2", "mm_1", 52, "goodbye")};
}

}  // namespace abc::exercises
