/*
 * Sets up a small course in which a main movie loads a child movie, and runs a test body at each
 * step of that load. The constructor registers the behaviours and writes both movies, and each new
 * stage works from that folder. A hold meant to catch the child's read has to be placed between
 * making a stage and opening it, because opening already sends the request.
 */
#include "loading_race.h"

#include <gtest/gtest.h>

namespace abc::test {

const char* name_of(LoadStep step) {
    switch (step) {
        case LoadStep::Reading: return "held before reading";
        case LoadStep::Read: return "held after reading";
        case LoadStep::HandedOver: return "held after handing over";
    }
    return "";
}

LoadingCourse::LoadingCourse() {
    app.registry.add("main", "Holder", [](Instance& holder) {
        holder.set_frame_action(1, [&holder] {
            holder.stop();
            holder.add_loader(movie_file_name("child"));
        });
        return std::make_unique<Script>();
    });
    app.registry.add("main", "Root", [this](Instance& root) {
        root.set_frame_action(2, [this] {
            if (on_root_frame_2) on_root_frame_2();
        });
        return std::make_unique<Script>();
    });
    app.registry.add("child", "ChildRoot", [this](Instance& root) {
        ++child_roots_made;
        root.set_frame_action(1, [this] {
            if (on_child_frame_1) on_child_frame_1();
        });
        return std::make_unique<Script>();
    });
    write_child(5);
    Movie main;
    main.name = "main";
    main.root = clip("root", 4, "Root");
    main.root.placements = {place("holder", "holder", 1, 3, 100, 100)};
    add_symbol(main, clip("holder", 1, "Holder", {box_art(0, 0, 10, 10)}));
    write_movie(app.folder, main);
}

// Replacing the driver ends the former stage, so instances taken from it must not be used
// afterwards.
Driver& LoadingCourse::new_stage() {
    app.driver = std::make_unique<Driver>(app.folder.path(), app.registry);
    return *app.driver;
}

void LoadingCourse::open() {
    std::string error;
    ASSERT_TRUE(app->open("main", &error)) << error;
    stage().root()->stop();
}

void LoadingCourse::for_each_held_step(const std::function<void(LoadStep, WorkerHold&)>& body) {
    for (LoadStep step : every_load_step) {
        SCOPED_TRACE(name_of(step));
        child_roots_made = 0;
        // The hold is made after the stage and is destroyed before the next pass replaces that
        // stage, so its destructor still reaches a living loader.
        WorkerHold hold(new_stage().stage().loader(), step);
        open();
        hold.wait_for_arrivals();
        body(step, hold);
    }
}

void LoadingCourse::write_child(int frames) {
    Movie child;
    child.name = "child";
    child.root = clip("root", frames, "ChildRoot", {box_art(0, 0, 50, 50)});
    write_movie(app.folder, child);
}

Instance* LoadingCourse::loader_object() {
    Instance* h = app->find("holder");
    // The loader is taken to be the holder's last child; without a holder, or with a holder that
    // has no children yet, the result is null.
    return h && !h->children().empty() ? h->children().back().get() : nullptr;
}

Instance* LoadingCourse::loaded() {
    Instance* loader = loader_object();
    return loader ? loader->loaded_root() : nullptr;
}

}  // namespace abc::test
