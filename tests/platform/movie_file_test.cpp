// Movie files: what is written reads back the same; loading happens in the background and is
// attached between ticks; a malformed file leaves its loader empty and crashes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_movies.h"

namespace abc::test {
namespace {

// Both the round-trip test and the tween test start from this movie, and they check its exact
// numbers. A changed frame, position or colour here must be followed in their expectations.
Movie sample_movie() {
    Movie movie;
    movie.name = "sample";
    movie.frame_rate = 24;
    movie.root = clip("root", 10, "SampleRoot", {box_art(0, 0, 1280, 720, {250, 250, 240, 255})});
    movie.root.labels = {{"start", 1}, {"s1", 5}};
    // The span runs over frames 2 to 8 and no key sits on frame 2, so the tween starts from the
    // placement's own position (10, 20).
    Placement moving = place("mover", "ball", 2, 8, 10, 20, 3);
    // Each key is a frame and the transform reached on it: x and y first, then the two scales,
    // with alpha last. Between frames 5 and 8, x goes from 100 to 200 and y from 20 to 40.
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
    // A character outside ASCII, several bytes long in UTF-8, so the round trip also covers text
    // that is not one byte per character.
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
    // The copy differs from "tv" in id and skin alone, so two skins go through the file with all
    // else equal.
    Symbol small_tv = tv;
    small_tv.id = "small_tv";
    small_tv.video.skin = VideoSkin::PlayOnPicture;
    add_symbol(movie, small_tv);
    return movie;
}

TEST(MovieFile, WhatIsWrittenReadsBackTheSame) {
    Movie movie = sample_movie();
    MovieReadResult read = parse_movie(serialize_movie(movie), "sample");
    // The checks below dereference the movie, so a failed read has to end the test here and print
    // its reason.
    ASSERT_TRUE(read.movie) << read.message();
    // Comparing text spares a field-by-field comparison of the movies, but a field that the writer
    // leaves out would be missing from both texts and go unnoticed. The spot checks that follow
    // read values from the parsed movie for that reason.
    EXPECT_EQ(serialize_movie(*read.movie), serialize_movie(movie));
    const Movie& m = *read.movie;
    EXPECT_EQ(m.root.frame_count, 10);
    EXPECT_EQ(m.root.frame_of("s1"), 5);
    // Index 0 is "mover", since placements come back in the order they were written.
    EXPECT_EQ(m.root.placements[0].keyframes[0].transform.alpha, 0.5);
    EXPECT_EQ(m.symbol("ball")->art[1].text, "🐔");
    EXPECT_EQ(m.symbol("tv")->video.skin, VideoSkin::FullBar);
    EXPECT_EQ(m.symbol("small_tv")->video.skin, VideoSkin::PlayOnPicture);
    EXPECT_TRUE(m.symbol("tv")->video.loop);
    // This colour is not set in sample_movie; it comes from the button helper, so the two must
    // agree.
    EXPECT_EQ(m.symbol("go")->looks.down[0].fill, (Color{20, 80, 160, 255}));
}

TEST(MovieFile, TweensMoveLinearlyBetweenKeys) {
    const Movie movie = sample_movie();
    const Placement& p = movie.root.placements[0];
    // The first frame of the span has no key, so the placement's own x of 10 applies.
    EXPECT_DOUBLE_EQ(p.transform_on(2).x, 10);
    EXPECT_DOUBLE_EQ(p.transform_on(3).x, 40);  // a third of the way from frame 2 to frame 5
    EXPECT_DOUBLE_EQ(p.transform_on(5).scale_x, 2);
    // Frame 7 is two of the three frames from key 5 to key 8, so y is 20 + 20 * 2/3, about 33.3.
    EXPECT_DOUBLE_EQ(p.transform_on(7).y, 20 + 20 * 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(p.transform_on(8).x, 200);

    // A first key on the span's own first frame sets where the tween starts.
    Placement from_first = p;
    // The key goes in at the front because keys must rise by frame; the reader refuses a list that
    // goes back, as "tween keys out of order" below shows.
    from_first.keyframes.insert(from_first.keyframes.begin(), Keyframe{2, {70, 20, 1, 1, 0, 1}});
    Movie with_key = movie;
    with_key.root.placements[0] = from_first;
    // Going through text and back shows that the reader accepts a key on the span's first frame
    // and keeps it apart from the placement's own x, which is still 10.
    MovieReadResult read = parse_movie(serialize_movie(with_key), "sample");
    ASSERT_TRUE(read.movie) << read.message();
    const Placement& back = read.movie->root.placements[0];
    EXPECT_DOUBLE_EQ(back.transform_on(2).x, 70);
    EXPECT_DOUBLE_EQ(back.transform_on(3).x, 80);  // a third of the way from 70 to 100
}

// The main movie holds "holder", whose frame 1 adds a loader for "child" while the root stands
// on frames 1 to 2; frame 3 lies outside it.
class LoadingTest : public ::testing::Test {
protected:
    // This only registers behaviours and prepares the child's text. Nothing runs until a test
    // calls start(), so each test decides first what the file on disk holds, if there is one.
    void SetUp() override {
        app.registry.add("main", "Holder", [](Instance& holder) {
            // The loader is asked for in a frame action, so each holder that is newly placed asks
            // for its own load. The tests that leave and come back depend on this.
            holder.set_frame_action(1, [&holder] {
                holder.stop();
                holder.add_loader(movie_file_name("child"));
            });
            return std::make_unique<Script>();
        });
        app.registry.add("child", "ChildRoot", [this](Instance& root) {
            // Counts the child roots given a behaviour. A count of zero shows that no "ChildRoot"
            // was set up at all, which is stronger than finding none on the display.
            ++child_roots_made;
            root.set_frame_action(1, [this] { ++child_frame_ones; });
            return std::make_unique<Script>();
        });
        Movie child;
        child.name = "child";
        child.root = clip("root", 5, "ChildRoot", {box_art(0, 0, 50, 50)});
        // Kept as text, so that tests can write it to the folder unchanged or cut it short to make
        // a damaged file.
        good_child = serialize_movie(child);
    }
    Driver& start() {
        Movie main;
        main.root = clip("root", 3);
        // The span of frames 1 to 2 in a root of three frames gives tests a jump that keeps the
        // holder (to 2) and one that removes it (to 3).
        main.root.placements = {place("holder", "holder", 1, 2, 100, 100)};
        add_symbol(main, clip("holder", 1, "Holder", {box_art(0, 0, 10, 10)}));
        Driver& driver = app.start(main);
        // With the root stopped, ticks advance the loaded child without carrying the root out of
        // the holder's span.
        driver.stage().root()->stop();
        return driver;
    }
    Instance* holder() { return app->find("holder"); }
    // Finds the root of the movie in the holder's last child, the loader. It gives null when the
    // holder is off the display, has no children, or its loader is empty, so a test that needs to
    // tell these apart must check more.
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
    // The loader is a child of the holder as soon as the movie starts, before its own movie has
    // arrived.
    ASSERT_EQ(holder()->children().size(), 1u);
    EXPECT_EQ(holder()->children()[0]->kind(), InstanceKind::Loader);
    app->wait_for_loads();
    ASSERT_NE(loaded(), nullptr);
    EXPECT_EQ(loaded()->current_frame(), 1);
    // Attaching has already run the child's frame 1 action; no tick was needed for it.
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
    // Two ticks bring the child to frame 3, so the frame 1 expected at the end can only belong to
    // a fresh instance.
    app->tick(2);
    Instance* first = loaded();
    app->stage().root()->goto_and_stop(2);
    app->wait_for_loads();
    // The same pointer and an unchanged count show that the jump from frame 1 to 2 neither
    // replaced the child nor loaded it again.
    EXPECT_EQ(loaded(), first);
    EXPECT_EQ(child_roots_made, 1);
    app->stage().root()->goto_and_stop(3);
    // The holder has left along with its loaded movie, so `first` must not be used from here on.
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
    // The load was requested in start(), and the root leaves the holder's span before the test
    // waits for it.
    app->stage().root()->goto_and_stop(3);
    app->wait_for_loads();
    app->tick();
    EXPECT_EQ(child_roots_made, 0);
    // loaded() gives null whenever the holder is gone and would prove nothing here, so every
    // instance on the stage is looked at.
    for (Instance* i : app->stage().instances()) EXPECT_NE(i->kind(), InstanceKind::Loader);
}

TEST_F(LoadingTest, AMissingFileLeavesTheLoaderEmptyAndTheNextVisitTriesAgain) {
    start();
    app->wait_for_loads();
    EXPECT_EQ(loaded(), nullptr);
    app.folder.write("child.movie.json", good_child);
    // Writing the file does not wake the empty loader. Leaving to frame 3 and returning to 1 makes
    // a new holder, whose frame action asks again.
    app->stage().root()->goto_and_stop(3);
    app->stage().root()->goto_and_stop(1);
    app->wait_for_loads();
    EXPECT_NE(loaded(), nullptr);
}

struct BadFile {
    const char* what;
    std::string text;
};

// A movie file of the current format holding `members`.
std::string movie_text(const std::string& members) { return "{\"format\": 1, " + members + "}"; }
// `inside` is the bare member list of the root, without braces. with_root("\"frames\": 0") gives
// {"format": 1, "root": {"frames": 0}}.
std::string with_root(const std::string& inside) { return movie_text("\"root\": {" + inside + "}"); }
// A root that places symbol "a", given by `symbol`'s members.
std::string placing(const std::string& symbol, const std::string& placement = "") {
    // `symbol` is passed without a leading comma, since one is added when it is not empty, while
    // `placement` is appended straight after "a" and must bring its own, as in ", \"scale\":
    // 1e20".
    return movie_text("\"symbols\": [{\"id\": \"a\"" + (symbol.empty() ? "" : ", " + symbol) + "}], \"root\": {\"placements\": [{\"symbol\": \"a\"" +
                      placement + "}]}");
}

std::vector<BadFile> bad_files(const std::string& good) {
    // From "no root" on, each text is built with the helpers and so carries format 1: its refusal
    // comes from the named defect, not from the version. A new entry should likewise be sound in
    // all but one respect. The entry "label outside", for example, puts "s1" on frame 9 of 3.
    return {
        {"empty", ""},
        {"not JSON", "this is not a movie"},
        {"truncated at a third", good.substr(0, good.size() / 3)},
        {"truncated one byte short", good.substr(0, good.size() - 1)},
        {"a list", "[1, 2, 3]"},
        {"no format version", "{\"root\": {}}"},
        {"format version as text", "{\"format\": \"1\", \"root\": {}}"},
        {"no root", movie_text("\"width\": 1280")},
        {"root of the wrong type", movie_text("\"root\": 5")},
        {"frames as text", with_root("\"frames\": \"ten\"")},
        {"zero frames", with_root("\"frames\": 0")},
        {"negative frames", with_root("\"frames\": -4")},
        {"absurd frames", with_root("\"frames\": 1000000000")},
        {"label outside", with_root("\"frames\": 3, \"labels\": {\"s1\": 9}")},
        {"label of the wrong type", with_root("\"frames\": 3, \"labels\": {\"s1\": \"two\"}")},
        {"span outside", movie_text("\"symbols\": [{\"id\": \"a\"}], \"root\": {\"frames\": 3, \"placements\": "
                                    "[{\"symbol\": \"a\", \"from\": 2, \"to\": 7}]}")},
        {"span backwards", movie_text("\"symbols\": [{\"id\": \"a\"}], \"root\": {\"frames\": 3, \"placements\": "
                                      "[{\"symbol\": \"a\", \"from\": 3, \"to\": 1}]}")},
        {"unknown symbol", with_root("\"placements\": [{\"symbol\": \"ghost\"}]")},
        {"symbol placing itself", movie_text("\"symbols\": [{\"id\": \"a\", \"placements\": [{\"symbol\": \"b\"}]}, "
                                             "{\"id\": \"b\", \"placements\": [{\"symbol\": \"a\"}]}], "
                                             "\"root\": {\"placements\": [{\"symbol\": \"a\"}]}")},
        {"unknown art", with_root("\"art\": [{\"type\": \"hologram\"}]")},
        {"art of the wrong type", with_root("\"art\": [{\"type\": \"rect\", \"w\": \"wide\"}]")},
        {"tween keys out of order", movie_text("\"symbols\": [{\"id\": \"a\"}], \"root\": {\"frames\": 9, "
                                               "\"placements\": [{\"symbol\": \"a\", \"from\": 1, \"to\": 9, "
                                               "\"keys\": [{\"frame\": 5}, {\"frame\": 3}]}]}")},
        {"video without size", placing("\"kind\": \"video\", \"video\": {\"width\": 0}")},
        {"unknown kind", movie_text("\"symbols\": [{\"id\": \"v\", \"kind\": \"hologram\"}], \"root\": {}")},
        {"zero frame rate", movie_text("\"frame_rate\": 0, \"root\": {}")},
        {"nested a hundred thousand deep",
         with_root("\"art\": " + std::string(100000, '[') + std::string(100000, ']'))},
        // Numbers beyond what the stage can draw: cairo would never return from the arcs of a
        // corner radius of 1e30, and a stroke of 1e300 overflows the rasterizing.
        {"huge corner radius",
         with_root("\"art\": [{\"type\": \"rect\", \"w\": 100, \"h\": 100, \"radius\": 1e30, \"fill\": \"#ff0000\"}]")},
        {"huge height", with_root("\"art\": [{\"type\": \"rect\", \"w\": 100, \"h\": 1e30}]")},
        {"huge stroke", with_root("\"art\": [{\"type\": \"ellipse\", \"w\": 10, \"h\": 10, \"stroke\": \"#000000\", "
                                  "\"line\": 1e300}]")},
        {"negative width", with_root("\"art\": [{\"type\": \"rect\", \"w\": -10, \"h\": 10}]")},
        {"far position", with_root("\"art\": [{\"type\": \"rect\", \"x\": 1e12, \"w\": 10, \"h\": 10}]")},
        {"far point", with_root("\"art\": [{\"type\": \"path\", \"points\": [[0, 0], [1e9, 5]]}]")},
        {"huge font", with_root("\"art\": [{\"type\": \"text\", \"text\": \"a\", \"size\": 1e7}]")},
        {"zero font", with_root("\"art\": [{\"type\": \"text\", \"text\": \"a\", \"size\": 0}]")},
        {"huge scale", placing("", ", \"scale\": 1e20")},
        {"huge scale of one axis", placing("", ", \"scale_y\": -1e5")},
        {"wild rotation", placing("", ", \"rotation\": 1e15")},
        {"opacity above one", placing("", ", \"alpha\": 2")},
        {"huge tween value", placing("\"frames\": 1", ", \"keys\": [{\"frame\": 1, \"x\": 1e200}]")},
        {"huge video", placing("\"kind\": \"video\", \"video\": {\"width\": 1e9, \"height\": 10}")},
        {"huge stage", movie_text("\"width\": 1e9, \"root\": {}")},
        {"huge button look",
         placing("\"kind\": \"button\", \"looks\": {\"over\": [{\"type\": \"rect\", \"w\": 1e30, \"h\": 5}]}")},
    };
}

TEST_F(LoadingTest, MalformedFilesLeaveTheLoaderEmpty) {
    for (const BadFile& bad : bad_files(good_child)) {
        SCOPED_TRACE(bad.what);
        // Each text is tried twice, by the parser directly and then through the file and the
        // loader, so a failure shows which of the two let it through.
        EXPECT_FALSE(parse_movie(bad.text, "child").movie);
        app.folder.write("child.movie.json", bad.text);
        // Only the first round starts the movie, after the first bad file is written; later rounds
        // go on with the same running stage.
        if (!app.driver) start();
        // Leaving and returning replaces the holder, so its new loader reads the file just written
        // and not the one from the previous round.
        app->stage().root()->goto_and_stop(3);
        app->stage().root()->goto_and_stop(1);
        app->wait_for_loads();
        app->tick(2);
        EXPECT_EQ(loaded(), nullptr);
        // The count is never reset, so zero after each round means that no bad file so far has
        // made a child root.
        EXPECT_EQ(child_roots_made, 0);
    }
}

// A library of `count` symbols where each of the first count - 1 places the next `times` times,
// and the root places the first: a chain when `times` is 1, a doubling tree when it is 2.
std::string nested(int count, int times) {
    // nested(3, 2) has s0 place s1 twice and s1 place s2 twice: 1 + 2 + 4 = 7 instances below the
    // root. In general, doubling gives 2^count - 1, while the text grows only by one entry per
    // symbol.
    std::string text = "{\"format\": 1, \"symbols\": [";
    for (int i = 0; i < count; ++i) {
        text += (i ? ", " : "") + std::string("{\"id\": \"s") + std::to_string(i) + "\"";
        // The last symbol places nothing, which ends the chain; otherwise it would name a symbol
        // that does not exist and be refused for that.
        if (i + 1 < count) {
            text += ", \"placements\": [";
            for (int t = 0; t < times; ++t)
                text += (t ? ", " : "") + std::string("{\"symbol\": \"s") + std::to_string(i + 1) + "\"}";
            text += "]";
        }
        text += "}";
    }
    return text + "], \"root\": {\"placements\": [{\"symbol\": \"s0\"}]}}";
}

// A root placing symbol "a", given by `symbol`'s members, `times` times.
std::string placed_times(const std::string& symbol, int times) {
    // `symbol` must not be empty here, because a comma always precedes it. The placements carry
    // nothing but the symbol, so all other values are the reader's defaults.
    std::string text = "{\"format\": 1, \"symbols\": [{\"id\": \"a\", " + symbol + "}], \"root\": {\"placements\": [";
    for (int t = 0; t < times; ++t) text += (t ? ", " : "") + std::string("{\"symbol\": \"a\"}");
    return text + "]}}";
}

TEST(MovieTrees, TreesTooDeepOrTooLargeWhenExpandedAreRefusedBeforeAnythingIsMade) {
    // Eleven placements of this text make 55,000 characters on the stage, although the file holds
    // them only once.
    const std::string long_text = "\"text\": \"" + std::string(5000, 'a') + "\"";
    // `reason` tells which bound stopped the movie. The doubling tree of 30 levels is within the
    // permitted depth, so its size of 2^30 - 1 instances is what refuses it; 100 art items placed
    // 101 times make 10,100. The magnified stage is placed once, but scale 40 covers 40 * 40 =
    // 1,600 stage areas.
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        // 2^40 instances from 6 KB.
        {"each symbol placing the next twice, 40 levels", nested(40, 2), "nest too deeply"},
        {"each symbol placing the next twice, 30 levels", nested(30, 2), "too large"},
        // Seen symbols are not walked again, yet their depth still counts.
        {"a chain 30,000 deep", nested(30000, 1), "nest too deeply"},
        {"a chain one level too deep", nested(33, 1), "nest too deeply"},
        {"5,000 instances side by side", placed_times("\"frames\": 1", 5000), "too large"},
        {"a symbol of 100 art items placed 101 times",
         placed_times("\"art\": [" + [] {
             std::string art;
             for (int i = 0; i < 100; ++i) art += (i ? ", " : "") + std::string("{\"type\": \"rect\", \"w\": 5, \"h\": 5}");
             return art;
         }() + "]", 101), "too much art"},
        {"a stage-sized rectangle placed 1,001 times",
         placed_times("\"art\": [{\"type\": \"rect\", \"w\": 1280, \"h\": 720}]", 1001), "covers too much"},
        {"a stage magnified forty times in a tween",
         placing("\"art\": [{\"type\": \"rect\", \"w\": 1280, \"h\": 720}]", ", \"keys\": [{\"frame\": 1, \"scale\": 40}]"),
         "covers too much"},
        {"5 KB of text placed 11 times",
         placed_times("\"art\": [{\"type\": \"text\", \"w\": 100, \"h\": 20, " + long_text + "}]", 11), "too much text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MovieReadResult read = parse_movie(c.text, "hostile");
        EXPECT_FALSE(read.movie);
        EXPECT_EQ(read.fault, MovieFault::Malformed);
        // The reason is searched for a fragment, so its wording may hold more, but a movie refused
        // by a different bound than intended still fails the test.
        EXPECT_NE(read.reason.find(c.reason), std::string::npos) << read.message();
    }
    // Within the bounds: a chain as deep as they allow, and a broad tree.
    EXPECT_TRUE(parse_movie(nested(32, 1), "deep")) << parse_movie(nested(32, 1), "deep").message();
    // Eleven doubling levels make 2,047 instances. With the chains, 32 levels accepted and 33
    // refused fix the depth bound exactly, so changing that bound means changing both cases.
    EXPECT_TRUE(parse_movie(nested(11, 2), "broad")) << parse_movie(nested(11, 2), "broad").message();
}

// An instance's cost does not grow with its timeline: a symbol of 100,000 frames placed 3,000
// times opens and plays like a short one.
TEST(MovieTrees, LongTimelinesPlacedManyTimesOpenAndPlay) {
    TestApp app;
    int last_frames_entered = 0;
    app.registry.add("main", "Long", [&](Instance& long_clip) {
        // The action sits on the very last frame, so reaching it shows that the far end of the
        // timeline works too.
        long_clip.set_frame_action(100000, [&] { ++last_frames_entered; });
        return std::make_unique<Script>();
    });
    Movie main;
    main.root = clip("root", 1);
    // Anything made per frame for each instance would come to 3,000 * 100,000 = 300 million
    // entries, which is what this test would expose.
    Symbol long_clip = clip("long", 100000, "Long", {box_art(0, 0, 4, 4)});
    add_symbol(main, long_clip);
    // Spreads the clips one pixel apart in rows of 1,280: clip 1280 goes to (0, 1), and the last,
    // 2999, to (439, 2).
    for (int i = 0; i < 3000; ++i) main.root.placements.push_back(place("", "long", 1, 1, i % 1280, i / 1280));
    Driver& driver = app.start(main);
    ASSERT_EQ(driver.stage().root()->children().size(), 3000u);
    driver.tick(2);
    for (const auto& c : driver.stage().root()->children()) {
        // The clips are not stopped, so two ticks take each from frame 1 to 3.
        EXPECT_EQ(c->current_frame(), 3);
        // The jump runs the frame's action at once, so the count below is complete without another
        // tick.
        c->goto_and_stop(100000);
    }
    EXPECT_EQ(last_frames_entered, 3000);
}

// A failed read says what kind of fault it was and where it lies.
TEST(MovieFaults, AFailedReadNamesItsKindAndPlace) {
    TempFolder folder;
    folder.write("newer.movie.json", "{\"format\": 2, \"root\": {}}");
    // The text is valid JSON with one wrong value: the first key in the second placement of "hen"
    // has text for its alpha. The expected place counts placements and keys from 1.
    folder.write("broken.movie.json",
                 movie_text("\"symbols\": [{\"id\": \"ok\"}, {\"id\": \"hen\", \"placements\": [{\"symbol\": \"ok\"}, "
                            "{\"symbol\": \"ok\", \"keys\": [{\"frame\": 1, \"alpha\": \"half\"}]}]}], \"root\": {}"));
    // The first rectangle is accepted, so the fault has to be reported at item 2 and not just
    // somewhere in the list.
    folder.write("art.movie.json", with_root("\"art\": [{\"type\": \"rect\"}, {\"type\": \"rect\", \"radius\": -1}]"));
    folder.write("good.movie.json", movie_text("\"root\": {}"));
    // The same content as the good file, followed by 2,097,152 spaces. JSON allows trailing
    // blanks, so the length alone gets it refused.
    folder.write("huge.movie.json", movie_text("\"root\": {}") + std::string(2 << 20, ' '));
    // A folder under a movie's file name: something is there but cannot be read as a file, which
    // must be told apart from a missing file.
    std::filesystem::create_directory(folder.path() + "/folder.movie.json");
    const struct {
        const char* file;
        MovieFault fault;
        const char* where;
    } cases[] = {
        {"good.movie.json", MovieFault::None, ""},
        {"absent.movie.json", MovieFault::Missing, "absent.movie.json"},
        {"folder.movie.json", MovieFault::Unreadable, "folder.movie.json"},
        {"../good.movie.json", MovieFault::Unreadable, "../good.movie.json"},
        {"newer.movie.json", MovieFault::UnsupportedVersion, "newer.movie.json"},
        {"huge.movie.json", MovieFault::Malformed, "huge.movie.json"},
        {"broken.movie.json", MovieFault::Malformed, "broken.movie.json, symbol 'hen', placement 2, tween key 1"},
        {"art.movie.json", MovieFault::Malformed, "art.movie.json, root, art item 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        MovieReadResult read = read_movie_file(folder.path(), c.file, "m");
        EXPECT_EQ(read.fault, c.fault) << read.message();
        // The result itself converts to true only when there is no fault, so callers may test it
        // directly.
        EXPECT_EQ(bool(read), c.fault == MovieFault::None);
        EXPECT_EQ(read.where, c.where);
        EXPECT_EQ(read.reason.empty(), c.fault == MovieFault::None);
    }
    // The message joins the kind of fault, the place and the reason with colons, and the reason
    // names both the version found and the one accepted.
    EXPECT_EQ(read_movie_file(folder.path(), "newer.movie.json", "m").message(),
              "unsupported version: newer.movie.json: format 2 where this reader takes 1");
    // The content builder writes the version the reader takes.
    Movie movie;
    // An empty movie is enough, as the version does not depend on content. The searched text has
    // no space after the colon, matching how the writer formats it.
    EXPECT_NE(serialize_movie(movie).find("\"format\":1"), std::string::npos);
}

TEST_F(LoadingTest, AnUnknownClassGivesAnInstanceWithoutBehaviour) {
    Movie child;
    // SetUp registers only "ChildRoot" for the child, so this name finds no behaviour, yet the
    // movie still has to load and play.
    child.root = clip("root", 5, "NoSuchClass");
    child.name = "child";
    app.folder.write("child.movie.json", serialize_movie(child));
    start();
    app->wait_for_loads();
    ASSERT_NE(loaded(), nullptr);
    EXPECT_EQ(loaded()->behaviour(), nullptr);
    app->tick(7);
    // Seven ticks from frame 1 would reach 8; in a timeline of 5 frames that wraps round to 3, so
    // the clip loops without any behaviour.
    EXPECT_EQ(loaded()->current_frame(), 3);
}

TEST(MainMovie, AMissingOrMalformedMainMovieIsReported) {
    TempFolder folder;
    BehaviourRegistry registry;
    // One driver serves both attempts, so the second also shows that a failed open does not
    // prevent another.
    Driver driver(folder.path(), registry);
    std::string error;
    EXPECT_FALSE(driver.open("main", &error));
    EXPECT_NE(error.find("main.movie.json"), std::string::npos);
    // Now the file exists, so the refusal comes from its content and not from its absence.
    folder.write("main.movie.json", "{\"root\": {\"frames\": 0}}");
    EXPECT_FALSE(driver.open("main", &error));
    // After a failed open the stage has no root, so a caller must check the result of open()
    // before using it.
    EXPECT_EQ(driver.stage().root(), nullptr);
}

}  // namespace
}  // namespace abc::test
