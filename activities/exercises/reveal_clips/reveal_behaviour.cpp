#include "activities/exercises/reveal_clips/reveal_behaviour.h"

namespace abc::exercises {

using Variant = RevealVariant;

RevealClip::RevealClip(Instance& clip, const RevealRow& row) : clip_(clip), row_(row) {
    clip.set_frame_action(row.arming_frame, [this] {
        arm();
        if (row_.stops) clip_.stop();
    });
}

// Arming again (a loop back to the arming frame, a restart) finds each handler there already.
void RevealClip::arm() {
    if (row_.variant == Variant::Restart)
        if (Instance* restart = clip_.child(row_.extra))
            restart->attach(PointerEvent::Click, {this, "reveal_restart"}, [this] { clip_.goto_and_play(1); });
    for (const RevealPair& pair : row_.pairs) {
        Instance* button = clip_.child(pair.button);
        if (!button) continue;
        const RevealPair* p = &pair;
        button->attach(PointerEvent::Click, {this, "reveal"}, [this, p] { reveal(*p); });
    }
}

void RevealClip::reveal(const RevealPair& pair) {
    // A child that the layout does not show where its button is plays nothing.
    if (Instance* child = clip_.child(pair.child)) child->goto_and_play(pair.start);
    if (row_.variant == Variant::Hint) {
        if (Instance* hint = clip_.child(row_.extra)) hint->set_visible(false);
    } else if (row_.variant == Variant::SelfHiding) {
        if (Instance* button = clip_.child(pair.button)) button->set_visible(false);
    }
}

RevealChild::RevealChild(Instance& child) {
    Instance* c = &child;
    child.set_frame_action(1, [c] { c->stop(); });
    child.set_frame_action(child.total_frames(), [c] { c->stop(); });
}

}  // namespace abc::exercises
