// Runs the course headless and writes screenshots, for looking at what the course shows.
// Usage: abc-screenshot <application folder> <step>...
//   tick:N     advance N ticks            click:PATH  click an instance by its path of names
//   wait       wait for loading movies    shot:FILE   write a PNG of the stage
//   where:PATH print "PATH X Y", a stage point where a click reaches that instance (nothing
//              when none does), for driving the program's window to the same place
//   drag:PATH>PATH  press on the first instance where a click reaches it, move to the centre of
//              the second and release there: a drag item dropped onto a target
#include <cmath>
#include <iostream>
#include <string>

#include "app/course.h"
#include "platform/driver.h"
#include "platform/video_player.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: abc-screenshot <application folder> [tick:N|click:PATH|drag:PATH>PATH|where:PATH|wait|shot:FILE]...\n";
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
        } else if (step.rfind("drag:", 0) == 0) {
            const std::size_t split = value.find('>');
            const std::string from = value.substr(0, split);
            const std::string onto = split == std::string::npos ? "" : value.substr(split + 1);
            auto start = driver.reachable_point(from);
            abc::Instance* target = driver.find(onto);
            if (!start || !target) {
                std::cerr << "cannot drag " << value << "\n";
                continue;
            }
            const abc::Box box = target->stage_bounds();
            const abc::Point centre{box.x + box.width / 2, box.y + box.height / 2};
            driver.press_at(*start);
            driver.move_to(centre);
            driver.release_at(centre);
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
