// The reveal clip tables: every reveal clip class of every lesson movie as one row of data for
// the one reveal behaviour (reveal_behaviour.h). The word reveal clips of the letter lessons
// (word_reveal_table.h) are rows of the same shape.
#pragma once

#include <string>
#include <vector>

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
    std::string holder;  // when set, the child is this waiting video holder of the movie
};

// One reveal clip class of one lesson movie.
struct RevealRow {
    std::string movie;
    std::string class_name;
    RevealKind kind = RevealKind::Picture;
    int arming_frame = 1;
    bool stops = false;  // whether the clip rests on its arming frame
    std::vector<RevealPair> pairs;  // in the order in which the arming frame arms them
    RevealVariant variant = RevealVariant::None;
    std::string extra;                  // the hint clip or the restart button
    std::vector<std::string> unarmed;   // placed buttons that no arming names
    std::string name;                   // instance name on its slide; empty for none
};

const std::vector<RevealRow>& reveal_rows();
const RevealRow* find_reveal(const std::string& movie, const std::string& class_name);

// The length of the clip's own timeline: up to its arming frame when it stops there; two frames
// when it plays on (it loops, arming again on each pass through frame 1).
int reveal_frames(const RevealRow& row);
// The length of a child clip built here: its start frame and a run of its own after it.
int reveal_child_frames(const RevealPair& pair);

}  // namespace abc::exercises
