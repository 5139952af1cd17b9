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
#include <vector>

#include "activities/sound_cards/card_plan.h"
#include "platform/behaviour.h"
#include "platform/instance.h"
#include "platform/sound.h"

namespace abc::sound_cards {

class SoundCard : public Behaviour {
public:
    SoundCard(Instance& card, const CardPlan& plan);

private:
    // One sound click handler: its sound resource, its play, its play flag and its last channel.
    struct SoundClick {
        const PlannedHandler* plan;
        std::string path;  // "snd/<name>.mp3", fixed when the card is made
        bool play_flag = false;
        SoundHandle last_channel = no_sound;
    };

    void frame_action(int frame);
    void arm(SoundClick& handler);
    void arm_restart(const std::string& button, const std::string& picture);
    void sound_click(SoundClick& handler);
    void restart(const std::string& picture);

    Instance& card_;
    const CardPlan& plan_;
    std::vector<std::unique_ptr<SoundClick>> handlers_;  // their addresses are their identities
};

// The picture clips of the picture restart boards wait on their frame 1 and stop at the end of
// their animation, so that each click shows the animation once, from frame 2.
class RestingPicture : public Behaviour {
public:
    explicit RestingPicture(Instance& picture);
};

}  // namespace abc::sound_cards
