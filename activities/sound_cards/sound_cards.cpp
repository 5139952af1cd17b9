#include "activities/sound_cards/sound_cards.h"

#include "activities/sound_cards/card_layout.h"
#include "activities/sound_cards/card_mechanism.h"
#include "activities/sound_cards/card_table.h"

namespace abc::sound_cards {

void register_sound_cards(BehaviourRegistry& registry) {
    for (const CardClass& card : card_table()) {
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
    return contribution;
}

}  // namespace abc::sound_cards
