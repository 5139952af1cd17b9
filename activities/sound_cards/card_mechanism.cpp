#include "activities/sound_cards/card_mechanism.h"

#include <algorithm>
#include <set>

#include "activities/sound_cards/sound_resources.h"
#include "platform/stage.h"

namespace abc::sound_cards {

SoundCard::SoundCard(Instance& card, const CardPlan& plan) : card_(card), plan_(plan) {
    for (const PlannedHandler& h : plan.handlers)
        handlers_.push_back(std::make_unique<SoundClick>(SoundClick{&h, sound_path(h.sound)}));
    const CardClass& row = *plan.card;
    std::set<int> frames(row.silence_frames.begin(), row.silence_frames.end());
    for (const ArmingFrame& f : row.arming) frames.insert(f.frame);
    if (row.stop_frame() != 0) frames.insert(row.stop_frame());
    for (int frame : frames) card.set_frame_action(frame, [this, frame] { frame_action(frame); });
}

void SoundCard::frame_action(int frame) {
    const CardClass& row = *plan_.card;
    for (auto& h : handlers_)
        if (h->plan->frame == frame && !h->plan->picture.empty()) arm_restart(h->plan->object, h->plan->picture);
    for (auto& h : handlers_)
        if (h->plan->frame == frame) arm(*h);
    if (frame == row.stop_frame()) card_.stop();
    if (std::find(row.silence_frames.begin(), row.silence_frames.end(), frame) != row.silence_frames.end())
        card_.stage().sound().stop_all();
}

void SoundCard::arm(SoundClick& handler) {
    // An object missing at its arming frame leaves the others armed.
    handler.play_flag = true;
    Instance* object = card_.child(handler.plan->object);
    if (!object) return;
    SoundClick* h = &handler;
    object->attach(PointerEvent::Click, {h, "sound_click"}, [this, h] { sound_click(*h); });
}

void SoundCard::arm_restart(const std::string& button, const std::string& picture) {
    Instance* object = card_.child(button);
    if (!object) return;
    object->attach(PointerEvent::Click, {this, "restart " + picture}, [this, picture] { restart(picture); });
}

void SoundCard::sound_click(SoundClick& h) {
    SoundOutput& sound = card_.stage().sound();
    switch (h.plan->play) {
        case Play::overlapping:
            if (h.play_flag) h.last_channel = sound.play(h.path);
            break;
        case Play::exclusive:
            // The stop comes first, so the click's own sound is never cut by it.
            if (!h.play_flag) break;
            sound.stop_all();
            h.last_channel = sound.play(h.path);
            break;
        case Play::toggle:
            // The flag follows the count of clicks, not whether the sound is still heard.
            if (h.play_flag)
                h.last_channel = sound.play(h.path);
            else if (h.last_channel != no_sound)
                sound.stop(h.last_channel);
            h.play_flag = !h.play_flag;
            break;
    }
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
