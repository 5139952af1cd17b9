// The sound card mechanism: the behaviour of every card class, made from its plan. A card is a
// leaf: its code addresses only its own timeline, its own card objects and, on the picture
// restart boards, the picture clips inside it; every other link to the course is the global
// stop all sounds.
//
// Frame actions, all made from the row: each arming frame arms its handlers in arming order (on
// the picture restart boards the restart handlers of the frame first, then the sound click
// handlers); the stop frame stops the card's timeline; an intro silence frame stops all sounds,
// after the arming steps where it is also an arming frame. Nothing is ever disarmed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/sound_cards/card_plan.h"
#include "platform/behaviour.h"
#include "platform/instance.h"
#include "platform/sound.h"

namespace abc::sound_cards {

// One sound click handler: its sound resource, its play, its play flag and its last channel. The
// cards hold one per arming of an object (two on an object under doubled play); the question
// word buttons of the quiz clip use the same handler.
class SoundClick {
public:
    SoundClick(std::string_view sound, Play play);

    // Arming: attaches the handler to the object's click (attaching it again adds nothing) and
    // sets the play flag. An object that is not there is not attached, but the flag is set.
    void arm(Instance* object);
    // A click on the object: overlapping, exclusive or toggle play.
    void click(SoundOutput& sound);

    const std::string& path() const { return path_; }
    bool play_flag() const { return play_flag_; }
    SoundHandle last_channel() const { return last_channel_; }

private:
    std::string path_;  // "snd/<name>.mp3", fixed when the handler is made
    Play play_;
    bool play_flag_ = false;  // cleared when made, set by arming; afterwards only toggle play turns it
    SoundHandle last_channel_ = no_sound;
};

class SoundCard : public Behaviour {
public:
    SoundCard(Instance& card, const CardPlan& plan);

private:
    void frame_action(int frame);
    void arm_restart(const std::string& button, const std::string& picture);
    void restart(const std::string& picture);

    Instance& card_;
    const CardPlan& plan_;
    // One per planned handler, in arming order; their addresses are their identities.
    std::vector<std::unique_ptr<SoundClick>> handlers_;
};

// The picture clips of the picture restart boards wait on their frame 1 and stop at the end of
// their animation, so that each click shows the animation once, from frame 2.
class RestingPicture : public Behaviour {
public:
    explicit RestingPicture(Instance& picture);
};

}  // namespace abc::sound_cards
