#include "activities/sound_cards/card_plan.h"

#include <algorithm>
#include <map>
#include <memory>

#include "activities/sound_cards/sound_resources.h"

namespace abc::sound_cards {

namespace {

bool is_letter(const std::string& sound) {
    const SoundName* s = find_sound(sound);
    return s && (s->form == SoundForm::capital_letter || s->form == SoundForm::small_letter);
}

Shows letter_shape(const std::string& sound) {
    return find_sound(sound)->form == SoundForm::capital_letter ? Shows::capital_letter : Shows::small_letter;
}

Play play_of(CardPlay play, ObjectKind kind) {
    switch (play) {
        case CardPlay::exclusive: return Play::exclusive;
        case CardPlay::toggle: return Play::toggle;
        case CardPlay::exclusive_form: return kind == ObjectKind::button ? Play::exclusive : Play::overlapping;
        case CardPlay::overlapping:
        case CardPlay::doubled: break;
    }
    return Play::overlapping;
}

// Instance names of our own. Letters are named after their sound ("big_k"); a word on two objects
// has its picture "<word>_picture" and its written word "<word>_word"; a word on one object of a
// letter card or picture card is "<word>_picture" (a picture with the word beneath); the buttons
// of one-button cards and word boards are "btn_<sound>".
//
// Which of a word's two objects is its picture: in the exclusive forms the clip (the buttons
// proper are the written letters and words), elsewhere the first in arming order.
CardPlan make_plan(const CardClass& card) {
    CardPlan plan;
    plan.card = &card;
    std::map<std::string, int> objects_of_word;
    for (const ArmingFrame& frame : card.arming)
        for (const CardObjectEntry& e : frame.objects)
            if (!e.sound.empty() && !is_letter(e.sound)) ++objects_of_word[e.sound];
    std::map<std::string, int> seen_of_word;
    bool boards = card.layout == CardLayout::one_button || card.layout == CardLayout::word_board;

    for (const ArmingFrame& frame : card.arming) {
        std::vector<std::string> names;  // the object of each entry of this frame
        for (const CardObjectEntry& e : frame.objects) {
            std::string name = e.name;
            Shows shows = Shows::picture_and_word;
            if (boards) {
                if (name.empty()) name = "btn_" + e.sound;
            } else if (is_letter(e.sound)) {
                if (name.empty()) name = e.sound;
                shows = letter_shape(e.sound);
            } else if (!e.sound.empty()) {
                int seen = seen_of_word[e.sound]++;
                if (objects_of_word[e.sound] == 1) {
                    shows = Shows::picture_and_word;
                } else if (card.play == CardPlay::exclusive_form) {
                    shows = e.kind == ObjectKind::clip ? Shows::picture : Shows::written_word;
                } else {
                    shows = seen == 0 ? Shows::picture : Shows::written_word;
                }
                if (name.empty()) name = e.sound + (shows == Shows::written_word ? "_word" : "_picture");
            }
            names.push_back(name);
            auto existing = std::find_if(plan.objects.begin(), plan.objects.end(),
                                         [&](const PlannedObject& o) { return o.name == name; });
            if (existing == plan.objects.end()) {
                plan.objects.push_back({name, e.kind, e.sound, shows, frame.frame, e.picture});
            } else if (!e.sound.empty()) {
                // An object armed again with another sound shows the later one (`t_2`: "big_z").
                existing->sound = e.sound;
                existing->shows = is_letter(e.sound) ? letter_shape(e.sound) : shows;
            }
        }
        // Doubled play arms the frame's objects in order, then the same objects again.
        int passes = card.play == CardPlay::doubled ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass)
            for (std::size_t i = 0; i < frame.objects.size(); ++i) {
                const CardObjectEntry& e = frame.objects[i];
                plan.handlers.push_back({frame.frame, names[i], e.sound, play_of(card.play, e.kind), e.picture});
            }
    }
    return plan;
}

}  // namespace

const PlannedObject* CardPlan::object(const std::string& name) const {
    auto found = std::find_if(objects.begin(), objects.end(), [&](const PlannedObject& o) { return o.name == name; });
    return found == objects.end() ? nullptr : &*found;
}

// Plans are made on the one thread of the course, once per row, and kept as long as the rows.
const CardPlan& card_plan(const CardClass& card) {
    static std::map<const CardClass*, std::unique_ptr<CardPlan>> plans;
    auto& plan = plans[&card];
    if (!plan) plan = std::make_unique<CardPlan>(make_plan(card));
    return *plan;
}

}  // namespace abc::sound_cards
