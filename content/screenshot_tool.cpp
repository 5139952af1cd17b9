// Runs the course headless and writes screenshots, for looking at what the course shows.
// Usage: abc-screenshot <application folder> <step>...
//   tick:N     advance N ticks            click:PATH  click an instance by its path of names
//   wait       wait for loading movies    shot:FILE   write a PNG of the stage
//   where:PATH print "PATH X Y", a stage point where a click reaches that instance (nothing
//              when none does), for driving the program's window to the same place
#include <cmath>
#include <iostream>
#include <string>

#include "app/course.h"
#include "platform/driver.h"
#include "platform/video_player.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: abc-screenshot <application folder> [tick:N|click:PATH|wait|shot:FILE]...\n";
        return 2;
    }
    abc::BehaviourRegistry registry;
    abc::register_course(registry);
    // Videos play, unheard, each tick waiting for its picture so that shots repeat exactly.
    abc::VideoPlayerBackend videos(argv[1], {.soundtracks = nullptr, .wait_for_pictures = true});
    abc::Driver driver(argv[1], registry, &videos);
    std::string error;
    if (!driver.open("main", &error)) {
        std::cerr << "abc-screenshot: " << error << "\n";
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        std::string step = argv[i];
        std::string value = step.substr(step.find(':') + 1);
        if (step.rfind("tick:", 0) == 0) {
            driver.tick(std::stoi(value));
        } else if (step.rfind("click:", 0) == 0) {
            if (!driver.click(value)) std::cerr << "cannot click " << value << "\n";
        } else if (step.rfind("where:", 0) == 0) {
            if (auto point = driver.reachable_point(value))
                std::cout << value << " " << std::lround(point->x) << " " << std::lround(point->y) << std::endl;
            else
                std::cerr << "cannot reach " << value << "\n";
        } else if (step == "wait") {
            driver.wait_for_loads();
        } else if (step.rfind("shot:", 0) == 0) {
            if (!driver.screenshot(value)) std::cerr << "cannot write " << value << "\n";
        } else {
            std::cerr << "unknown step " << step << "\n";
            return 2;
        }
    }
    return 0;
}
