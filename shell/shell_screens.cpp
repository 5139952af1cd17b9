/*
 * Drives the shell's screens from frame actions on the root timeline. The constructor ties each
 * screen frame to a method, and that method sets up its buttons from the unit table's names and
 * labels. A click on an armed button plays the root from a label, and the next screen frame
 * reached runs the next method. No current screen is stored here, so each method hides what
 * earlier screens may have left visible.
 */
#include "shell/shell_screens.h"

#include "platform/stage.h"
#include "shell/unit_table.h"

namespace abc::shell {

namespace {
std::vector<std::string> all_unit_buttons() {
    std::vector<std::string> names;
    for (int u = 1; u <= unit_count; ++u) names.push_back(unit_button(u));
    return names;
}
}  // namespace

// The actions capture `this`, so the object must stay alive at the same address for as long as the
// root can run them.
ShellScreens::ShellScreens(Instance& root) : root_(root) {
    root.set_frame_action(intro_frame, [this] { intro_screen(); });
    root.set_frame_action(menu_open_frame, [this] { menu_opening(); });
    root.set_frame_action(menu_arm_frame, [this] { menu_arming(); });
    root.set_frame_action(menu_stop_frame, [this] { menu_stop(); });
    // Three screen frames per unit: unit 2, for example, gets its unit page at 30 and its lesson
    // pages at 36 and 42.
    for (const UnitRecord& r : unit_table()) {
        int u = r.unit;
        root.set_frame_action(r.unit_page.screen_frame, [this, u] { unit_page(u); });
        root.set_frame_action(r.lessons_1_3.screen_frame, [this, u] { lesson_page(u, 1); });
        root.set_frame_action(r.lessons_4_6.screen_frame, [this, u] { lesson_page(u, 2); });
    }
}

void ShellScreens::stop_and_silence() {
    root_.stop();
    root_.stage().sound().stop_all();
}

void ShellScreens::show(const std::vector<std::string>& names, bool shown) {
    // A name without a child on the root is skipped, so a list may include buttons that are not
    // placed at the moment.
    for (const std::string& name : names)
        if (Instance* button = root_.child(name)) button->set_visible(shown);
}

void ShellScreens::arm(const std::string& button, const std::string& label) {
    Instance* instance = root_.child(button);
    if (!instance) return;
    // The label is captured by copy because the click comes after this call has returned. It is
    // also part of the handler's key, so the same button armed with another label gets a different
    // key.
    instance->attach(PointerEvent::Click, {this, "jump to " + label}, [this, label] { root_.goto_and_play(label); });
}

void ShellScreens::intro_screen() {
    stop_and_silence();
    const UnitRecord& one = unit_record(1);
    show(all_unit_buttons(), false);
    show({one.lesson_button_1, one.lesson_button_2, "home"}, false);
    arm("skip", "start");
}

void ShellScreens::menu_opening() {
    // Only the sounds stop here. The timeline must run on to frame 7, which arms the buttons, and
    // to frame 10, which holds the menu.
    root_.stage().sound().stop_all();
    const UnitRecord& one = unit_record(1);
    show({one.lesson_button_1, one.lesson_button_2, "home"}, false);
    show(all_unit_buttons(), true);
}

void ShellScreens::menu_arming() {
    show({"in_start"}, true);
    arm("in_start", "in_go");
    for (const UnitRecord& r : unit_table()) arm(unit_button(r.unit), r.unit_page.label);
    for (const UnitRecord& r : unit_table()) {
        // Only unit 1 passes this test: lessBtn_1_1 gets its jump to u_1_p_1 here, while still
        // hidden, and unit_page(1) then merely shows it.
        if (!r.lesson_buttons_armed_by_menu) continue;
        arm(r.lesson_button_1, r.lessons_1_3.label);
        arm(r.lesson_button_2, r.lessons_4_6.label);
    }
}

void ShellScreens::menu_stop() { root_.stop(); }

void ShellScreens::unit_page(int unit) {
    // A unit outside 1 to 30 throws std::out_of_range here, before anything on the stage has
    // changed.
    const UnitRecord& r = unit_record(unit);
    stop_and_silence();
    show({"in_start"}, false);
    show(all_unit_buttons(), false);
    show({r.lesson_button_1, r.lesson_button_2}, true);
    arm(r.unit_page.home_button, "start");
    if (!r.lesson_buttons_armed_by_menu) {
        arm(r.lesson_button_1, r.lessons_1_3.label);
        arm(r.lesson_button_2, r.lessons_4_6.label);
    }
}

void ShellScreens::lesson_page(int unit, int lesson_half) {
    const UnitRecord& r = unit_record(unit);
    // Any half other than 1 selects lessons 4 to 6.
    const ShellPage& page = lesson_half == 1 ? r.lessons_1_3 : r.lessons_4_6;
    stop_and_silence();
    show(all_unit_buttons(), false);
    show({r.lesson_button_1, r.lesson_button_2}, false);
    show({"home"}, true);
    // Home leads one level up, to the unit page and not the menu: for unit 5, half 2, home_305_2
    // jumps to u_5.
    arm(page.home_button, r.unit_page.label);
}

}  // namespace abc::shell
