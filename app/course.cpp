/*
 * Joins the parts of the course: one function registers their behaviours, the other collects their
 * movies, with the shell's main movie at the front.
 */
#include "app/course.h"

#include "activities/exercises/exercises.h"
#include "activities/exercises/media_movies/media_movies.h"
#include "activities/sound_cards/sound_cards.h"
#include "lessons/lessons.h"
#include "shell/shell.h"

namespace abc {

void register_course(BehaviourRegistry& registry) {
    shell::register_shell(registry);
    lessons::register_lessons(registry);
    sound_cards::register_sound_cards(registry);
    exercises::register_exercises(registry);
}

std::vector<Movie> course_movies() {
    std::vector<Movie> movies = {shell::main_movie()};
    // The cards come first because the exercises' contribution is worked out from them; both then
    // go into the lesson movies together.
    lessons::ActivityContribution cards = sound_cards::lesson_contribution();
    lessons::ActivityContribution exercise_clips = exercises::lesson_contribution(cards);
    for (Movie& m : lessons::lesson_movies({cards, exercise_clips})) movies.push_back(std::move(m));
    for (Movie& m : exercises::media_movies()) movies.push_back(std::move(m));
    return movies;
}

}  // namespace abc
