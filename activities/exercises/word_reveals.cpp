#include "activities/exercises/word_reveals.h"

#include <map>
#include <string>

namespace abc::exercises {

namespace {

// The word that each word clip shows, by its name: the n-th word of its letter. The same name
// shows the same word in every lesson (they are separate clips of separate movies).
const std::map<std::string, std::string>& words() {
    static const std::map<std::string, std::string> words = {
        {"a_w_1", "ant"},       {"b_w_2", "ball"},   {"c_w_2", "cat"},     {"d_w_1", "dog"},
        {"e_w_1", "egg"},       {"e_w_2", "elephant"}, {"e_w_3", "eyes"},  {"f_w_1", "fish"},
        {"g_w_1", "goat"},      {"h_w_1", "hen"},    {"i_w_1", "insect"},  {"l_w_1", "lamp"},
        {"l_w_2", "lock"},      {"m_w_1", "moon"},   {"n_w_1", "net"},     {"n_w_2", "nest"},
        {"o_w_1", "owl"},       {"p_w_1", "pot"},    {"p_w_2", "pencil"},  {"q_w_1", "queen"},
        {"q_w_2", "quilt"},     {"r_w_1", "rat"},    {"r_w_2", "rain"},    {"s_w_1", "sun"},
        {"s_w_2", "ship"},      {"t_w_1", "tree"},   {"t_w_2", "table"},   {"u_w_1", "umbrella"},
        {"u_w_2", "uniform"},   {"v_w_1", "van"},    {"v_w_2", "vase"},    {"w_w_1", "window"},
        {"w_w_2", "water"},
    };
    return words;
}

// Buttons paired with word clips named in `words`, each from frame 2.
std::vector<RevealPair> word_buttons(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::vector<RevealPair> out;
    for (const auto& [button, child] : pairs) out.push_back({button, child, words().at(child)});
    return out;
}

// Buttons `<button><k>` paired with clips `<child><k>` for k = 1 on, showing `subjects` in turn.
std::vector<RevealPair> numbered(const std::string& button, const std::string& child,
                                 const std::vector<std::string>& subjects) {
    std::vector<RevealPair> out;
    for (std::size_t k = 0; k < subjects.size(); ++k)
        out.push_back({button + std::to_string(k + 1), child + std::to_string(k + 1), subjects[k]});
    return out;
}

RevealRow row(std::string movie, std::string name, std::string class_name, int arming, bool stops,
              std::vector<RevealPair> pairs) {
    return {std::move(movie), std::move(class_name), RevealKind::Picture, arming, stops, std::move(pairs),
            RevealVariant::None, "", {}, std::move(name)};
}

}  // namespace

const std::vector<RevealRow>& word_reveal_rows() {
    // Clips of the letters d to p play an intro and rest on their arming frame; those of q to z
    // arm on frame 1 and play on. The answer clips of the j, k, l, x and y lessons and the z clips
    // show words of the course with their letters, ours to choose (the course has two z words, so
    // the z clips show them in turn); the root instance names of the s, t and u lessons follow the
    // others' (`mov_` and the letter).
    static const std::vector<RevealRow> rows = {
        row("Unit_5_4_6", "mov_d", "mov_ad_65", 80, true, word_buttons({{"button_19", "d_w_1"}})),
        row("Unit_6_4_6", "mov_e", "cc_movi_68", 64, true,
            word_buttons({{"button_19", "e_w_2"}, {"button_20", "e_w_1"}, {"button_21", "e_w_3"}, {"button_23", "a_w_1"}})),
        row("Unit_8_4_6", "mov_f", "mov_62", 34, true, word_buttons({{"button_19", "f_w_1"}})),
        row("Unit_9_4_6", "mov_g", "Symbol2a_63", 36, true, word_buttons({{"button_20", "g_w_1"}, {"button_22", "a_w_1"}})),
        row("Unit_10_4_6", "mov_h", "Symbol1_58", 37, true, word_buttons({{"button_19", "h_w_1"}, {"button_20", "e_w_2"}})),
        row("Unit_11_4_6", "mov_i", "mov_i_59", 10, true,
            {{"button_19", "i_w_1", "insect"}, {"button_20", "e_w_2", "elephant"}, {"button_21", "c_w_2", "cat", 5}}),
        row("Unit_12_4_6", "mov_j", "mov_j_64", 10, true,
            {{"button_33", "ans_1", "jam"}, {"button_34", "ans_2", "jar"}, {"button_35", "ans_3", "juice"}}),
        row("Unit_14_4_6", "mov_k", "ele_76", 10, true,
            {{"button_19", "ans_1", "kite"}, {"button_20", "ans_2", "kitten"}, {"button_21", "ans_3", "kettle"},
             {"btn_03", "ans_4", "book"}, {"button_22", "ans_5", "duck"}, {"ans_", "ans_6", "lock"},
             {"button_23", "ans_7", "take"}, {"button_24", "ans_8", "black"}}),
        row("Unit_15_4_6", "mov_l", "mov_l_65", 10, true,
            {{"button_19", "ans_1", "lamp"}, {"button_20", "ans_2", "lock"}, {"button_21", "ans_3", "left"}}),
        row("Unit_16_4_6", "mov_m", "mov_m_70", 10, true, word_buttons({{"button_19", "m_w_1"}})),
        row("Unit_17_4_6", "mov_n", "mov_n_65", 10, true,
            word_buttons({{"button_19", "n_w_2"}, {"button_20", "n_w_1"}, {"button_21", "e_w_1"}})),
        row("Unit_18_4_6", "mov_o", "mov_o_69", 10, true, word_buttons({{"button_19", "o_w_1"}})),
        row("Unit_20_4_6", "mov_p", "mov_p_64", 15, true,
            word_buttons({{"button_20", "p_w_1"}, {"button_21", "p_w_2"}, {"button_22", "e_w_2"}, {"button_23", "c_w_2"},
                          {"button_24", "i_w_1"}, {"button_25", "l_w_1"}})),
        row("Unit_21_4_6", "mov_q", "mov_q_127", 1, false,
            word_buttons({{"button_20", "q_w_2"}, {"button_21", "q_w_1"}, {"button_22", "i_w_1"}, {"button_23", "l_w_1"},
                          {"button_24", "r_w_1"}, {"button_25", "r_w_2"}, {"button_26", "a_w_1"}})),
        row("Unit_22_4_6", "mov_s", "mov_s_65", 1, false,
            word_buttons({{"button_1", "s_w_1"}, {"button_2", "s_w_2"}, {"button_3", "n_w_2"}})),
        row("Unit_23_4_6", "mov_t", "mov_t_67", 1, false,
            word_buttons({{"button_1", "t_w_1"}, {"button_2", "t_w_2"}, {"button_3", "a_w_1"}, {"button_4", "p_w_1"}})),
        row("Unit_25_4_6", "mov_u", "mov_u_63", 1, false,
            word_buttons({{"button_1", "u_w_1"}, {"button_2", "u_w_2"}, {"button_3", "m_w_1"}, {"button_4", "b_w_2"},
                          {"button_5", "r_w_1"}, {"button_6", "e_w_2"}, {"button_7", "l_w_1"}, {"button_8", "l_w_2"},
                          {"button_9", "a_w_1"}})),
        row("Unit_26_4_6", "mov_v", "mov_v_56", 1, false,
            word_buttons({{"button_20", "v_w_1"}, {"button_21", "v_w_2"}, {"button_22", "a_w_1"}, {"button_23", "n_w_1"}})),
        row("Unit_27_4_6", "mov_w", "mov_ww_68", 1, false,
            word_buttons({{"button_1", "w_w_2"}, {"button_2", "w_w_1"}, {"button_3", "a_w_1"}, {"button_4", "t_w_1"},
                          {"button_5", "e_w_1"}, {"button_6", "r_w_1"}})),
        row("Unit_28_4_6", "mov_x", "mov_x_108", 1, false,
            numbered("x_", "ans_", {"x-ray", "xerox", "ox", "yoke", "yolk", "sky", "play", "eyes", "happy", "body"})),
        row("Unit_29_1_3", "mov_z", "mov_uz_56", 1, false,
            numbered("btn_", "z_", {"zebra", "zoo", "zebra", "zoo", "zebra", "zoo"})),
    };
    return rows;
}

std::vector<ExerciseClip> word_reveals_clips() { return reveal_clips_of(word_reveal_rows()); }
void register_word_reveals(BehaviourRegistry& registry) { register_reveals(registry, word_reveal_rows()); }

}  // namespace abc::exercises
