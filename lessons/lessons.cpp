/*
 * Binds two behaviours for each slide table row; the factory captures its row by reference, which
 * holds because the table is a static.
 */
#include "lessons/lessons.h"

#include "lessons/slide_player.h"
#include "lessons/slide_table.h"

namespace abc::lessons {

void register_lessons(BehaviourRegistry& registry) {
    for (const SlideRow& row : slide_table()) {
        registry.add(row.movie, lesson_root_class,
                     [&row](Instance& root) { return std::make_unique<SlidePlayer>(root, row); });
        registry.add<NavigatorControl>(row.movie, navigator_control_class);
    }
}

}  // namespace abc::lessons
