// Writes the movie files of the course into an application folder.
// Usage: abc-build-content <application folder>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/course.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: abc-build-content <application folder>\n";
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const abc::Movie& movie : abc::course_movies()) {
        std::filesystem::path file = folder / abc::movie_file_name(movie.name);
        std::ofstream out(file, std::ios::binary);
        out << abc::serialize_movie(movie);
        if (!out) {
            std::cerr << "cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
