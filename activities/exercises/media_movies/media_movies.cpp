/*
 * Binds a StopAtFrame to each timeline listed in media_stops().
 */
#include "activities/exercises/media_movies/media_movies.h"

#include "activities/exercises/media_movies/media_behaviour.h"
#include "activities/exercises/media_movies/media_table.h"

namespace abc::exercises {

void register_media_movies(BehaviourRegistry& registry) {
    for (const MediaStop& stop : media_stops()) {
        // Captured by value, so each binding keeps its own frame when the factory runs after this
        // loop.
        int frame = stop.stop_frame;
        registry.add(stop.movie, stop.class_name,
                     [frame](Instance& timeline) { return std::make_unique<StopAtFrame>(timeline, frame); });
    }
}

}  // namespace abc::exercises
