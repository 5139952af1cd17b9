// The shell root timeline of the main movie: a machine of screens driven by frame labels. Each
// screen frame's action stops the timeline, stops all sounds, hides and shows buttons and arms
// the buttons of the new screen, each with one jump to a label. The frame on which the timeline
// stands and each placed button's visibility and jump are the whole state of the shell.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/instance.h"

namespace abc::shell {

inline constexpr const char* main_movie_name = "main";
inline constexpr const char* shell_root_class = "shell_root";

class ShellScreens : public Behaviour {
public:
    explicit ShellScreens(Instance& root);

private:
    void intro_screen();
    void menu_opening();
    void menu_arming();
    void menu_stop();
    void unit_page(int unit);
    void lesson_page(int unit, int lesson_half);

    void stop_and_silence();
    void show(const std::vector<std::string>& names, bool shown);
    // Attaches the jump to `label` as the button's click handler; arming again adds nothing.
    void arm(const std::string& button, const std::string& label);

    Instance& root_;
};

}  // namespace abc::shell
