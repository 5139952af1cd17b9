#include "activities/sound_cards/sound_cards.h"

namespace abc::sound_cards {

void register_sound_cards(BehaviourRegistry&) {}

lessons::ActivityContribution lesson_contribution() { return {}; }

}  // namespace abc::sound_cards
