/*
 * Builds a temporary lesson movie around one clip and opens it, and checks recorded runs of
 * frames. The constructor registers the behaviours and writes the files and the movie before it
 * opens the driver, which works from that folder and registry.
 */
#include "tests/support/exercise_stage.h"

#include <gtest/gtest.h>

#include "lessons/slide_activities.h"

namespace abc::test {

void expect_run(const std::vector<int>& frames, int start, int stop) {
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back(), stop);
    // With start 4 and stop 7 only 5, 6, 7 passes. Each step is measured from the frame actually
    // seen, so one jump gives one failure.
    int previous = start;
    for (int f : frames) {
        EXPECT_EQ(f, previous + 1) << "a jump inside the run";
        previous = f;
    }
}

ExerciseStage::ExerciseStage(const std::string& movie_name, const std::string& class_name, std::vector<Symbol> symbols,
                             const std::function<void(BehaviourRegistry&)>& registrations, double scale,
                             const std::vector<std::string>& files)
    : class_name_(class_name) {
    Movie movie;
    movie.name = movie_name;
    movie.root = test::clip("stage root", 2, "stage root");
    for (Symbol& s : symbols) add_symbol(movie, std::move(s));
    Placement p = place(class_name, class_name, 1, 1, lessons::activity_area.x, lessons::activity_area.y, 1);
    p.transform.scale_x = p.transform.scale_y = scale;
    movie.root.placements = {p};
    registry_.add(movie_name, "stage root", [](Instance& root) {
        Instance* r = &root;
        for (int f = 1; f <= root.total_frames(); ++f) root.set_frame_action(f, [r] { r->stop(); });
        return std::make_unique<Script>();
    });
    registrations(registry_);
    for (const std::string& file : files) folder_.write(file, "content");
    write_movie(folder_, movie);
    driver_ = std::make_unique<Driver>(folder_.path(), registry_);
    std::string error;
    // A constructor cannot use ASSERT, so a movie that fails to open is reported and construction
    // goes on.
    EXPECT_TRUE(driver_->open(movie_name, &error)) << error;
}

}  // namespace abc::test
