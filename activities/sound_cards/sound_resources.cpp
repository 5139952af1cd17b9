/*
 * Holds the list of sound names and derives from a name its file path, its written text and its
 * picture word. The list is built once, from the letter tables, the catalogue's words and a few
 * fixed names, and gives each name a form. Text comes from the table of exceptions first and from
 * general rules otherwise, so a new irregular name needs a row there as well as an entry in the
 * list.
 */
#include "activities/sound_cards/sound_resources.h"

#include <algorithm>
#include <array>

#include "catalogue/catalogue.h"

namespace abc::sound_cards {

namespace {

// Letter sounds are written "big_a" ... "small_z"; their names live in this table too, so that
// every name the course requests is a fixed text.
constexpr std::array<std::string_view, 26> capital_letters = {
    "big_a", "big_b", "big_c", "big_d", "big_e", "big_f", "big_g", "big_h", "big_i", "big_j", "big_k", "big_l", "big_m",
    "big_n", "big_o", "big_p", "big_q", "big_r", "big_s", "big_t", "big_u", "big_v", "big_w", "big_x", "big_y", "big_z"};
constexpr std::array<std::string_view, 26> small_letters = {
    "small_a", "small_b", "small_c", "small_d", "small_e", "small_f", "small_g", "small_h", "small_i",
    "small_j", "small_k", "small_l", "small_m", "small_n", "small_o", "small_p", "small_q", "small_r",
    "small_s", "small_t", "small_u", "small_v", "small_w", "small_x", "small_y", "small_z"};

struct Spoken {
    std::string_view name, written, picture;
};
// Names whose written form or picture is not simply the name itself.
constexpr Spoken spoken[] = {
    {"a_ant", "a, ant", "ant"},
    {"a_apple", "a, apple", "apple"},
    {"a_arm", "a, arm", "arm"},
    {"b_balloon", "b, balloon", "balloon"},
    {"com-stand_up", "Stand up.", "com-stand_up"},
    {"com_sitdown", "Sit down.", "com_sitdown"},
    {"com_go_door", "Go to the door.", "com_go_door"},
    {"com_point_window", "Point to the window.", "com_point_window"},
    {"tiger_1", "tiger", "tiger"},
    {"stream_1", "stream", "stream"},
    {"icecream", "ice cream", "icecream"},
    {"tubewell", "tube well", "tubewell"},
};

// The entries are views, not copies, so the catalogue's words must stay in memory as long as the
// list does. Where a name occurs twice, find_sound returns the earlier entry.
std::vector<SoundName> make_names() {
    std::vector<SoundName> names;
    for (auto n : capital_letters) names.push_back({n, SoundForm::capital_letter});
    for (auto n : small_letters) names.push_back({n, SoundForm::small_letter});
    for (std::string_view n : catalogue::spoken_words()) names.push_back({n, SoundForm::word});
    for (auto n : {"a_ant", "a_apple", "a_arm", "b_balloon"}) names.push_back({n, SoundForm::letter_and_word});
    for (auto n : {"go_away", "show_me", "cat_in_hat", "rat_on_mat"}) names.push_back({n, SoundForm::phrase});
    for (auto n : {"com-stand_up", "com_sitdown", "com_go_door", "com_point_window"})
        names.push_back({n, SoundForm::command});
    for (auto n : {"tiger_1", "stream_1"}) names.push_back({n, SoundForm::suffixed_word});
    // Listed with a form of its own, so that a lookup of the empty name succeeds and callers can
    // tell it from an unknown one.
    names.push_back({"", SoundForm::empty});
    return names;
}

const Spoken* spoken_of(std::string_view name) {
    for (const Spoken& s : spoken)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace

const std::vector<SoundName>& sound_names() {
    // Built on the first call and never changed after, so pointers from find_sound stay valid
    // between calls.
    static const std::vector<SoundName> names = make_names();
    return names;
}

const SoundName* find_sound(std::string_view name) {
    const auto& names = sound_names();
    auto found = std::find_if(names.begin(), names.end(), [&](const SoundName& s) { return s.name == name; });
    return found == names.end() ? nullptr : &*found;
}

std::string sound_path(std::string_view name) { return "snd/" + std::string(name) + ".mp3"; }

std::string written_form(std::string_view name) {
    // The exceptions go first: the general rule below would turn "a_ant" into "a ant", without the
    // comma.
    if (const Spoken* s = spoken_of(name)) return std::string(s->written);
    const SoundName* known = find_sound(name);
    // The last character is the letter: for "big_c", 'c' - 'a' is 2, and 'A' + 2 is 'C'. The form
    // is tested before back() is called, which an empty name could not bear.
    if (known && known->form == SoundForm::capital_letter) return {static_cast<char>(name.back() - 'a' + 'A')};
    if (known && known->form == SoundForm::small_letter) return {name.back()};
    // Other names, unknown ones included, only swap underscores for spaces: "cat_in_hat" gives
    // "cat in hat", and "x-ray" keeps its hyphen.
    std::string written(name);
    std::replace(written.begin(), written.end(), '_', ' ');
    return written;
}

// Letters are not filtered out here: "big_a" comes back unchanged, so a caller that wants only
// words must check the form first.
std::string picture_word(std::string_view name) {
    if (const Spoken* s = spoken_of(name)) return std::string(s->picture);
    return std::string(name);
}

}  // namespace abc::sound_cards
