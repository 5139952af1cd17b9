/*
 * Builds one fixed table that pairs each loader clip class with the movie file it shows, and turns
 * every row into a registered behaviour. The same table serves lookups by lesson page and by class
 * name. Registration gives each new clip its row's file; the clip then waits for its frame 1 to
 * load it.
 */
#include "shell/loader_clip.h"

#include <stdexcept>

#include "platform/movie.h"
#include "shell/shell_screens.h"

namespace abc::shell {

namespace {

std::vector<LoaderClipClass> make_classes() {
    std::vector<LoaderClipClass> classes;
    // Any half other than 1 counts as the second: lesson(6, 2, ...) loads "Unit_6_4_6".
    auto lesson = [&](int u, int half, std::string class_name, bool has_loader_1 = true) {
        classes.push_back({main_movie_name, std::move(class_name),
                           "Unit_" + std::to_string(u) + (half == 1 ? "_1_3" : "_4_6"), has_loader_1});
    };
    // Lesson rows must stay first, in unit order with half 1 before half 2, because
    // lesson_loader_class computes their index.
    lesson(1, 1, "loader_1_11");
    lesson(1, 2, "loader_2_12");
    lesson(2, 1, "loader_u_2_1_13");
    lesson(2, 2, "loader_u_2_2_14");
    lesson(3, 1, "loader_3_1_15");
    lesson(3, 2, "loader_3_2_16", false);
    lesson(4, 1, "loader_4_1_17");
    lesson(4, 2, "loader_4_2_18");
    lesson(5, 1, "loader_5_1_19");
    lesson(5, 2, "loader_5_2_20");
    // The trailing number runs on from unit 5's 20: unit 6 gives 21 and 22, unit 30 gives 69 and
    // 70.
    for (int u = 6; u <= 30; ++u) {
        lesson(u, 1, "loade_" + std::to_string(u) + "_1_" + std::to_string(2 * u + 9));
        lesson(u, 2, "loade_" + std::to_string(u) + "_2_" + std::to_string(2 * u + 10));
    }
    classes.push_back({main_movie_name, "loader_101_4", "in_ani", false});
    classes.push_back({main_movie_name, "logo_loader_10", "logo", false});
    classes.push_back({"Unit_1_1_3", "con_loader_3a_12", "butterfly_7_1", true});
    classes.push_back({"Unit_1_1_3", "con_loader_5_20", "butterfly_8_2", true});
    classes.push_back({"Unit_1_1_3", "con_loader_6_22", "butterfly_8_3", true});
    classes.push_back({"Unit_1_1_3", "loader9_30", "butterfly_9_2", false});
    classes.push_back({"Unit_1_1_3", "loader10_31", "butterfly_10", false});
    return classes;
}

}  // namespace

const std::vector<LoaderClipClass>& loader_clip_classes() {
    // Built on the first call and never changed, so references to its rows stay valid.
    static const std::vector<LoaderClipClass> classes = make_classes();
    return classes;
}

// Unit 2, half 1 gives index 2, "loader_u_2_1_13". Units must be 1 to 30, since at() checks only
// against the whole table.
const LoaderClipClass& lesson_loader_class(int unit, int lesson_half) {
    return loader_clip_classes().at(static_cast<std::size_t>((unit - 1) * 2 + (lesson_half - 1)));
}

// Compares the class name alone, not the movie, so names must be unique across movies.
const LoaderClipClass& loader_class_named(const std::string& class_name) {
    for (const LoaderClipClass& c : loader_clip_classes())
        if (c.class_name == class_name) return c;
    throw std::out_of_range("no loader clip class " + class_name);
}

LoaderClip::LoaderClip(Instance& clip, std::string file) : clip_(clip), file_(std::move(file)) {
    // The action captures this, so the object must outlive any run of frame 1.
    clip.set_frame_action(1, [this] { frame_1(); });
}

void LoaderClip::frame_1() {
    clip_.stop();
    myRequest = movie_file_name(file_);
    // The loader object starts reading in the background and becomes the topmost child.
    myLoader = clip_.add_loader(myRequest);
}

void register_loader_clips(BehaviourRegistry& registry) {
    for (const LoaderClipClass& c : loader_clip_classes()) {
        std::string file = c.loads;
        registry.add(c.movie, c.class_name,
                     [file](Instance& clip) { return std::make_unique<LoaderClip>(clip, file); });
    }
}

}  // namespace abc::shell
