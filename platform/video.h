// The seam between placed video players and their playback. The stage opens a playback when a
// player is placed and destroys it when the player leaves the display.
#pragma once

#include <memory>
#include <string>

#include "geometry.h"
#include "movie.h"

typedef struct _cairo cairo_t;

namespace abc {

class VideoPlayback {
public:
    virtual ~VideoPlayback() = default;
    // The stage's clock moved on by one tick.
    virtual void advance(double seconds) = 0;
    // Whether the picture or the controls changed since the last draw.
    virtual bool changed() const = 0;
    // Whether the playback's clock runs, so that the stage must go on ticking for it.
    virtual bool playing() const { return true; }
    // Draws picture and control skin in the player's own coordinates (origin top left).
    virtual void draw(cairo_t* cr) = 0;
    // Pointer events in the player's own coordinates. Each returns true when the skin's controls
    // took the event, false when it lies on the picture (or outside).
    virtual bool press(Point local) = 0;
    virtual bool move(Point local) = 0;
    virtual bool release(Point local) = 0;
};

class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    // Never fails: a missing or undecodable file gives a playback that shows the empty box with
    // its skin and plays nothing.
    virtual std::unique_ptr<VideoPlayback> open(const VideoSpec& spec) = 0;
};

// The size of a player with its skin: the picture, plus the bar beneath where the skin has one.
Box video_player_box(const VideoSpec& spec);

}  // namespace abc
