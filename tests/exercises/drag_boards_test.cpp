// Drag-and-drop boards on a small lesson stage, driven by real presses, moves and releases at the
// items' and targets' stage positions: a drop onto the item's own target puts it there, hides it
// and plays its answer clip; any other drop sends it home; sequential boards step on after each
// right drop, and the counted board ends after its fifth.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "activities/exercises/drag_boards/board_behaviour.h"
#include "activities/exercises/drag_boards/board_layout.h"
#include "activities/exercises/drag_boards/drag_boards.h"
#include "activities/exercises/video_holders/holder_layout.h"
#include "activities/exercises/video_holders/video_holders.h"
#include "lessons/slide_activities.h"
#include "platform/stage.h"
#include "tests/support/test_movies.h"
#include "tests/support/exercise_symbols.h"

namespace abc::test {
namespace {

using exercises::DragBoard;
using exercises::DragBoardKind;
using exercises::DragBoardRow;

Point centre(const Box& b) { return {b.x + b.width / 2, b.y + b.height / 2}; }

// A lesson movie named like the row's whose two-frame root shows the board on frame 1 only and
// stops on each frame; the board and its clips bind through the real registrations.
class BoardStage {
public:
    // With a cover, a button proper lies above the board along the bottom of the stage, where
    // the lessons keep their navigator.
    explicit BoardStage(const DragBoardRow& row, bool cover = false) : row_(row) {
        Movie movie;
        movie.name = row.movie;
        movie.root = test::clip("stage root", 2, "stage root");
        for (Symbol& s : exercises::drag_board_symbols(row)) add_symbol(movie, std::move(s));
        // Fitted to the activity area, as on a slide.
        const Box box = exercises::drag_board_box(row);
        const Box& area = lessons::activity_area;
        Placement board = place(row.class_name, row.class_name, 1, 1, area.x, area.y, 1);
        board.transform.scale_x = board.transform.scale_y =
            std::min({1.0, area.width / box.width, area.height / box.height});
        movie.root.placements = {board};
        if (cover) {
            add_symbol(movie, test::button("cover", 1280, 80));
            movie.root.placements.push_back(place("cover", "cover", 1, 2, 0, 640, 5));
        }
        registry_.add(row.movie, "stage root", [](Instance& root) {
            Instance* r = &root;
            for (int f = 1; f <= root.total_frames(); ++f) root.set_frame_action(f, [r] { r->stop(); });
            return std::make_unique<Script>();
        });
        exercises::register_drag_boards(registry_);
        exercises::register_video_holders(registry_);
        write_movie(folder_, movie);
        driver_ = std::make_unique<Driver>(folder_.path(), registry_);
        std::string error;
        EXPECT_TRUE(driver_->open(row.movie, &error)) << error;
    }

    Driver& driver() { return *driver_; }
    Instance* root() { return driver_->stage().root(); }
    Instance* board() { return root() ? root()->child(row_.class_name) : nullptr; }
    DragBoard* behaviour() { return board() ? board()->behaviour_as<DragBoard>() : nullptr; }
    Instance* child(const std::string& name) { return board() ? board()->child(name) : nullptr; }
    Instance* item(std::size_t n) { return child(row_.items[n]); }
    Instance* target(std::size_t n) { return child(row_.targets[n]); }
    Instance* answer(std::size_t n) { return child(row_.answers.empty() ? row_.targets[n] : row_.answers[n]); }
    int frame() { return board()->current_frame(); }

    // Ticks up to the arming frame.
    void arm() {
        for (int guard = 0; guard < 400 && board() && frame() < row_.arming_frame; ++guard) driver_->tick();
    }
    // Ticks until the board stops.
    void run_to_stop() {
        for (int guard = 0; guard < 400 && board() && board()->playing(); ++guard) driver_->tick();
    }

    // Presses on the item's centre, moves by the given amount and releases there.
    void drag_by(std::size_t n, Point by) {
        Point from = centre(item(n)->stage_bounds());
        Point to{from.x + by.x, from.y + by.y};
        driver_->press_at(from);
        driver_->move_to(to);
        driver_->release_at(to);
    }
    // Drags item n so that its centre lands on the centre of target t.
    void drop_on(std::size_t n, std::size_t t) {
        Point from = centre(item(n)->stage_bounds());
        Point to = centre(target(t)->stage_bounds());
        drag_by(n, {to.x - from.x, to.y - from.y});
    }

private:
    const DragBoardRow& row_;
    TempFolder folder_;
    BehaviourRegistry registry_;
    std::unique_ptr<Driver> driver_;
};

std::vector<const DragBoardRow*> rows_of(DragBoardKind kind) {
    std::vector<const DragBoardRow*> rows;
    for (const DragBoardRow& row : exercises::drag_board_rows())
        if (row.kind == kind) rows.push_back(&row);
    return rows;
}

// Whether a clip has been played on from frame 1 (it moves on from there).
bool played(Instance* clip) { return clip && (clip->playing() || clip->current_frame() > 1); }

TEST(DragBoardRows, EveryBoardHasItsChildrenSymbolsAndLargeItems) {
    EXPECT_EQ(rows_of(DragBoardKind::Simultaneous).size(), 2u);
    EXPECT_EQ(rows_of(DragBoardKind::Counted).size(), 1u);
    EXPECT_EQ(rows_of(DragBoardKind::Sequential).size(), 2u);
    ExerciseSymbols symbols;
    for (const exercises::ExerciseClip& c : exercises::drag_boards()) {
        SCOPED_TRACE(c.movie + " " + c.class_name);
        const DragBoardRow* row = exercises::find_drag_board(c.movie, c.class_name);
        ASSERT_NE(row, nullptr);
        const Symbol* own = symbols.check(c);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->frame_count, row->frames);
        EXPECT_EQ(row->targets.size(), row->items.size());
        EXPECT_TRUE(row->answers.empty() || row->answers.size() == row->items.size());

        // Every named child is on the board from its arming frame, the items large for small hands.
        BoardStage stage(*row);
        stage.arm();
        ASSERT_EQ(stage.frame(), row->arming_frame);
        for (std::size_t n = 0; n < row->items.size(); ++n) {
            ASSERT_NE(stage.item(n), nullptr) << row->items[n];
            ASSERT_NE(stage.target(n), nullptr) << row->targets[n];
            ASSERT_NE(stage.answer(n), nullptr);
            EXPECT_GE(stage.item(n)->stage_bounds().width, 64);
            EXPECT_GE(stage.item(n)->stage_bounds().height, 64);
            EXPECT_FALSE(stage.item(n)->overlaps(*stage.target(n))) << "an item starts on its target";
            EXPECT_EQ(stage.item(n)->shows_hand(), row->hand_cursor);
            EXPECT_EQ(stage.answer(n)->current_frame(), 1);
            EXPECT_FALSE(stage.answer(n)->playing());
        }
        if (row->feedback) {
            ASSERT_NE(stage.child("happy"), nullptr);
            ASSERT_NE(stage.child("sad"), nullptr);
        }
    }
    // Every board finds a slide in its lesson movie.
    auto clips = exercises::drag_boards();
    EXPECT_EQ(exercises::place_exercises(clips, {}).placements.size(), clips.size());
    EXPECT_EQ(exercises::find_drag_board("Unit_7_4_6", "Symbol6_30"), nullptr);
}

// Every item of every board, dropped onto its own target in item order at each item's turn.
TEST(DragBoards, ARightDropPutsTheItemOnItsTargetHidesItAndPlaysItsAnswer) {
    for (const DragBoardRow& row : exercises::drag_board_rows()) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        BoardStage stage(row);
        stage.arm();
        const std::size_t count = row.items.size();
        for (std::size_t n = 0; n < count; ++n) {
            SCOPED_TRACE(row.items[n]);
            ASSERT_TRUE(stage.item(n)->shown());
            stage.drop_on(n, n);
            Instance* item = stage.item(n);
            EXPECT_FALSE(item->visible());
            EXPECT_DOUBLE_EQ(item->x(), stage.target(n)->x());
            EXPECT_DOUBLE_EQ(item->y(), stage.target(n)->y());
            EXPECT_TRUE(played(stage.answer(n)));
            for (std::size_t other = n + 1; other < count; ++other) EXPECT_FALSE(played(stage.answer(other)));
            EXPECT_EQ(stage.behaviour()->drop(), row.targets[n]);

            if (row.kind == DragBoardKind::Sequential) {
                // The board plays on to the next step, which shows the next item only.
                EXPECT_TRUE(stage.board()->playing());
                stage.run_to_stop();
                const exercises::DragStep& next = row.steps[n + 1];
                EXPECT_EQ(stage.frame(), next.frame);
                for (const std::string& name : next.shown) EXPECT_TRUE(stage.child(name)->visible()) << name;
                for (const std::string& name : next.hidden) EXPECT_FALSE(stage.child(name)->visible()) << name;
            } else if (row.kind == DragBoardKind::Counted) {
                EXPECT_EQ(stage.behaviour()->match_count(), static_cast<int>(n + 1));
                EXPECT_EQ(stage.frame(), n + 1 == count ? 2 : 1);
            } else {
                EXPECT_EQ(stage.frame(), 1);
            }
        }
        // The end: the board stands still with every item placed.
        stage.driver().tick(3);
        EXPECT_EQ(stage.frame(), row.kind == DragBoardKind::Sequential ? row.steps.back().frame
                                 : row.kind == DragBoardKind::Counted ? 2
                                                                      : 1);
        for (std::size_t n = 0; n < count; ++n) EXPECT_FALSE(stage.item(n)->visible());
        if (row.class_name == "mov_act_tiq_69") {
            EXPECT_TRUE(stage.target(count - 1)->visible());
        }
    }
}

// An item that lands on its target has its word said: the answer that plays shows the word's
// video, which starts by itself; an answer waiting to be played says nothing.
TEST(DragBoards, ARightDropSaysTheItemsWord) {
    auto player_in = [](Instance* clip) -> Instance* {
        if (clip)
            for (const auto& c : clip->children())
                if (c->kind() == InstanceKind::Video) return c.get();
        return nullptr;
    };
    for (const char* movie : {"Unit_24_4_6", "Unit_7_4_6", "Unit_3_4_6"}) {
        const DragBoardRow* row = nullptr;
        for (const DragBoardRow& r : exercises::drag_board_rows())
            if (r.movie == movie) row = &r;
        ASSERT_NE(row, nullptr) << movie;
        SCOPED_TRACE(movie);
        BoardStage stage(*row);
        stage.arm();
        EXPECT_EQ(player_in(stage.answer(0)), nullptr);
        stage.drop_on(0, 0);
        stage.driver().tick(2);
        Instance* player = player_in(stage.answer(0));
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->symbol().video.file, "video/word_" + row->words[0] + ".webm");
        EXPECT_TRUE(player->symbol().video.autoplay);
        if (row->kind != DragBoardKind::Sequential) {
            EXPECT_EQ(player_in(stage.answer(1)), nullptr);
        }
    }
}

// Each item dropped onto the next item's target, and on the empty board: home again each time,
// still above the board's other children, its answer waiting.
TEST(DragBoards, AWrongDropSendsTheItemBackToItsOwnHome) {
    for (const DragBoardRow& row : exercises::drag_board_rows()) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        BoardStage stage(row);
        stage.arm();
        const std::size_t count = row.items.size();
        for (std::size_t n = 0; n < count; ++n) {
            SCOPED_TRACE(row.items[n]);
            Instance* item = stage.item(n);
            if (!item->visible()) continue;  // a later step of a sequential board
            const Point home{item->x(), item->y()};
            std::size_t other = (n + 1) % count;
            if (stage.target(other)->shown()) {
                stage.drop_on(n, other);
                EXPECT_EQ(stage.behaviour()->drop(), row.targets[n]) << "only its own target is chosen";
                EXPECT_DOUBLE_EQ(item->x(), home.x);
                EXPECT_DOUBLE_EQ(item->y(), home.y);
            }
            stage.drag_by(n, {0, -25});  // a little way, onto no target
            EXPECT_DOUBLE_EQ(item->x(), home.x);
            EXPECT_DOUBLE_EQ(item->y(), home.y);
            EXPECT_TRUE(item->visible());
            EXPECT_EQ(stage.board()->children().back().get(), item) << "not raised above the others";
            for (std::size_t a = 0; a < count; ++a) EXPECT_FALSE(played(stage.answer(a)));
            EXPECT_EQ(stage.frame(), row.arming_frame);
        }
        if (row.kind == DragBoardKind::Counted) {
            EXPECT_EQ(stage.behaviour()->match_count(), 0);
        }
    }
}

// Any overlap of the two boxes counts, even one corner, with the pointer outside the target.
TEST(DragBoards, ACornerOverlapIsARightDrop) {
    for (const DragBoardRow& row : exercises::drag_board_rows()) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        BoardStage stage(row);
        stage.arm();
        Box item = stage.item(0)->stage_bounds();
        Box target = stage.target(0)->stage_bounds();
        // The item's lower right corner goes 4 px into the target's upper left corner.
        Point to{target.x - item.width + 4, target.y - item.height + 4};
        Point pointer{to.x + item.width / 2, to.y + item.height / 2};
        ASSERT_FALSE(target.contains(pointer));
        stage.drag_by(0, {to.x - item.x, to.y - item.y});
        EXPECT_FALSE(stage.item(0)->visible());
        EXPECT_TRUE(played(stage.answer(0)));

        // Just clear of the corner is a miss.
        if (row.kind == DragBoardKind::Sequential) continue;
        Box second = stage.item(1)->stage_bounds();
        Box its = stage.target(1)->stage_bounds();
        stage.drag_by(1, {its.x - second.width - 2 - second.x, its.y - second.height - 2 - second.y});
        EXPECT_TRUE(stage.item(1)->visible());
        EXPECT_FALSE(played(stage.answer(1)));
    }
}

// A placed item cannot be dragged again and its answer plays once; a release over an item whose
// drag began nowhere does nothing.
TEST(DragBoards, PlacedItemsAndStrayReleasesDoNothing) {
    for (const DragBoardRow& row : exercises::drag_board_rows()) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        BoardStage stage(row);
        stage.arm();
        const std::size_t last = row.kind == DragBoardKind::Sequential ? 0 : row.items.size() - 1;
        Instance* item = stage.item(last);
        const Point home{item->x(), item->y()};

        // Pressed on the empty board, moved onto the item and released there.
        Box board = stage.board()->stage_bounds();
        Box target = stage.target(last)->stage_bounds();
        stage.driver().press_at({board.x + 6, board.y + 6});
        stage.driver().move_to(centre(item->stage_bounds()));
        stage.driver().release_at(centre(item->stage_bounds()));
        EXPECT_DOUBLE_EQ(item->x(), home.x);
        EXPECT_TRUE(stage.behaviour()->drop().empty());
        EXPECT_TRUE(item->visible());
        if (row.feedback) {
            EXPECT_FALSE(played(stage.child("sad"))) << "a stray release judged a drop";
        }

        stage.drop_on(last, last);
        ASSERT_FALSE(item->visible());
        Instance* answer = stage.answer(last);
        for (int guard = 0; guard < 100 && answer->playing(); ++guard) stage.driver().tick();
        const int rested = answer->current_frame();
        EXPECT_EQ(rested, answer->total_frames());
        stage.driver().press_at(centre(target));
        stage.driver().move_to({board.x + 6, board.y + 6});
        stage.driver().release_at({board.x + 6, board.y + 6});
        EXPECT_FALSE(item->visible());
        EXPECT_EQ(answer->current_frame(), rested);
        EXPECT_FALSE(answer->playing());
    }
}

// A release on something above the board still ends the drag: the item is judged like any other
// drop and follows the pointer no further.
TEST(DragBoards, AReleaseOnAControlAboveTheBoardEndsTheDrag) {
    for (const DragBoardRow& row : exercises::drag_board_rows()) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        BoardStage stage(row, true);
        stage.arm();
        Instance* item = stage.item(0);
        const Point home{item->x(), item->y()};
        const Point over_cover{1130, 690};  // right of the first item's own target
        stage.driver().press_at(centre(item->stage_bounds()));
        stage.driver().move_to(over_cover);
        ASSERT_NE(item->x(), home.x);
        stage.driver().release_at(over_cover);
        EXPECT_DOUBLE_EQ(item->x(), home.x);
        EXPECT_DOUBLE_EQ(item->y(), home.y);
        stage.driver().move_to({600, 300});
        EXPECT_DOUBLE_EQ(item->x(), home.x) << "still following the pointer";
        EXPECT_TRUE(item->visible());
        // The next drag works as before.
        stage.drop_on(0, 0);
        EXPECT_FALSE(item->visible());
        EXPECT_TRUE(played(stage.answer(0)));
    }
}

TEST(DragBoards, TheCountedBoardEndsOnlyAfterItsFifthRightDropInAnyOrder) {
    for (const DragBoardRow* row : rows_of(DragBoardKind::Counted)) {
        BoardStage stage(*row);
        stage.arm();
        EXPECT_FALSE(stage.board()->playing());
        const std::size_t count = row->items.size();
        for (std::size_t k = 0; k < count; ++k) {
            std::size_t n = count - 1 - k;  // the last item first
            stage.drop_on(n, (n + 2) % count);
            stage.drag_by(n, {0, -30});
            EXPECT_EQ(stage.behaviour()->match_count(), static_cast<int>(k));
            stage.drop_on(n, n);
            EXPECT_EQ(stage.behaviour()->match_count(), static_cast<int>(k + 1));
            stage.driver().tick(2);
            EXPECT_EQ(stage.frame(), k + 1 == count ? 2 : 1);
        }
        EXPECT_FALSE(stage.board()->playing());
    }
}

TEST(DragBoards, OnlyTheFirstItemOfTheFeedbackBoardIsHappyOrSad) {
    for (const DragBoardRow& row : exercises::drag_board_rows()) {
        if (!row.feedback) continue;
        BoardStage stage(row);
        stage.arm();
        Instance* sad = stage.child("sad");
        Instance* happy = stage.child("happy");
        for (int miss = 0; miss < 2; ++miss) {
            stage.drag_by(0, {0, -30});
            EXPECT_EQ(sad->current_frame(), 1);
            EXPECT_TRUE(sad->playing());
            for (int guard = 0; guard < 100 && (sad->current_frame() != 1 || sad->playing()); ++guard)
                stage.driver().tick();
            EXPECT_EQ(sad->current_frame(), 1) << "sad waits again after each run";
        }
        EXPECT_FALSE(played(happy));
        stage.drop_on(0, 0);
        EXPECT_TRUE(played(happy));
        stage.run_to_stop();
        stage.drag_by(1, {0, -30});  // a miss of the second item
        EXPECT_FALSE(played(sad));
    }
}

// The items of later steps are hidden, so a press where they stand reaches nothing; before the
// arming frame no item is there to press.
TEST(DragBoards, SequentialItemsAreLiveOnlyAtTheirStep) {
    for (const DragBoardRow* row : rows_of(DragBoardKind::Sequential)) {
        SCOPED_TRACE(row->class_name);
        BoardStage stage(*row);
        stage.driver().tick(row->arming_frame - 2);
        ASSERT_EQ(stage.frame(), row->arming_frame - 1);
        for (const std::string& name : row->items) EXPECT_EQ(stage.child(name), nullptr);
        stage.arm();
        for (std::size_t n = 1; n < row->items.size(); ++n) {
            EXPECT_FALSE(stage.driver().reachable_point(row->class_name + "/" + row->items[n]).has_value());
        }
        // Only the shown item takes the press, and a drop of it on a later target is a miss.
        EXPECT_TRUE(stage.driver().reachable_point(row->class_name + "/" + row->items[0]).has_value());
        Point home{stage.item(0)->x(), stage.item(0)->y()};
        stage.drop_on(0, 1);
        EXPECT_DOUBLE_EQ(stage.item(0)->x(), home.x);
        EXPECT_EQ(stage.frame(), row->arming_frame);
    }
}

TEST(DragBoards, ABoardShownAgainStartsAfreshWithEveryItemAtHome) {
    for (const DragBoardRow& row : exercises::drag_board_rows()) {
        SCOPED_TRACE(row.movie + " " + row.class_name);
        BoardStage stage(row);
        stage.arm();
        const Point home{stage.item(0)->x(), stage.item(0)->y()};
        stage.drop_on(0, 0);
        ASSERT_FALSE(stage.item(0)->visible());
        stage.root()->goto_and_stop(2);
        EXPECT_EQ(stage.board(), nullptr);
        EXPECT_EQ(stage.driver().stage().stage_listener_count(), 0u) << "the board's listener stayed";
        stage.root()->goto_and_stop(1);
        ASSERT_NE(stage.board(), nullptr);
        EXPECT_EQ(stage.frame(), 1);
        stage.arm();
        EXPECT_TRUE(stage.item(0)->visible());
        EXPECT_DOUBLE_EQ(stage.item(0)->x(), home.x);
        EXPECT_FALSE(played(stage.answer(0)));
        if (row.kind == DragBoardKind::Counted) {
            EXPECT_EQ(stage.behaviour()->match_count(), 0);
        }
        stage.drop_on(0, 0);
        EXPECT_FALSE(stage.item(0)->visible());
    }
}

}  // namespace
}  // namespace abc::test
