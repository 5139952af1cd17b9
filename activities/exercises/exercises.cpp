/*
 * Joins the families of exercises into the two things a lesson needs: behaviours bound to class
 * names, and clips placed on slides. The two sides meet only through movie and class names, so a
 * new family that sits on slides needs a line in both functions. The media movies are bound but
 * not placed, being movies of their own.
 */
#include "activities/exercises/exercises.h"

#include "activities/exercises/drag_boards/drag_boards.h"
#include "activities/exercises/media_movies/media_movies.h"
#include "activities/exercises/quiz_clips/quiz_clips.h"
#include "activities/exercises/reveal_clips/reveal_clips.h"
#include "activities/exercises/self_play/self_play.h"
#include "activities/exercises/shared/exercise_slides.h"
#include "activities/exercises/song_clips/song_clips.h"
#include "activities/exercises/step_through/step_through.h"
#include "activities/exercises/tracing_pads/tracing_pads.h"
#include "activities/exercises/video_holders/video_holders.h"

namespace abc::exercises {

void register_exercises(BehaviourRegistry& registry) {
    register_media_movies(registry);
    register_tracing_pads(registry);
    register_self_play(registry);
    register_song_clips(registry);
    register_step_through(registry);
    register_video_holders(registry);
    register_quiz_clips(registry);
    register_drag_boards(registry);
    register_reveal_clips(registry);
}

lessons::ActivityContribution lesson_contribution(const lessons::ActivityContribution& cards) {
    // The clips that sit directly on slides; the waiting video holders live inside the clips
    // that start them.
    std::vector<ExerciseClip> clips;
    // The order matters: place_exercises() gives each clip a slide in turn, and clips sharing a
    // slide stand left to right in this order. Each part returns its list by value, so its clips
    // can be moved out.
    for (auto* part : {&video_holders, &tracing_pads, &step_through_clips, &song_clips, &self_play_clips, &quiz_clips,
                       &drag_boards, &reveal_clips, &word_reveals})
        for (ExerciseClip& clip : part()) clips.push_back(std::move(clip));
    return place_exercises(clips, cards);
}

}  // namespace abc::exercises
