// Movie files: what is written reads back the same; loading happens in the background and is
// attached between ticks; a malformed file leaves its loader empty and crashes nothing.
#include <gtest/gtest.h>

#include "tests/support/test_movies.h"

namespace abc::test {
namespace {

Movie sample_movie() {
    Movie movie;
    movie.name = "sample";
    movie.frame_rate = 24;
    movie.root = clip("root", 10, "SampleRoot", {box_art(0, 0, 1280, 720, {250, 250, 240, 255})});
    movie.root.labels = {{"start", 1}, {"s1", 5}};
    Placement moving = place("mover", "ball", 2, 8, 10, 20, 3);
    moving.keyframes = {{5, {100, 20, 2, 2, 0, 0.5}}, {8, {200, 40, 1, 1, 0, 1}}};
    movie.root.placements = {moving, place("go", "go", 1, 10, 600, 600, 4), place("tv", "tv", 5, 10, 300, 300, 5)};
    Symbol ball = clip("ball", 3);
    Art text;
    text.kind = ArtKind::Text;
    text.box = {0, 0, 200, 80};
    text.text = "Aa";
    text.size = 60;
    text.bold = true;
    text.align = TextAlign::Left;
    Art glyph;
    glyph.kind = ArtKind::Glyph;
    glyph.box = {0, 80, 80, 80};
    glyph.text = "🐔";
    glyph.size = 64;
    glyph.first_frame = 2;
    Art path;
    path.kind = ArtKind::Path;
    path.points = {{0, 0}, {10, 30}, {20, 0}};
    path.closed = true;
    path.stroke = {0, 0, 0, 255};
    path.line_width = 4;
    ball.art = {text, glyph, path};
    add_symbol(movie, ball);
    add_symbol(movie, button("go"));
    Symbol tv;
    tv.id = "tv";
    tv.kind = SymbolKind::Video;
    tv.video = {"video/hen.webm", VideoSkin::FullBar, false, true, 400, 300};
    add_symbol(movie, tv);
    return movie;
}

TEST(MovieFile, WhatIsWrittenReadsBackTheSame) {
    Movie movie = sample_movie();
    MovieParseResult read = parse_movie(serialize_movie(movie), "sample");
    ASSERT_TRUE(read.movie) << read.error;
    EXPECT_EQ(serialize_movie(*read.movie), serialize_movie(movie));
    const Movie& m = *read.movie;
    EXPECT_EQ(m.root.frame_count, 10);
    EXPECT_EQ(m.root.frame_of("s1"), 5);
    EXPECT_EQ(m.root.placements[0].keyframes[0].transform.alpha, 0.5);
    EXPECT_EQ(m.symbol("ball")->art[1].text, "🐔");
    EXPECT_EQ(m.symbol("tv")->video.skin, VideoSkin::FullBar);
    EXPECT_TRUE(m.symbol("tv")->video.loop);
    EXPECT_EQ(m.symbol("go")->looks.down[0].fill, (Color{20, 80, 160, 255}));
}

TEST(MovieFile, TweensMoveLinearlyBetweenKeys) {
    const Movie movie = sample_movie();
    const Placement& p = movie.root.placements[0];
    EXPECT_DOUBLE_EQ(p.transform_on(2).x, 10);
    EXPECT_DOUBLE_EQ(p.transform_on(3).x, 40);  // a third of the way from frame 2 to frame 5
    EXPECT_DOUBLE_EQ(p.transform_on(5).scale_x, 2);
    EXPECT_DOUBLE_EQ(p.transform_on(7).y, 20 + 20 * 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(p.transform_on(8).x, 200);

    // A first key on the span's own first frame sets where the tween starts.
    Placement from_first = p;
    from_first.keyframes.insert(from_first.keyframes.begin(), Keyframe{2, {70, 20, 1, 1, 0, 1}});
    Movie with_key = movie;
    with_key.root.placements[0] = from_first;
    MovieParseResult read = parse_movie(serialize_movie(with_key), "sample");
    ASSERT_TRUE(read.movie) << read.error;
    const Placement& back = read.movie->root.placements[0];
    EXPECT_DOUBLE_EQ(back.transform_on(2).x, 70);
    EXPECT_DOUBLE_EQ(back.transform_on(3).x, 80);  // a third of the way from 70 to 100
}

// The main movie holds "holder", whose frame 1 adds a loader for "child" while the root stands
// on frames 1 to 2; frame 3 lies outside it.
class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.registry.add("main", "Holder", [](Instance& holder) {
            holder.set_frame_action(1, [&holder] {
                holder.stop();
                holder.add_loader(movie_file_name("child"));
            });
            return std::make_unique<Script>();
        });
        app.registry.add("child", "ChildRoot", [this](Instance& root) {
            ++child_roots_made;
            root.set_frame_action(1, [this] { ++child_frame_ones; });
            return std::make_unique<Script>();
        });
        Movie child;
        child.name = "child";
        child.root = clip("root", 5, "ChildRoot", {box_art(0, 0, 50, 50)});
        good_child = serialize_movie(child);
    }
    Driver& start() {
        Movie main;
        main.root = clip("root", 3);
        main.root.placements = {place("holder", "holder", 1, 2, 100, 100)};
        add_symbol(main, clip("holder", 1, "Holder", {box_art(0, 0, 10, 10)}));
        Driver& driver = app.start(main);
        driver.stage().root()->stop();
        return driver;
    }
    Instance* holder() { return app->find("holder"); }
    Instance* loaded() {
        Instance* h = holder();
        if (!h || h->children().empty()) return nullptr;
        return h->children().back()->loaded_root();
    }

    TestApp app;
    std::string good_child;
    int child_roots_made = 0;
    int child_frame_ones = 0;
};

TEST_F(LoadingTest, AMovieArrivesInTheBackgroundAndStartsAtFrameOne) {
    app.folder.write("child.movie.json", good_child);
    start();
    ASSERT_EQ(holder()->children().size(), 1u);
    EXPECT_EQ(holder()->children()[0]->kind(), InstanceKind::Loader);
    app->wait_for_loads();
    ASSERT_NE(loaded(), nullptr);
    EXPECT_EQ(loaded()->current_frame(), 1);
    EXPECT_EQ(child_frame_ones, 1);
    app->tick();
    EXPECT_EQ(loaded()->current_frame(), 2);
    // Its coordinates are the holder's.
    EXPECT_DOUBLE_EQ(loaded()->local_to_stage({0, 0}).x, 100);
}

TEST_F(LoadingTest, EveryNewInstanceLoadsAfreshAndAJumpInsideTheSpanKeepsIt) {
    app.folder.write("child.movie.json", good_child);
    start();
    app->wait_for_loads();
    app->tick(2);
    Instance* first = loaded();
    app->stage().root()->goto_and_stop(2);
    app->wait_for_loads();
    EXPECT_EQ(loaded(), first);
    EXPECT_EQ(child_roots_made, 1);
    app->stage().root()->goto_and_stop(3);
    EXPECT_EQ(holder(), nullptr);
    app->stage().root()->goto_and_stop(1);
    app->wait_for_loads();
    ASSERT_NE(loaded(), nullptr);
    EXPECT_EQ(child_roots_made, 2);
    EXPECT_EQ(loaded()->current_frame(), 1);
}

TEST_F(LoadingTest, LeavingBeforeTheMovieArrivesShowsItNowhere) {
    app.folder.write("child.movie.json", good_child);
    start();
    app->stage().root()->goto_and_stop(3);
    app->wait_for_loads();
    app->tick();
    EXPECT_EQ(child_roots_made, 0);
    for (Instance* i : app->stage().instances()) EXPECT_NE(i->kind(), InstanceKind::Loader);
}

TEST_F(LoadingTest, AMissingFileLeavesTheLoaderEmptyAndTheNextVisitTriesAgain) {
    start();
    app->wait_for_loads();
    EXPECT_EQ(loaded(), nullptr);
    app.folder.write("child.movie.json", good_child);
    app->stage().root()->goto_and_stop(3);
    app->stage().root()->goto_and_stop(1);
    app->wait_for_loads();
    EXPECT_NE(loaded(), nullptr);
}

struct BadFile {
    const char* what;
    std::string text;
};

std::vector<BadFile> bad_files(const std::string& good) {
    auto root = [](const std::string& inside) { return "{\"root\": {" + inside + "}}"; };
    return {
        {"empty", ""},
        {"not JSON", "this is not a movie"},
        {"truncated at a third", good.substr(0, good.size() / 3)},
        {"truncated one byte short", good.substr(0, good.size() - 1)},
        {"a list", "[1, 2, 3]"},
        {"no root", "{\"width\": 1280}"},
        {"root of the wrong type", "{\"root\": 5}"},
        {"frames as text", root("\"frames\": \"ten\"")},
        {"zero frames", root("\"frames\": 0")},
        {"negative frames", root("\"frames\": -4")},
        {"absurd frames", root("\"frames\": 1000000000")},
        {"label outside", root("\"frames\": 3, \"labels\": {\"s1\": 9}")},
        {"label of the wrong type", root("\"frames\": 3, \"labels\": {\"s1\": \"two\"}")},
        {"span outside", "{\"symbols\": [{\"id\": \"a\"}], \"root\": {\"frames\": 3, \"placements\": "
                         "[{\"symbol\": \"a\", \"from\": 2, \"to\": 7}]}}"},
        {"span backwards", "{\"symbols\": [{\"id\": \"a\"}], \"root\": {\"frames\": 3, \"placements\": "
                           "[{\"symbol\": \"a\", \"from\": 3, \"to\": 1}]}}"},
        {"unknown symbol", root("\"placements\": [{\"symbol\": \"ghost\"}]")},
        {"symbol placing itself", "{\"symbols\": [{\"id\": \"a\", \"placements\": [{\"symbol\": \"b\"}]}, "
                                  "{\"id\": \"b\", \"placements\": [{\"symbol\": \"a\"}]}], "
                                  "\"root\": {\"placements\": [{\"symbol\": \"a\"}]}}"},
        {"unknown art", root("\"art\": [{\"type\": \"hologram\"}]")},
        {"art of the wrong type", root("\"art\": [{\"type\": \"rect\", \"w\": \"wide\"}]")},
        {"tween keys out of order", "{\"symbols\": [{\"id\": \"a\"}], \"root\": {\"frames\": 9, \"placements\": "
                                    "[{\"symbol\": \"a\", \"from\": 1, \"to\": 9, \"keys\": "
                                    "[{\"frame\": 5}, {\"frame\": 3}]}]}}"},
        {"video without size", "{\"symbols\": [{\"id\": \"v\", \"kind\": \"video\", \"video\": {\"width\": 0}}], "
                               "\"root\": {\"placements\": [{\"symbol\": \"v\"}]}}"},
        {"unknown kind", "{\"symbols\": [{\"id\": \"v\", \"kind\": \"hologram\"}], \"root\": {}}"},
        {"zero frame rate", "{\"frame_rate\": 0, \"root\": {}}"},
        {"nested a hundred thousand deep",
         "{\"root\": {\"art\": " + std::string(100000, '[') + std::string(100000, ']') + "}}"},
    };
}

TEST_F(LoadingTest, MalformedFilesLeaveTheLoaderEmpty) {
    for (const BadFile& bad : bad_files(good_child)) {
        SCOPED_TRACE(bad.what);
        EXPECT_FALSE(parse_movie(bad.text, "child").movie);
        app.folder.write("child.movie.json", bad.text);
        if (!app.driver) start();
        app->stage().root()->goto_and_stop(3);
        app->stage().root()->goto_and_stop(1);
        app->wait_for_loads();
        app->tick(2);
        EXPECT_EQ(loaded(), nullptr);
        EXPECT_EQ(child_roots_made, 0);
    }
}

TEST_F(LoadingTest, AnUnknownClassGivesAnInstanceWithoutBehaviour) {
    Movie child;
    child.root = clip("root", 5, "NoSuchClass");
    child.name = "child";
    app.folder.write("child.movie.json", serialize_movie(child));
    start();
    app->wait_for_loads();
    ASSERT_NE(loaded(), nullptr);
    EXPECT_EQ(loaded()->behaviour(), nullptr);
    app->tick(7);
    EXPECT_EQ(loaded()->current_frame(), 3);
}

TEST(MainMovie, AMissingOrMalformedMainMovieIsReported) {
    TempFolder folder;
    BehaviourRegistry registry;
    Driver driver(folder.path(), registry);
    std::string error;
    EXPECT_FALSE(driver.open("main", &error));
    EXPECT_NE(error.find("main.movie.json"), std::string::npos);
    folder.write("main.movie.json", "{\"root\": {\"frames\": 0}}");
    EXPECT_FALSE(driver.open("main", &error));
    EXPECT_EQ(driver.stage().root(), nullptr);
}

}  // namespace
}  // namespace abc::test
