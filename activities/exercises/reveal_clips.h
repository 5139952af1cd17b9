// Reveal clips: activity clips whose buttons proper each bring one named child clip to life. A
// click on an armed button makes its child clip jump to a fixed start frame and play on; nothing
// is tested first, nothing else moves, and no sound is stopped. The clip arms its buttons on its
// arming frame (and may stop there); clicks before then do nothing. Three variants add one step
// after the reveal: a hint clip that every click hides, buttons that hide themselves when
// clicked, and a restart button that plays the clip's own timeline from frame 1. The clip holds
// no state of its own: what changes lives in the placed instances.
#pragma once

#include <string>
#include <vector>

#include "activities/exercises/shared/exercise_slides.h"
#include "platform/behaviour.h"
#include "platform/instance.h"

namespace abc::exercises {

// What the clip's child clips show, and so how the clip looks.
enum class RevealKind {
    Picture,  // a picture or an action of a word, with the word beneath
    Number,   // a number, with as many dots
    Letter,   // a letter, large, in Andika
};

enum class RevealVariant {
    None,
    Hint,         // `extra` names the hint clip that every click hides
    SelfHiding,   // the clicked button hides itself
    Restart,      // `extra` names the restart button, armed before the others
};

// One button and the child clip that it plays from `start`.
struct RevealPair {
    std::string button;
    std::string child;
    std::string subject;  // what the child shows: a word, a number word or a letter
    int start = 2;
    std::string holder = {};  // when set, the child is this waiting video holder of the movie
};

// One reveal clip class of one lesson movie.
struct RevealRow {
    std::string movie;
    std::string class_name;
    RevealKind kind;
    int arming_frame;
    bool stops;  // whether the clip rests on its arming frame
    std::vector<RevealPair> pairs;  // in the order in which the arming frame arms them
    RevealVariant variant = RevealVariant::None;
    std::string extra = {};                  // the hint clip or the restart button
    std::vector<std::string> unarmed = {};   // placed buttons that no arming names
    std::string name = {};                   // instance name on its slide; empty for none
};

const std::vector<RevealRow>& reveal_rows();
const RevealRow* find_reveal(const std::vector<RevealRow>& rows, const std::string& movie,
                             const std::string& class_name);

// The length of the clip's own timeline: up to its arming frame when it stops there; two frames
// when it plays on (it loops, arming again on each pass through frame 1).
int reveal_frames(const RevealRow& row);
// The length of a child clip built here: its start frame and a run of its own after it.
int reveal_child_frames(const RevealPair& pair);

// The one behaviour of every reveal clip.
class RevealClip : public Behaviour {
public:
    RevealClip(Instance& clip, const RevealRow& row);

private:
    void arm();
    void reveal(const RevealPair& pair);

    Instance& clip_;
    const RevealRow& row_;
};

// The child clips built here wait on frame 1 and stop at the end of their run.
class RevealChild : public Behaviour {
public:
    explicit RevealChild(Instance& child);
};

// The clip's symbols: its own first, then its buttons, its child clips (with the symbols of any
// waiting video holder among them) and its hint clip; every id of ours begins with the class.
std::vector<Symbol> reveal_symbols(const RevealRow& row);
Box reveal_box(const RevealRow& row);
std::vector<ExerciseClip> reveal_clips_of(const std::vector<RevealRow>& rows);
void register_reveals(BehaviourRegistry& registry, const std::vector<RevealRow>& rows);

std::vector<ExerciseClip> reveal_clips_clips();
void register_reveal_clips(BehaviourRegistry& registry);

}  // namespace abc::exercises
