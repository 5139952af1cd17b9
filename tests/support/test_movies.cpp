/*
 * Builds small movies in memory and runs them from a throwaway folder on disk. The builder
 * functions fill in symbols and placements, which add_symbol gathers into a movie under their ids.
 * Starting a TestApp serializes that movie into its folder, then has a new driver open it by name,
 * so the file must be written first.
 */
#include "test_movies.h"

#include <fstream>
#include <random>

#include <gtest/gtest.h>

namespace abc::test {

TempFolder::TempFolder() {
    std::random_device random;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("abc-test-" + std::to_string(random()));
        // Returns false when the directory already exists, so a name clash draws another number;
        // other failures throw and end the loop.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate.string();
            break;
        }
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& relative, const std::string& contents) const {
    auto file = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the contents are flushed before
    // the caller reads the file.
    std::ofstream(file, std::ios::binary) << contents;
}

Art box_art(double x, double y, double width, double height, Color fill) {
    Art art;
    art.kind = ArtKind::Rect;
    art.box = {x, y, width, height};
    art.fill = fill;
    return art;
}

Symbol clip(const std::string& id, int frames, const std::string& class_name, ArtList art) {
    Symbol s;
    s.id = id;
    s.frame_count = frames;
    s.class_name = class_name;
    s.art = std::move(art);
    return s;
}

Symbol button(const std::string& id, double width, double height) {
    Symbol s;
    s.id = id;
    s.kind = SymbolKind::Button;
    s.looks.up = {box_art(0, 0, width, height, {40, 120, 220, 255})};
    s.looks.over = {box_art(0, 0, width, height, {60, 160, 250, 255})};
    s.looks.down = {box_art(0, 0, width, height, {20, 80, 160, 255})};
    return s;
}

Placement place(const std::string& name, const std::string& symbol, int from, int to, double x, double y, int depth) {
    Placement p;
    p.name = name;
    p.symbol = symbol;
    p.first_frame = from;
    p.last_frame = to;
    p.transform.x = x;
    p.transform.y = y;
    p.depth = depth;
    return p;
}

void add_symbol(Movie& movie, Symbol symbol) {
    // Copied first, because the move below can empty symbol.id before the key is read.
    std::string id = symbol.id;
    movie.symbols[id] = std::move(symbol);
}

void write_movie(const TempFolder& folder, const Movie& movie) {
    folder.write(movie_file_name(movie.name), serialize_movie(movie));
}

Driver& TestApp::start(const Movie& main) {
    Movie copy = main;
    copy.name = "main";
    return start_as_itself(copy);
}

Driver& TestApp::start_as_itself(const Movie& movie) {
    write_movie(folder, movie);
    driver = std::make_unique<Driver>(folder.path(), registry);
    std::string error;
    // A failed open marks the test as failed but does not stop it; the driver is still returned.
    EXPECT_TRUE(driver->open(movie.name, &error)) << error;
    return *driver;
}

}  // namespace abc::test
