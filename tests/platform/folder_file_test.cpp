// Names read from files stay inside the application folder: every opener resolves them in one
// place, which refuses names that lead out and anything but a regular file, and opens nothing.
#include "platform/folder_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/sound.h"
#include "platform/video_player.h"
#include "tests/support/test_movies.h"

namespace abc {
namespace {

namespace fs = std::filesystem;

// An application folder "app" inside a temporary folder, with a file "outside.webm" beside it.
struct Folders {
    test::TempFolder top;
    std::string app = top.path() + "/app";
    Folders() {
        fs::create_directories(app + "/video");
        top.write("outside.webm", "outside");
        top.write("app/video/hen.webm", "inside");
        top.write("app/snd/big_h.mp3", "inside");
        fs::create_symlink(top.path() + "/outside.webm", app + "/video/link_out.webm");
        fs::create_symlink(app + "/video/hen.webm", app + "/video/link_in.webm");
        fs::create_symlink("/dev/zero", app + "/video/zero.webm");
        EXPECT_EQ(mkfifo((app + "/video/fifo.webm").c_str(), 0600), 0);
    }
};

TEST(FolderFile, OnlyRegularFilesInsideTheFolderResolve) {
    Folders folders;
    const struct {
        std::string name;
        bool resolves;
        bool missing;
    } cases[] = {
        {"video/hen.webm", true, false},
        {"snd/big_h.mp3", true, false},
        {"./video/hen.webm", true, false},
        {"video/link_in.webm", true, false},  // a link that stays inside
        {"video/absent.webm", false, true},
        {"absent/hen.webm", false, true},
        {"", false, true},
        {"../outside.webm", false, false},
        {"video/../../outside.webm", false, false},
        {"video/../hen.webm", false, false},  // no ".." even where it would stay inside
        {"../../../../etc/passwd", false, false},
        {"/etc/passwd", false, false},
        {"/dev/zero", false, false},
        {"video/link_out.webm", false, false},
        {"video/zero.webm", false, false},
        {"video/fifo.webm", false, false},
        {"video", false, false},
        {std::string("video/hen.webm\0.txt", 19), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FolderFile file = resolve_in_folder(folders.app, c.name);
        EXPECT_EQ(bool(file), c.resolves) << file.refusal;
        EXPECT_EQ(file.missing, c.missing);
        EXPECT_EQ(file.refusal.empty(), c.resolves);
        EXPECT_EQ(file.path.rfind(fs::canonical(folders.app).string() + "/", 0) == 0, c.resolves) << file.path;
    }
    EXPECT_EQ(resolve_in_folder(folders.app, "video/link_in.webm").path, fs::canonical(folders.app + "/video/hen.webm"));
}

// Every opener goes through the resolver: what leads out of the folder plays and shows nothing,
// and a FIFO named as a video does not hold the main thread (opening it would wait for a writer).
TEST(FolderFile, OpenersOpenNothingOutsideTheFolder) {
    Folders folders;
    folders.top.write("outside.mp3", "outside");
    RecordingSound sound(folders.app);
    EXPECT_NE(sound.play("snd/big_h.mp3"), no_sound);
    EXPECT_EQ(sound.play("../outside.mp3"), no_sound);
    EXPECT_EQ(sound.play(folders.top.path() + "/outside.mp3"), no_sound);

    VideoPlayerBackend videos(folders.app, {});
    for (const char* name : {"../outside.webm", "video/link_out.webm", "video/zero.webm", "video/fifo.webm", "/dev/zero"}) {
        SCOPED_TRACE(name);
        VideoSpec spec;
        spec.file = name;
        auto playback = videos.open(spec);
        ASSERT_NE(playback, nullptr);
        EXPECT_FALSE(static_cast<VideoPlayer&>(*playback).has_video());
    }

    test::TestApp app;
    Movie child;
    child.name = "child";
    child.root = test::clip("root", 1, "", {test::box_art(0, 0, 10, 10)});
    app.folder.write("sub/child.movie.json", serialize_movie(child));
    Movie main;
    main.root = test::clip("root", 1);
    Driver& driver = app.start(main);
    Instance* inside = driver.stage().root()->add_loader("sub/child.movie.json");
    Instance* leading_out = driver.stage().root()->add_loader("sub/../sub/child.movie.json");
    driver.stage().wait_for_loads();
    EXPECT_NE(inside->loaded_root(), nullptr);
    EXPECT_EQ(leading_out->loaded_root(), nullptr);
}

}  // namespace
}  // namespace abc
