/*
 * Turns the rows of the card table into running behaviour and into lesson content. Registration
 * binds a factory to each card class that builds a SoundCard from that card's plan, while the
 * contribution gathers symbols and slide placements and fills in the words a placed card plays.
 * Both walk the same table.
 */
#include "activities/sound_cards/sound_cards.h"

#include <algorithm>

#include "activities/sound_cards/card_layout.h"
#include "activities/sound_cards/card_mechanism.h"
#include "activities/sound_cards/card_table.h"
#include "activities/sound_cards/sound_resources.h"

namespace abc::sound_cards {

namespace {

// The words that a card plays, once each, in arming order: its pictures' words ("ant" for
// "a_ant"), leaving out the letters.
std::vector<std::string> card_words(const CardClass& card) {
    std::vector<std::string> words;
    for (const ArmingFrame& frame : card.arming)
        for (const CardObjectEntry& object : frame.objects) {
            // A name that is not in the list gives null and is skipped, as are letters and the
            // empty name.
            const SoundName* sound = find_sound(object.sound);
            if (!sound || sound->form == SoundForm::capital_letter || sound->form == SoundForm::small_letter ||
                sound->form == SoundForm::empty)
                continue;
            std::string word = picture_word(object.sound);
            // Compared after conversion, so "a_ant" and "ant" on one card give a single "ant".
            if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
        }
    return words;
}

}  // namespace

void register_sound_cards(BehaviourRegistry& registry) {
    for (const CardClass& card : card_table()) {
        // The factory keeps this pointer, so the plan must live as long as the registry can make
        // instances.
        const CardPlan* plan = &card_plan(card);
        registry.add(card.movie, card.class_name,
                     [plan](Instance& instance) { return std::make_unique<SoundCard>(instance, *plan); });
    }
    for (const PictureClip& clip : picture_clips()) registry.add<RestingPicture>(clip.movie, clip.class_name);
}

lessons::ActivityContribution lesson_contribution() {
    lessons::ActivityContribution contribution;
    for (const CardClass& card : card_table())
        for (Symbol& s : card_symbols(card)) contribution.symbols.emplace_back(card.movie, std::move(s));
    contribution.placements = card_placements();
    // A placement whose symbol is no card class keeps the words it came with.
    for (lessons::SlideActivity& a : contribution.placements)
        if (const CardClass* card = find_card(a.movie, a.symbol)) a.words = card_words(*card);
    return contribution;
}

}  // namespace abc::sound_cards
