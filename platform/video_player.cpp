/*
 * Plays one placed video with its on-screen controls, and builds such players from a folder of
 * files. The player's own clock leads: advance moves it by the tick's seconds, and then the
 * picture for that time is fetched from the decoder and the soundtrack started or stopped to
 * match. Pointer events find a part in a layout computed once from the spec, and change clock,
 * volume or play state; drawing reads the same layout and state. The soundtrack is pulled by the
 * mixer from another thread, so it must be stopped before the decoder goes. Without a decoder the
 * player remains an empty box with dimmed or idle controls.
 */
#include "video_player.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <vector>

#include "folder_file.h"

namespace abc {

namespace {

// [SECTION] Look: the course's calm palette on a dark player.
constexpr Color picture_dark{0x1e, 0x24, 0x2e, 0xff};  // letterbox and the empty box
constexpr Color bar_ink{0x2d, 0x33, 0x48, 0xff};
constexpr Color bar_hover{0x45, 0x4d, 0x68, 0xff};
constexpr Color track{0x55, 0x5e, 0x7c, 0xff};
constexpr Color sign{0xff, 0xfd, 0xf6, 0xff};
constexpr Color sun{0xff, 0xd1, 0x4d, 0xff};
constexpr Color lake{0x3b, 0x8e, 0xd8, 0xff};
constexpr const char* counter_font = "Andika";
constexpr double counter_size = 20;

// [SECTION] Sizes. Every control is at least min_target in both directions.
constexpr double min_target = 64;
constexpr double bar_button = 64;
constexpr double counter_width = 120;
constexpr double volume_width = 120;
constexpr double min_seek_width = 96;
constexpr double track_inset = 16;  // a slider's ends lie this far inside its box, so the knob fits
constexpr double round_button_share = 0.4;  // of the picture's shorter side
constexpr double round_button_max = 128;
// Counting a time as whole seconds forgives the millisecond to which video files round
// timestamps, so a clock that has run 48 ticks of 1/24 s reads 0:02.
constexpr double time_slack = 0.001;

// The given alpha multiplies the colour's own, so a caller can dim a colour without a second
// constant.
void set_source(cairo_t* cr, Color c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0 * alpha);
}

// Only adds to the current path; the caller fills it. The radius is cut to half the shorter side,
// so a narrow box ends in half circles. The new sub-path keeps cairo from drawing a line from the
// previous shape to the first arc, which lets pause_bars put two bars into one path.
void rounded_rect(cairo_t* cr, Box b, double r) {
    r = std::min(r, std::min(b.width, b.height) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + b.width - r, b.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, b.x + b.width - r, b.y + b.height - r, r, 0, M_PI / 2);
    cairo_arc(cr, b.x + r, b.y + b.height - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

Point centre(Box b) { return {b.x + b.width / 2, b.y + b.height / 2}; }

// An equilateral triangle pointing right (or left), centred on its centre of area.
void triangle(cairo_t* cr, Point c, double side, bool right) {
    // The centre of area lies a third of the depth from the upright side. With side 30 the depth
    // is about 26, so that side stands 8.7 before c and the tip 17.3 beyond it.
    const double half = side / 2, depth = side * std::sqrt(3.0) / 2;
    const double dir = right ? 1 : -1;
    cairo_move_to(cr, c.x - dir * depth / 3, c.y - half);
    cairo_line_to(cr, c.x + dir * 2 * depth / 3, c.y);
    cairo_line_to(cr, c.x - dir * depth / 3, c.y + half);
    cairo_close_path(cr);
}

void pause_bars(cairo_t* cr, Point c, double size) {
    // Two bars and the gap make 0.84 of the size across: size 26 gives bars of 7.8, a gap of 6.2
    // and 21.8 in all, centred on c.
    const double w = size * 0.3, gap = size * 0.24;
    rounded_rect(cr, {c.x - gap / 2 - w, c.y - size / 2, w, size}, w / 3);
    rounded_rect(cr, {c.x + gap / 2, c.y - size / 2, w, size}, w / 3);
}

// A slider's track inside its box: where its value 0 and 1 lie.
struct Track {
    double left, right, y;
    double x_of(double fraction) const { return left + (right - left) * fraction; }
    // The inverse of x_of, pinned to 0..1, so a drag past either end holds the end value. A track
    // without length gives 0 instead of dividing by zero. In a box 120 wide starting at 0 the
    // track runs from 16 to 104, and x = 60 gives 0.5.
    double fraction_at(double x) const {
        return right > left ? std::clamp((x - left) / (right - left), 0.0, 1.0) : 0.0;
    }
};
Track track_of(Box b) { return {b.x + track_inset, b.x + b.width - track_inset, b.y + b.height / 2}; }

void draw_slider(cairo_t* cr, Box box, double fraction, Color fill, bool active) {
    const Track t = track_of(box);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 8);
    set_source(cr, track);
    cairo_move_to(cr, t.left, t.y);
    cairo_line_to(cr, t.right, t.y);
    cairo_stroke(cr);
    const double x = t.x_of(fraction);
    if (x > t.left) {
        set_source(cr, fill);
        cairo_move_to(cr, t.left, t.y);
        cairo_line_to(cr, x, t.y);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    set_source(cr, sign);
    // The larger knob of an active slider has radius 13, still less than track_inset, so at both
    // ends it stays inside the box sideways.
    cairo_arc(cr, x, t.y, active ? 13 : 10, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Draws in whatever source colour the caller has set. The body is filled first, then the cross or
// the two sound waves are stroked.
void draw_speaker(cairo_t* cr, Point c, bool muted) {
    cairo_move_to(cr, c.x - 16, c.y - 6);
    cairo_line_to(cr, c.x - 8, c.y - 6);
    cairo_line_to(cr, c.x + 2, c.y - 15);
    cairo_line_to(cr, c.x + 2, c.y + 15);
    cairo_line_to(cr, c.x - 8, c.y + 6);
    cairo_line_to(cr, c.x - 16, c.y + 6);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (muted) {
        cairo_move_to(cr, c.x + 8, c.y - 7);
        cairo_line_to(cr, c.x + 20, c.y + 7);
        cairo_move_to(cr, c.x + 20, c.y - 7);
        cairo_line_to(cr, c.x + 8, c.y + 7);
        cairo_stroke(cr);
    } else {
        for (double r : {9.0, 16.0}) {
            // Without a new sub-path the second arc would be joined to the end of the first by a
            // line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, c.x + 2, c.y, r, -M_PI / 4, M_PI / 4);
        }
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

}  // namespace

// [SECTION] Soundtrack

void Soundtrack::fill(std::int16_t* out, std::size_t frames) {
    const std::size_t channels = VideoDecoder::audio_channels;
    // The source is read even when the gain is 0: muted sound has to be used up at the same pace,
    // or it would lag behind the pictures once it is heard again.
    const std::size_t got = read_(out, frames);
    // Relaxed order is enough, as the gain is a lone number that announces no other data. It is
    // read once, so one call uses one gain throughout.
    const float gain = gain_.load(std::memory_order_relaxed);
    if (gain <= 0) {
        std::fill(out, out + frames * channels, std::int16_t{0});
    } else {
        if (gain < 1) {
            // The gain here lies between 0 and 1, so the rounded product cannot leave the 16-bit
            // range.
            for (std::size_t i = 0; i < got * channels; ++i)
                out[i] = static_cast<std::int16_t>(std::lround(out[i] * gain));
        }
        // What the source could not deliver becomes silence. If 1000 frames are asked and 600
        // come, the samples from 1200 to 1999 are zeroed, two per frame.
        std::fill(out + got * channels, out + frames * channels, std::int16_t{0});
    }
    // Counts the frames asked for, silence included, not those the source delivered.
    filled_.fetch_add(frames, std::memory_order_relaxed);
}

// Reads sound and throws it away in pieces that fit the scratch buffer; 1837 frames go as three
// times 512 and then 301. It gives up when the source has nothing ready, and the rest of the
// request is not made up later.
void Soundtrack::skip(std::size_t frames) {
    std::int16_t scratch[512 * VideoDecoder::audio_channels];
    while (frames > 0) {
        const std::size_t want = std::min<std::size_t>(frames, 512);
        const std::size_t got = read_(scratch, want);
        if (got == 0) return;
        frames -= got;
    }
}

void Soundtrack::set_gain(double gain) {
    gain_.store(static_cast<float>(std::clamp(gain, 0.0, 1.0)), std::memory_order_relaxed);
}

// [SECTION] Skins

VideoSkinLayout video_skin_layout(const VideoSpec& spec) {
    VideoSkinLayout layout;
    layout.picture = {0, 0, spec.width, spec.height};
    const Box whole = video_player_box(spec);
    if (spec.skin == VideoSkin::PlayOverPicture || spec.skin == VideoSkin::PlayOnPicture) {
        // The button takes 0.4 of the shorter side within 64 to 128. A picture of 320 by 240 gets
        // 96, placed at (112, 72); one of 640 by 480 would get 192 and is held at 128.
        const double side = std::clamp(std::min(spec.width, spec.height) * round_button_share,
                                       min_target, round_button_max);
        layout.button = {spec.width / 2 - side / 2, spec.height / 2 - side / 2, side, side};
        // With PlayOverPicture only the button takes the press; with PlayOnPicture the whole
        // picture does, though the button is drawn at the same size.
        layout.play = spec.skin == VideoSkin::PlayOverPicture ? layout.button : layout.picture;
        return layout;
    }
    layout.bar = {0, spec.height, whole.width, whole.height - spec.height};
    const double y = layout.bar.y, h = layout.bar.height;
    if (spec.skin == VideoSkin::PlayBar) {
        layout.play = layout.bar;
        return layout;
    }
    layout.play = {0, y, bar_button, h};
    layout.back = {bar_button, y, bar_button, h};
    const double seek_left = 2 * bar_button;
    double right = whole.width;
    bool with_volume = true, with_counter = true;
    // The seek slider must keep at least 96, so the volume slider gives way first and the counter
    // next. The volume needs a player 528 wide (128 + 96 + 120 + 64 + 120), the counter 408. At
    // 480 the volume is gone, mute starts at 416, the counter at 296, and the seek slider gets 128
    // to 296.
    if (right - volume_width - bar_button - counter_width - seek_left < min_seek_width) with_volume = false;
    if (right - bar_button - counter_width - seek_left < min_seek_width) with_counter = false;
    if (with_volume) {
        right -= volume_width;
        layout.volume = {right, y, volume_width, h};
    }
    right -= bar_button;
    layout.mute = {right, y, bar_button, h};
    if (with_counter) {
        right -= counter_width;
        layout.counter = {right, y, counter_width, h};
    }
    // Play, back and mute keep their width however narrow the player is, so the seek slider can
    // shrink to 0; draw_bar then leaves it out.
    layout.seek = {seek_left, y, std::max(right - seek_left, 0.0), h};
    return layout;
}

std::string format_video_time(double seconds) {
    // Negative times show as 0:00. Minutes are not split into hours: 125.4 gives 2:05 and 3600
    // gives 60:00.
    const long whole = std::max(0L, static_cast<long>(std::floor(seconds + time_slack)));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

// [SECTION] Playback

void VideoPlayer::LayoutFree::operator()(PangoLayout* layout) const { g_object_unref(layout); }

VideoPlayer::VideoPlayer(const VideoSpec& spec, std::unique_ptr<VideoDecoder> decoder,
                         SoundtrackOutput* output, bool wait_for_pictures)
    : spec_(spec),
      layout_(video_skin_layout(spec)),
      decoder_(std::move(decoder)),
      output_(output),
      wait_for_pictures_(wait_for_pictures) {
    // A null decoder is a normal case, the empty box: no soundtrack is made and the player does
    // not start playing.
    if (!decoder_) return;
    ++open_videos_;
    duration_ = decoder_->duration();
    if (decoder_->has_audio()) {
        // The soundtrack borrows the decoder by plain pointer and is called from the mixer's
        // thread, so the decoder must outlive the last fill.
        VideoDecoder* source = decoder_.get();
        soundtrack_ = std::make_unique<Soundtrack>(
            [source](std::int16_t* out, std::size_t frames) { return source->read_audio(out, frames); });
    }
    playing_ = spec_.autoplay;
    // Taken even when the player does not start by itself, so that a paused player can show its
    // first picture. If pictures are not waited for, it may come only with a later advance.
    take_picture();
    update_soundtrack();
}

VideoPlayer::~VideoPlayer() {
    // Must come before the members are destroyed: until the output has stopped, the mixer may
    // still be reading from the decoder through the soundtrack. heard_ is set only by a successful
    // start, so output and soundtrack both exist here.
    if (heard_) output_->stop(*soundtrack_);
    if (decoder_) --open_videos_;
}

void VideoPlayer::advance(double seconds) {
    if (!decoder_) return;
    if (running()) {
        clock_ += seconds;
        if (decoder_->at_end(clock_)) {
            if (spec_.loop) {
                // Sound and pictures restart together with the clock. The bit of the tick that ran
                // past the end is dropped, not carried into the next round.
                decoder_->seek(0);
                clock_ = 0;
            } else {
                playing_ = false;  // stays on the last picture
            }
        } else if (soundtrack_ && !heard_) {
            // Unheard sound is dropped at the pace of the clock, so that a channel taken later
            // starts the sound where the pictures are.
            unheard_frames_ += seconds * VideoDecoder::audio_rate;
            // Only whole frames can be skipped, so the fraction is carried on. A tick of 1/24 s is
            // 1837.5 frames: one tick skips 1837, the next 1838, and the sound does not drift from
            // the clock.
            const double whole = std::floor(unheard_frames_);
            unheard_frames_ -= whole;
            soundtrack_->skip(static_cast<std::size_t>(whole));
        }
        changed_ = true;  // the position moved, and the bars show it
    }
    // After the clock, so that a video that has just ended gives its sound channel back in the
    // same tick.
    update_soundtrack();
    // Also done while paused: after a seek the new picture may be decoded only some ticks later,
    // and this is what fetches it.
    take_picture();
}

void VideoPlayer::take_picture() {
    // Read before frame_at, which may overwrite or free the frame shown until now. A redraw is
    // asked for only when the time differs, so ticks that fall on the same picture cost none by
    // this path.
    const double before = picture_time();
    picture_ = decoder_->frame_at(clock_, wait_for_pictures_);
    if (picture_time() != before) changed_ = true;
}

// Brings the output in line with the play state and may be called at any time after a change. When
// start finds no room, heard_ stays false; the next advance tries again, and until then advance
// drops the sound at the clock's pace.
void VideoPlayer::update_soundtrack() {
    if (!soundtrack_ || !output_) return;
    if (running() && !heard_)
        heard_ = output_->start(*soundtrack_);
    else if (!running() && heard_) {
        output_->stop(*soundtrack_);
        heard_ = false;
    }
}

// Needs a decoder; press returns before this without one. The sound follows when press calls
// update_soundtrack afterwards.
void VideoPlayer::toggle_play() {
    if (playing_) {
        playing_ = false;
        return;
    }
    if (decoder_->at_end(clock_)) seek_to(0);  // play again from the start
    playing_ = true;
}

void VideoPlayer::seek_to(double t) {
    // A file of unknown length has duration 0, which leaves the start as the only target.
    t = std::clamp(t, 0.0, std::max(duration_, 0.0));
    // A drag reports many moves at the same position; without this each would make the decoder
    // drop its queues and start again.
    if (t == clock_) return;
    clock_ = t;
    decoder_->seek(t);
    take_picture();
}

void VideoPlayer::seek_to_x(double x) {
    // Without a known duration a place on the slider means no time, so nothing happens. Halfway
    // along the track of a 60 s video seeks to 30 s.
    if (duration_ > 0) seek_to(track_of(layout_.seek).fraction_at(x) * duration_);
}

void VideoPlayer::set_volume_from_x(double x) {
    // Muting leaves volume_ alone, so unmuting brings back the earlier loudness.
    volume_ = track_of(layout_.volume).fraction_at(x);
    if (volume_ > 0) muted_ = false;  // moving the slider up is wanting to hear it
}

VideoPlayer::Part VideoPlayer::part_at(Point p) const {
    const std::pair<const Box*, Part> parts[] = {{&layout_.play, Part::Play},   {&layout_.back, Part::Back},
                                                 {&layout_.seek, Part::Seek},   {&layout_.mute, Part::Mute},
                                                 {&layout_.volume, Part::Volume}, {&layout_.bar, Part::Bar},
                                                 {&layout_.picture, Part::Picture}};
    // The first match wins, so the order counts. Play comes before the bar and the picture because
    // in some skins it is the same box as one of them; Bar catches what lies between the controls,
    // and Picture comes last.
    for (const auto& [box, part] : parts) {
        if (!box->contains(p)) continue;
        if (part == Part::Play && spec_.skin == VideoSkin::PlayOverPicture) {
            const Point c = centre(*box);  // only the round button itself, not its square
            // A corner of the square falls through to Picture. For a button of 96 the radius is
            // 48, and a point 40 right and 40 below the centre is 56.6 away.
            if (std::hypot(p.x - c.x, p.y - c.y) > box->width / 2) continue;
        }
        return part;
    }
    return Part::None;
}

bool VideoPlayer::press(Point local) {
    const Part part = part_at(local);
    if (part == Part::None || part == Part::Picture) return false;  // left to what holds the player
    changed_ = true;
    if (!decoder_) return true;  // the empty box's skin takes presses and does nothing
    switch (part) {
        case Part::Play: toggle_play(); break;
        case Part::Back: seek_to(0); break;
        case Part::Seek:
            // Drags start only here and under Volume, past the decoder check, so a drag under way
            // implies a decoder and move may seek without testing for one.
            drag_ = Drag::Seek;
            seek_to_x(local.x);
            break;
        case Part::Mute: muted_ = !muted_; break;
        case Part::Volume:
            drag_ = Drag::Volume;
            set_volume_from_x(local.x);
            break;
        default: break;
    }
    // Applied after every handled press, which covers both the mute button and a slider that has
    // just lifted the mute.
    if (soundtrack_) soundtrack_->set_gain(muted_ ? 0 : volume_);
    // Makes play and pause heard at once instead of at the next tick.
    update_soundtrack();
    return true;
}

bool VideoPlayer::move(Point local) {
    const Part part = part_at(local);
    if (part != hovered_) {
        hovered_ = part;
        changed_ = true;
    }
    // The drag goes on wherever the pointer is, even outside the player; fraction_at pins the
    // value to the slider's ends.
    if (drag_ == Drag::Seek) {
        seek_to_x(local.x);
        changed_ = true;
    } else if (drag_ == Drag::Volume) {
        set_volume_from_x(local.x);
        if (soundtrack_) soundtrack_->set_gain(muted_ ? 0 : volume_);
        changed_ = true;
    }
    // While a drag runs the event is taken even over the picture or outside, so what holds the
    // player does not react to it.
    return drag_ != Drag::None || (part != Part::None && part != Part::Picture);
}

bool VideoPlayer::release(Point local) {
    // Before the drag is cleared, so that the slider also takes the place where the pointer was
    // let go.
    move(local);
    drag_ = Drag::None;
    changed_ = true;
    if (decoder_) update_soundtrack();
    return true;
}

std::string VideoPlayer::counter_text() const {
    return format_video_time(clock_) + " / " + format_video_time(duration_);
}

// [SECTION] Drawing

void VideoPlayer::draw(cairo_t* cr) {
    // Cleared before drawing, since what is drawn now includes the changes noted so far.
    changed_ = false;
    cairo_save(cr);
    draw_picture(cr);
    if (spec_.skin == VideoSkin::PlayOverPicture || spec_.skin == VideoSkin::PlayOnPicture)
        draw_round_button(cr);
    else
        draw_bar(cr);
    cairo_restore(cr);
}

void VideoPlayer::draw_picture(cairo_t* cr) const {
    const Box box = layout_.picture;
    // The whole box is painted dark first; it shows as the letterbox around a picture of another
    // shape, or as the empty box when there is none.
    set_source(cr, picture_dark);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_fill(cr);
    if (!picture_ || picture_->width <= 0 || picture_->height <= 0) return;
    // cairo only reads the pixels of a source surface; the frame stays unchanged until the next
    // frame_at, which comes after this drawing.
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        const_cast<unsigned char*>(picture_->pixels.data()), CAIRO_FORMAT_ARGB32, picture_->width,
        picture_->height, picture_->stride);
    // The smaller ratio fits the whole picture in. A 640 by 360 video in a box of 320 by 240 is
    // scaled by 0.5 to 320 by 180, with 30 of dark above and below.
    const double scale = std::min(box.width / picture_->width, box.height / picture_->height);
    const double w = picture_->width * scale, h = picture_->height * scale;
    cairo_save(cr);
    cairo_translate(cr, box.x + (box.width - w) / 2, box.y + (box.height - h) / 2);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, picture_->width, picture_->height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

// Paused: the button shows; playing: it shows faintly while the pointer is on the picture.
void VideoPlayer::draw_round_button(cairo_t* cr) const {
    const bool pointer_on = hovered_ == Part::Play || hovered_ == Part::Picture;
    if (running() && !pointer_on) return;
    const double alpha = running() ? 0.6 : 1.0;
    const Box b = layout_.button;
    const Point c = centre(b);
    set_source(cr, hovered_ == Part::Play ? sun : sign, 0.92 * alpha);
    cairo_arc(cr, c.x, c.y, b.width / 2, 0, 2 * M_PI);
    cairo_fill(cr);
    set_source(cr, bar_ink, alpha);
    if (playing_)
        pause_bars(cr, c, b.width * 0.36);
    else
        triangle(cr, {c.x + b.width * 0.03, c.y}, b.width * 0.42, true);
    cairo_fill(cr);
}

void VideoPlayer::draw_bar(cairo_t* cr) {
    const Box bar = layout_.bar;
    set_source(cr, bar_ink);
    cairo_rectangle(cr, bar.x, bar.y, bar.width, bar.height);
    cairo_fill(cr);
    // The empty box's controls show dimmed: they do nothing.
    const double alpha = decoder_ ? 1.0 : 0.45;
    // Clamped because the clock can run past the length the file states; an unknown length keeps
    // the knob at the start.
    const double fraction = duration_ > 0 ? std::clamp(clock_ / duration_, 0.0, 1.0) : 0.0;

    // To be called before the sign of the same control, which it would otherwise paint over.
    auto highlight = [&](Part part, Box box) {
        if (hovered_ != part || !decoder_) return;
        set_source(cr, bar_hover);
        rounded_rect(cr, {box.x + 4, box.y + 4, box.width - 8, box.height - 8}, 12);
        cairo_fill(cr);
    };
    auto play_sign = [&](Box box) {
        const Point c = centre(box);
        set_source(cr, sign, alpha);
        if (playing_)
            pause_bars(cr, c, 26);
        else
            triangle(cr, {c.x + 2, c.y}, 30, true);
        cairo_fill(cr);
    };

    if (spec_.skin == VideoSkin::PlayBar) {
        highlight(Part::Play, bar);
        play_sign(bar);
        if (decoder_ && fraction > 0) {  // how far it has played, along the bar's top edge
            set_source(cr, sun);
            cairo_rectangle(cr, bar.x, bar.y, bar.width * fraction, 4);
            cairo_fill(cr);
        }
        return;
    }

    highlight(Part::Play, layout_.play);
    play_sign(layout_.play);
    highlight(Part::Back, layout_.back);
    {
        const Point c = centre(layout_.back);
        set_source(cr, sign, alpha);
        cairo_rectangle(cr, c.x - 14, c.y - 13, 5, 26);
        triangle(cr, {c.x + 7, c.y}, 26, false);  // its tip meets the bar
        cairo_fill(cr);
    }
    if (layout_.seek.width > 0) {
        // Track, filled part and knob overlap. They are drawn opaque into a group that is then
        // painted once with alpha; dimmed one by one, the lower shapes would show through the
        // upper.
        cairo_push_group(cr);
        draw_slider(cr, layout_.seek, fraction, sun, drag_ == Drag::Seek || hovered_ == Part::Seek);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    if (layout_.counter.width > 0) draw_counter(cr);
    highlight(Part::Mute, layout_.mute);
    set_source(cr, sign, alpha);
    draw_speaker(cr, centre(layout_.mute), muted_);
    if (layout_.volume.width > 0) {
        cairo_push_group(cr);
        // Muted, the slider shows 0 although volume_ keeps its value.
        draw_slider(cr, layout_.volume, muted_ ? 0 : volume_, lake,
                    drag_ == Drag::Volume || hovered_ == Part::Volume);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
}

void VideoPlayer::draw_counter(cairo_t* cr) {
    if (!counter_layout_) {
        counter_layout_.reset(pango_cairo_create_layout(cr));
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, counter_font);
        // An absolute size is in drawing units rather than points, so the text does not depend on
        // the screen's resolution setting and fits the fixed counter box.
        pango_font_description_set_absolute_size(font, counter_size * PANGO_SCALE);
        pango_layout_set_font_description(counter_layout_.get(), font);
        pango_font_description_free(font);
    } else {
        pango_cairo_update_layout(cr, counter_layout_.get());  // the drawing's scale may differ
    }
    const std::string text = counter_text();
    // Setting the text makes Pango lay it out anew, while the counter changes only about once a
    // second.
    if (text != counter_shown_) {
        pango_layout_set_text(counter_layout_.get(), text.c_str(), -1);
        counter_shown_ = text;
    }
    int width = 0, height = 0;
    pango_layout_get_pixel_size(counter_layout_.get(), &width, &height);
    const Point c = centre(layout_.counter);
    set_source(cr, sign, decoder_ ? 1.0 : 0.45);
    cairo_move_to(cr, c.x - width / 2.0, c.y - height / 2.0);
    pango_cairo_show_layout(cr, counter_layout_.get());
}

// [SECTION] Backend

VideoPlayerBackend::VideoPlayerBackend(std::string application_folder, VideoPlayerOptions options)
    : folder_(std::move(application_folder)), options_(options) {}

VideoPlayerBackend::~VideoPlayerBackend() {
    // The thread writes to prepared_, so it must end first; destroying a std::thread that is still
    // joinable would also end the program.
    if (preparing_.joinable()) preparing_.join();
}

// Loads the decoding module ahead of the first video without holding up the caller. It can be
// called again after the module has been unloaded, and then starts a new load.
void VideoPlayerBackend::prepare() {
    if (VideoDecoder::module_loaded()) return;
    if (preparing_.joinable()) {
        if (!prepared_) return;  // still loading
        // A finished thread is still joinable, and assigning over it would end the program. As
        // prepared_ is the last thing the thread sets, this join hardly waits.
        preparing_.join();
    }
    // Must precede the start of the thread; set afterwards, it could wipe out the true of a load
    // that was already done.
    prepared_ = false;
    try {
        preparing_ = std::thread([this] {
            VideoDecoder::load_module();
            prepared_ = true;
        });
    } catch (const std::system_error&) {  // no thread: the first player to open loads it
        prepared_ = true;
    }
}

std::unique_ptr<VideoPlayback> VideoPlayerBackend::open(const VideoSpec& spec) {
    std::unique_ptr<VideoDecoder> decoder;
    // A file that does not resolve or cannot be decoded leaves the decoder null, and the player
    // made below shows the empty box. If prepare is still loading the module, opening waits for
    // it.
    if (FolderFile file = resolve_in_folder(folder_, spec.file)) decoder = VideoDecoder::open(file.path);
    return std::make_unique<VideoPlayer>(spec, std::move(decoder), options_.soundtracks,
                                         options_.wait_for_pictures);
}

}  // namespace abc
