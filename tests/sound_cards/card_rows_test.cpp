// Every row of the card tables, through the headless driver with real clicks: no object answers
// before its arming frame and each answers after it with its own sounds and play; the card stops
// where its row says, or never; its silence frames stop all sounds on exactly those frames; and
// its objects are large targets of the kind the row gives.
#include <algorithm>
#include <set>

#include "tests/sound_cards/card_harness.h"

namespace abc::test {
namespace {

using sound_cards::card_plan;
using sound_cards::ObjectKind;
using sound_cards::Play;
using sound_cards::sound_path;

// What one click on `object` must request once the card has reached `frame`: each of the
// object's handlers armed by then, in arming order.
std::vector<std::string> answer_of(const CardPlan& plan, const std::string& object, int frame) {
    std::vector<std::string> answer;
    for (const auto& h : plan.handlers) {
        if (h.object != object || h.frame > frame) continue;
        if (h.play == Play::exclusive) answer.push_back("stop all");
        answer.push_back("play " + sound_path(h.sound));
    }
    return answer;
}

class CardRow : public ::testing::TestWithParam<const CardClass*> {
protected:
    void SetUp() override { stage.open({{GetParam()}}); }
    const CardClass& row() const { return *GetParam(); }
    const CardPlan& plan() const { return card_plan(row()); }
    Instance* card() { return stage.card(row().class_name); }
    CardStage stage;
};

TEST_P(CardRow, NoObjectAnswersBeforeItsArmingFrameAndEachAnswersWithItsOwnSoundsFromIt) {
    ASSERT_NE(card(), nullptr);
    // On frame 1 the objects of a later arming frame may still be on their way in; whatever the
    // pointer finds there, nothing answers.
    for (const auto& o : plan().objects) {
        if (o.arming_frame == 1) continue;
        EXPECT_TRUE(stage.click_middle(row().class_name, o.name).empty()) << o.name << " answered on frame 1";
    }
    for (const auto& arming : row().arming) {
        int frame = arming.frame;
        SCOPED_TRACE("arming frame " + std::to_string(frame));
        if (frame > 1) {
            stage.tick_to(row().class_name, frame - 1);
            ASSERT_EQ(card()->current_frame(), frame - 1);
            for (const auto& o : plan().objects)
                if (o.arming_frame >= frame) {
                    EXPECT_TRUE(stage.click_middle(row().class_name, o.name).empty()) << o.name;
                }
            stage.driver().tick();
        }
        ASSERT_EQ(card()->current_frame(), frame);
        for (const auto& o : plan().objects)
            if (o.arming_frame <= frame) {
                EXPECT_EQ(stage.click(row().class_name, o.name), answer_of(plan(), o.name, frame)) << o.name;
            }
    }
}

TEST_P(CardRow, StopsWhereItsRowSaysOrNever) {
    int stop = row().stop_frame();
    if (stop != 0) {
        for (int frame = 1; frame < stop; ++frame) {
            ASSERT_EQ(card()->current_frame(), frame);
            ASSERT_TRUE(card()->playing()) << "stopped on frame " << frame;
            stage.driver().tick();
        }
        EXPECT_EQ(card()->current_frame(), stop);
        EXPECT_FALSE(card()->playing());
        stage.driver().tick(30);
        EXPECT_EQ(card()->current_frame(), stop);
        return;
    }
    // Armed on frame 1 and never stopped: it rests on its one frame or loops; each pass over
    // frame 1 arms again without adding a handler, so a click still plays once.
    int frames = card()->total_frames();
    stage.driver().tick(frames);
    EXPECT_EQ(card()->current_frame(), 1);
    EXPECT_TRUE(card()->playing()) << "nothing stops it";
    stage.driver().tick(frames / 2);
    for (const auto& o : plan().objects) {
        Instance* object = card()->child(o.name);
        ASSERT_NE(object, nullptr) << o.name;
        EXPECT_EQ(object->handler_count(PointerEvent::Click), 1u) << o.name;
        EXPECT_EQ(stage.click(row().class_name, o.name), answer_of(plan(), o.name, 1)) << o.name;
    }
}

TEST_P(CardRow, SilenceFramesStopAllSoundsOnThoseFramesAlone) {
    std::vector<int> silenced_on;
    auto note = [&] {
        for (const auto& e : stage.sound().events()) {
            if (e.kind == Kind::Play) ADD_FAILURE() << "the card requested " << e.path << " by itself";
            if (e.kind == Kind::StopAll) silenced_on.push_back(card()->current_frame());
        }
        stage.sound().clear();
    };
    note();
    stage.folder().write("snd/stray.mp3", "mp3");
    SoundHandle stray = stage.sound().play("snd/stray.mp3");
    stage.sound().clear();
    int last = std::max(row().stop_frame(), card()->total_frames());
    int first_silence = row().silence_frames.empty() ? 0 : row().silence_frames.front();
    for (int frame = 2; frame <= last; ++frame) {
        stage.driver().tick();
        note();
        if (frame == first_silence) {
            EXPECT_FALSE(stage.sound().playing(stray));
        }
    }
    EXPECT_EQ(silenced_on, row().silence_frames);
    if (first_silence == 0) {
        EXPECT_TRUE(stage.sound().playing(stray)) << "no card stops a sound without a click";
    }
}

TEST_P(CardRow, ObjectsAreLargeTargetsOfTheirKindAndArriveDuringTheIntro) {
    std::map<std::string, Transform> on_frame_1;
    for (const auto& o : plan().objects)
        if (Instance* object = card()->child(o.name)) on_frame_1[o.name] = object->transform();
    stage.tick_to(row().class_name, row().last_arming_frame());
    Box card_box = card()->stage_bounds();
    std::vector<Box> boxes;
    for (const auto& o : plan().objects) {
        SCOPED_TRACE(o.name);
        Instance* object = card()->child(o.name);
        ASSERT_NE(object, nullptr);
        InstanceKind kind = o.kind == ObjectKind::button ? InstanceKind::Button
                            : o.kind == ObjectKind::video ? InstanceKind::Video
                                                          : InstanceKind::Clip;
        EXPECT_EQ(object->kind(), kind);
        // Buttons proper show the hand; clip objects and the video player keep the arrow.
        EXPECT_EQ(object->shows_hand(), o.kind == ObjectKind::button);
        Box box = object->stage_bounds();
        EXPECT_GE(box.width, 64);
        EXPECT_GE(box.height, 64);
        EXPECT_TRUE(card_box.contains({box.x, box.y}) && card_box.contains({box.x + box.width - 1, box.y + box.height - 1}));
        for (const Box& other : boxes) EXPECT_FALSE(box.overlaps(other)) << "objects overlap";
        boxes.push_back(box);
        // Clicks are the only pointer event a card handles.
        for (PointerEvent e : {PointerEvent::Press, PointerEvent::Release, PointerEvent::Over, PointerEvent::Out})
            EXPECT_EQ(object->handler_count(e), 0u);
        // The wait before the arming frame is visible: the object moves into its place.
        if (o.arming_frame > 2) {
            EXPECT_FALSE(on_frame_1.at(o.name) == object->transform());
        }
    }
    int players = 0;
    for (const auto& child : card()->children()) players += child->kind() == InstanceKind::Video;
    EXPECT_EQ(players, row().video_players);
}

std::vector<const CardClass*> all_rows() {
    std::vector<const CardClass*> rows;
    for (const CardClass& c : sound_cards::card_table()) rows.push_back(&c);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(AllCards, CardRow, ::testing::ValuesIn(all_rows()),
                         [](const ::testing::TestParamInfo<const CardClass*>& info) {
                             return info.param->movie + "_" + info.param->class_name;
                         });

}  // namespace
}  // namespace abc::test
