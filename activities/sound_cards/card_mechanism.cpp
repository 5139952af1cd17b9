/*
 * Arms a card's click handlers as its timeline reaches the planned frames, and plays, cuts or
 * toggles sounds when the armed objects are clicked. The SoundCard constructor makes the handlers
 * from the plan and sets one action for each arming, silence and stop frame. That action attaches
 * the restart handlers, then the sound handlers, then stops the timeline and silences the stage
 * where the row asks for it. The card keeps a reference to its plan, so the plan must outlive it.
 */
#include "activities/sound_cards/card_mechanism.h"

#include <algorithm>
#include <set>

#include "activities/sound_cards/sound_resources.h"
#include "platform/stage.h"

namespace abc::sound_cards {

SoundClick::SoundClick(std::string_view sound, Play play) : path_(sound_path(sound)), play_(play) {}

void SoundClick::arm(Instance* object) {
    play_flag_ = true;
    if (!object) return;
    // The key pairs this handler's address with a label, so two handlers on one object under
    // doubled play are told apart, while arming the same handler twice is recognised.
    object->attach(PointerEvent::Click, {this, "sound_click"}, [this, object] { click(object->stage().sound()); });
}

void SoundClick::click(SoundOutput& sound) {
    switch (play_) {
        case Play::overlapping:
            if (play_flag_) last_channel_ = sound.play(path_);
            break;
        case Play::exclusive:
            // The stop comes first, so the click's own sound is never cut by it.
            if (!play_flag_) break;
            sound.stop_all();
            last_channel_ = sound.play(path_);
            break;
        case Play::toggle:
            // The flag follows the count of clicks, not whether the sound is still heard.
            if (play_flag_)
                last_channel_ = sound.play(path_);
            else if (last_channel_ != no_sound)
                sound.stop(last_channel_);
            // Clicks 1, 3 and 5 play and clicks 2 and 4 stop; arming again sets the flag, so the
            // next click plays whatever the count.
            play_flag_ = !play_flag_;
            break;
    }
}

SoundCard::SoundCard(Instance& card, const CardPlan& plan) : card_(card), plan_(plan) {
    for (const PlannedHandler& h : plan.handlers) handlers_.push_back(std::make_unique<SoundClick>(h.sound, h.play));
    const CardClass& row = *plan.card;
    // The set merges a frame's several roles: silence 95, arming 95 and 101 and stop 101 give two
    // actions, for 95 and 101.
    std::set<int> frames(row.silence_frames.begin(), row.silence_frames.end());
    for (const ArmingFrame& f : row.arming) frames.insert(f.frame);
    if (row.stop_frame() != 0) frames.insert(row.stop_frame());
    for (int frame : frames) card.set_frame_action(frame, [this, frame] { frame_action(frame); });
}

void SoundCard::frame_action(int frame) {
    const CardClass& row = *plan_.card;
    const auto& planned = plan_.handlers;
    for (const PlannedHandler& h : planned)
        if (h.frame == frame && !h.picture.empty()) arm_restart(h.object, h.picture);
    // An object missing at its arming frame leaves the others armed.
    for (std::size_t i = 0; i < planned.size(); ++i)
        if (planned[i].frame == frame) handlers_[i]->arm(card_.child(planned[i].object));
    if (frame == row.stop_frame()) card_.stop();
    if (std::find(row.silence_frames.begin(), row.silence_frames.end(), frame) != row.silence_frames.end())
        card_.stage().sound().stop_all();
}

void SoundCard::arm_restart(const std::string& button, const std::string& picture) {
    Instance* object = card_.child(button);
    if (!object) return;
    object->attach(PointerEvent::Click, {this, "restart " + picture}, [this, picture] { restart(picture); });
}

void SoundCard::restart(const std::string& picture) {
    // The restart needs no sound: a missing sound file still restarts the picture.
    if (Instance* clip = card_.child(picture)) clip->goto_and_play(2);
}

RestingPicture::RestingPicture(Instance& picture) {
    Instance* p = &picture;
    picture.set_frame_action(1, [p] { p->stop(); });
    picture.set_frame_action(picture.total_frames(), [p] { p->stop(); });
}

}  // namespace abc::sound_cards
