// A small stage for sound cards: a movie named like the cards' lesson movie, whose root timeline
// places real card symbols (from the card layout) bound through the sound cards' own
// registration, run by the headless driver with the recording sound output.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/sound_cards/card_layout.h"
#include "activities/sound_cards/card_mechanism.h"
#include "activities/sound_cards/card_table.h"
#include "activities/sound_cards/sound_cards.h"
#include "activities/sound_cards/sound_resources.h"
#include "lessons/slide_activities.h"
#include "platform/stage.h"
#include "tests/support/test_movies.h"

namespace abc::test {

using sound_cards::CardClass;
using sound_cards::CardPlan;
using Kind = RecordingSound::Kind;

inline const CardClass& row_of(const std::string& movie, const std::string& class_name) {
    const CardClass* row = sound_cards::find_card(movie, class_name);
    if (!row) throw std::runtime_error("no card " + movie + " " + class_name);
    return *row;
}

// What the sound output heard, one request at a time: "play snd/hen.mp3", "stop 3", "stop all".
inline std::string describe(const RecordingSound::Event& e) {
    switch (e.kind) {
        case Kind::Play: return "play " + e.path;
        case Kind::Stop: return "stop " + std::to_string(e.handle);
        case Kind::StopAll: return "stop all";
    }
    return "";
}

struct PlacedCard {
    const CardClass* row;
    double x = lessons::activity_area.x;
    double y = lessons::activity_area.y;
    int first_frame = 1;  // of the root timeline
    int last_frame = 1;
};

class CardStage {
public:
    // The root has `root_frames` frames and stops on every one of them; each card, all of one
    // lesson movie, is placed over its span. Every sound file the cards name is written, but for
    // the names in `missing`.
    void open(const std::vector<PlacedCard>& cards, int root_frames = 1, const std::vector<std::string>& missing = {},
              VideoBackend* video = nullptr) {
        ASSERT_FALSE(cards.empty());
        Movie main;
        main.name = cards.front().row->movie;
        main.root = clip("card stage root", root_frames, "card stage root");
        registry_.add(main.name, "card stage root", [](Instance& root) {
            Instance* r = &root;
            for (int f = 1; f <= root.total_frames(); ++f) root.set_frame_action(f, [r] { r->stop(); });
            return std::make_unique<Script>();
        });
        sound_cards::register_sound_cards(registry_);
        int depth = 0;
        for (const PlacedCard& placed : cards) {
            const CardClass& row = *placed.row;
            ASSERT_EQ(row.movie, main.name) << "cards of two lesson movies on one stage";
            for (Symbol& s : sound_cards::card_symbols(row)) add_symbol(main, std::move(s));
            const CardPlan* plan = &sound_cards::card_plan(row);
            main.root.placements.push_back(
                place(row.class_name, row.class_name, placed.first_frame, placed.last_frame, placed.x, placed.y, ++depth));
            for (const auto& h : plan->handlers)
                if (!h.sound.empty() && std::find(missing.begin(), missing.end(), h.sound) == missing.end())
                    folder_.write(sound_cards::sound_path(h.sound), "mp3");
        }
        write_movie(folder_, main);
        driver_ = std::make_unique<Driver>(folder_.path(), registry_, video);
        std::string error;
        ASSERT_TRUE(driver_->open(main.name, &error)) << error;
    }

    Driver& driver() { return *driver_; }
    RecordingSound& sound() { return driver_->sound(); }
    const TempFolder& folder() const { return folder_; }
    Instance* root() { return driver_->stage().root(); }
    Instance* card(const std::string& class_name) { return root()->child(class_name); }

    // Ticks until the card stands on `frame` (or the card stops or leaves first).
    void tick_to(const std::string& class_name, int frame) {
        for (int guard = 0; guard < 1000; ++guard) {
            Instance* c = card(class_name);
            if (!c || c->current_frame() == frame || !c->playing()) return;
            driver_->tick();
        }
    }

    // Clicks `object` of the card through the real hit test and gives what the sound output heard
    // from that click.
    std::vector<std::string> click(const std::string& class_name, const std::string& object) {
        std::size_t before = sound().events().size();
        EXPECT_TRUE(driver_->click(class_name + "/" + object)) << object << " of " << class_name << " cannot be clicked";
        return heard_since(before);
    }

    // A press and release at the middle of the object, whatever takes it there: an object that
    // is not armed yet is no control, and the pointer cannot aim at it.
    std::vector<std::string> click_middle(const std::string& class_name, const std::string& object) {
        std::size_t before = sound().events().size();
        Instance* target = driver_->find(class_name + "/" + object);
        EXPECT_NE(target, nullptr) << object << " of " << class_name << " is not on the card";
        if (target) {
            Box box = target->stage_bounds();
            driver_->click_at({box.x + box.width / 2, box.y + box.height / 2});
        }
        return heard_since(before);
    }

    std::vector<std::string> heard_since(std::size_t before) {
        std::vector<std::string> heard;
        const auto& events = sound().events();
        for (std::size_t i = before; i < events.size(); ++i) heard.push_back(describe(events[i]));
        return heard;
    }

    std::size_t count(Kind kind) const {
        std::size_t n = 0;
        for (const auto& e : driver_->sound().events()) n += e.kind == kind;
        return n;
    }

private:
    TempFolder folder_;
    BehaviourRegistry registry_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace abc::test
