#include "activities/exercises/exercises.h"

#include "activities/exercises/exercise_slides.h"
#include "activities/exercises/media_movies.h"

namespace abc::exercises {

void register_exercises(BehaviourRegistry& registry) { register_media_movies(registry); }

lessons::ActivityContribution lesson_contribution(const lessons::ActivityContribution& cards) {
    std::vector<ExerciseClip> clips;
    return place_exercises(clips, cards);
}

}  // namespace abc::exercises
