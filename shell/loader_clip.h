// The loader clip: on its first frame it stops, loads one fixed movie file into a loader object
// and shows that object as its topmost child, above its placed child `loader_1` where it has
// one. All 67 loader clips of the course are this one component and differ only in their file
// and in whether they hold `loader_1`.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/instance.h"

namespace abc::shell {

struct LoaderClipClass {
    std::string movie;       // the movie whose library holds the class
    std::string class_name;  // loader_1_11, loade_6_1_21, loader_101_4 ...
    std::string loads;       // the movie it shows, without extension
    bool has_loader_1 = true;
};

// The 67 classes: the 60 of the lesson pages, the intro animation's, the logo's, and the five
// of the first unit's lessons 1 to 3 movie.
const std::vector<LoaderClipClass>& loader_clip_classes();
// The class of the loader clip on a lesson page (lesson_half 1 or 2) of a unit.
const LoaderClipClass& lesson_loader_class(int unit, int lesson_half);
const LoaderClipClass& loader_class_named(const std::string& class_name);

class LoaderClip : public Behaviour {
public:
    LoaderClip(Instance& clip, std::string file);

    // Set once by frame 1: the loader object is the clip's own child, added by code, and lives
    // as long as the clip (the layout's child `loader_1` beneath it is looked up by name).
    Instance* myLoader = nullptr;
    std::string myRequest;         // set once by frame 1

private:
    void frame_1();
    Instance& clip_;
    std::string file_;
};

void register_loader_clips(BehaviourRegistry& registry);

}  // namespace abc::shell
