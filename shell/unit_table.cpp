#include "shell/unit_table.h"

namespace abc::shell {

namespace {

ShellPage page(std::string label, int first, int screen, std::string home, std::string movie = "") {
    return {std::move(label), screen, first, std::move(home), std::move(movie)};
}

UnitRecord lesson_buttons(UnitRecord r) {
    r.lesson_button_1 = "lessBtn_" + std::to_string(r.unit) + "_1";
    r.lesson_button_2 = "lessBtn_" + std::to_string(r.unit) + "_2";
    return r;
}

// Units 3 to 30: every field follows from the unit number. The page home buttons put the unit
// straight after "30": home_303, home_3010_2.
UnitRecord by_rule(int u) {
    UnitRecord r;
    r.unit = u;
    const std::string unit = std::to_string(u);
    std::string home = "home_30" + unit;
    r.unit_page = page("u_" + unit, 18 * u - 11, 18 * u - 6, home);
    r.lessons_1_3 = page("u_" + unit + "_p_1", 18 * u - 5, 18 * u, home + "_1", "Unit_" + unit + "_1_3");
    r.lessons_4_6 = page("u_" + unit + "_p_2", 18 * u + 1, 18 * u + 6, home + "_2", "Unit_" + unit + "_4_6");
    return lesson_buttons(r);
}

std::vector<UnitRecord> make_table() {
    std::vector<UnitRecord> table;
    // Unit 1 stands straight after the unit menu's stop frame 10.
    UnitRecord one;
    one.unit = 1;
    one.unit_page = page("u_1", 11, 11, "home_home");
    one.lessons_1_3 = page("u_1_p_1", 12, 18, "home_1", "Unit_1_1_3");
    one.lessons_4_6 = page("u_1_p_2", 19, 24, "home_2", "Unit_1_4_6");
    one.lesson_buttons_armed_by_menu = true;
    table.push_back(lesson_buttons(one));
    // Unit 2 takes its frames from the rule and has page home buttons of its own naming.
    UnitRecord two = by_rule(2);
    two.unit_page.home_button = "home_home";
    two.lessons_1_3.home_button = "home_3";
    two.lessons_4_6.home_button = "home_4";
    table.push_back(two);
    for (int u = 3; u <= unit_count; ++u) table.push_back(by_rule(u));
    return table;
}

}  // namespace

const std::vector<UnitRecord>& unit_table() {
    static const std::vector<UnitRecord> table = make_table();
    return table;
}

const UnitRecord& unit_record(int unit) { return unit_table().at(static_cast<std::size_t>(unit - 1)); }

std::string unit_button(int unit) { return "uBtn_" + std::to_string(unit); }

}  // namespace abc::shell
