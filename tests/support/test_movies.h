// Small movies built in code for tests, written to a temporary application folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/movie.h"

namespace abc::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    void write(const std::string& relative, const std::string& contents) const;

private:
    std::string path_;
};

Art box_art(double x, double y, double width, double height, Color fill = {220, 40, 40, 255});
Symbol clip(const std::string& id, int frames = 1, const std::string& class_name = "", ArtList art = {});
Symbol button(const std::string& id, double width = 100, double height = 80);
Placement place(const std::string& name, const std::string& symbol, int from, int to, double x = 0, double y = 0,
                int depth = 0);
void add_symbol(Movie& movie, Symbol symbol);
void write_movie(const TempFolder& folder, const Movie& movie);

// An application folder with a registry and a headless driver.
struct TestApp {
    TempFolder folder;
    BehaviourRegistry registry;
    std::unique_ptr<Driver> driver;

    // Writes the movie as the main movie "main" and opens it.
    Driver& start(const Movie& main);
    // Writes the movie under its own name and opens it as the main movie: a lesson movie of the
    // course, say, whose classes bind by that name through the course's registration.
    Driver& start_as_itself(const Movie& movie);
    Driver& operator*() { return *driver; }
    Driver* operator->() { return driver.get(); }
};

// A behaviour that only exists so that a factory has something to return.
struct Script : Behaviour {};

}  // namespace abc::test
