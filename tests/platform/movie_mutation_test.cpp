// Damaged movie files: a real lesson movie with bytes changed, removed or cut at random (a fixed
// seed, so a failure repeats) is read, and whatever reads back is played for a few ticks and
// clicked at. None of it may crash; under the sanitizers none of it may touch memory wrongly.
#include <gtest/gtest.h>

#include <random>

#include "app/course.h"
#include "tests/support/test_movies.h"

namespace abc::test {
namespace {

TEST(DamagedMovieFiles, NeverCrashTheReaderOrTheStage) {
    std::string original;
    for (const Movie& m : course_movies())
        if (m.name == "Unit_10_4_6") original = serialize_movie(m);
    ASSERT_FALSE(original.empty());

    BehaviourRegistry registry;
    register_course(registry);
    std::mt19937 random(20270101);
    int read_back = 0;
    for (int round = 0; round < 200; ++round) {
        std::string damaged = original;
        const int changes = 1 + static_cast<int>(random() % 6);
        for (int c = 0; c < changes; ++c) {
            std::size_t at = random() % damaged.size();
            switch (random() % 6) {
                case 0:  // a number changed, which mostly leaves a readable file
                case 1:
                    at = damaged.find_first_of("0123456789", at);
                    if (at != std::string::npos) damaged[at] = static_cast<char>('0' + random() % 10);
                    break;
                case 2: damaged[at] = static_cast<char>(32 + random() % 95); break;  // any byte changed
                case 3: damaged.erase(at, 1 + random() % 40); break;                  // bytes lost
                case 4: damaged.insert(at, damaged.substr(random() % damaged.size(), 1 + random() % 40)); break;
                case 5: if (random() % 4 == 0) damaged.resize(at); break;             // cut short
            }
            if (damaged.empty()) damaged = "{";
        }
        MovieReadResult result = parse_movie(damaged, "Unit_10_4_6");
        if (!result.movie) {
            EXPECT_TRUE(result.fault == MovieFault::Malformed || result.fault == MovieFault::UnsupportedVersion)
                << result.message();
            continue;
        }
        ++read_back;
        // What still reads as a movie plays, with its behaviour, as the main movie of a stage.
        TempFolder folder;
        folder.write("Unit_10_4_6.movie.json", damaged);
        Driver driver(folder.path(), registry);
        ASSERT_TRUE(driver.open("Unit_10_4_6"));
        for (int step = 0; step < 40; ++step) {
            driver.tick();
            driver.click_at({static_cast<double>(random() % 1280), static_cast<double>(random() % 720)});
        }
    }
    // Changes to numbers and names mostly leave a readable movie: the stage half of the test ran.
    EXPECT_GT(read_back, 20);
}

}  // namespace
}  // namespace abc::test
