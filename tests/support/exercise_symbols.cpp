/*
 * Checks the symbol lists of exercise clips and the size of their buttons. The ids and classes
 * seen so far stay in the checker, so uniqueness is tested only across the clips given to the same
 * object.
 */
#include "tests/support/exercise_symbols.h"

#include <gtest/gtest.h>

#include "activities/exercises/video_holders/holder_table.h"

namespace abc::test {

const Symbol* ExerciseSymbols::check(const exercises::ExerciseClip& clip) {
    EXPECT_GT(clip.box.width, 0);
    EXPECT_GT(clip.box.height, 0);
    return check(clip.movie, clip.class_name, clip.symbols);
}

const Symbol* ExerciseSymbols::check(const std::string& movie, const std::string& class_name,
                                     const std::vector<Symbol>& symbols) {
    EXPECT_TRUE(classes_.insert({movie, class_name}).second) << "two rows of one class";
    if (symbols.empty()) {
        ADD_FAILURE() << "no symbols";
        return nullptr;
    }
    const Symbol& own = symbols.front();
    EXPECT_EQ(own.id, class_name);
    EXPECT_EQ(own.class_name, class_name);
    for (const Symbol& s : symbols) {
        EXPECT_TRUE(ids_[movie].insert(s.id).second) << "symbol id used twice: " << s.id;
        // The part of the id before its first dot is looked up as a holder class: "Holder.face"
        // gives "Holder", and an id without a dot is taken whole.
        const bool held_holder = exercises::find_video_holder(movie, s.id.substr(0, s.id.find('.'))) != nullptr;
        EXPECT_TRUE(s.id.rfind(class_name, 0) == 0 || held_holder) << s.id;
    }
    return &own;
}

void expect_large_button(const Symbol& button) {
    EXPECT_EQ(button.kind, SymbolKind::Button) << button.id;
    // A button without a hit look of its own is measured by its up look.
    const Box hit = bounds_of(button.looks.hit.empty() ? button.looks.up : button.looks.hit, 1);
    EXPECT_GE(hit.width, 64) << button.id << " is too small for small hands";
    EXPECT_GE(hit.height, 64) << button.id << " is too small for small hands";
}

}  // namespace abc::test
