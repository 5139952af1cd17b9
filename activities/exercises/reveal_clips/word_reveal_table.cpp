/*
 * Lists the word reveal clips of the letter lessons as rows of the same shape as those of
 * reveal_rows, and settles which word each child shows. Rows made with word_buttons let
 * word_in_lesson choose a word to suit the lesson's letters; the others spell their subjects out,
 * or number them with `numbered`. The choices are made once, when the first call of
 * word_reveal_rows builds the static list. They draw on the catalogue's spoken words, so a change
 * to that list, even to its order alone, can change the word a clip shows.
 */
#include "activities/exercises/reveal_clips/word_reveal_table.h"

#include <map>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"

namespace abc::exercises {

namespace {

// The word that each word clip shows, by its name: the n-th word of its letter (they are separate
// clips of separate movies, and a lesson may show another word of the letter: word_in_lesson).
const std::map<std::string, std::string>& words() {
    // The numbers have gaps: there is a "b_w_2" but no "b_w_1". A clip that falls back on this map
    // and is not in it makes at() throw std::out_of_range while the rows are being built, so a new
    // word clip needs its entry here.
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

// What a word clip shows in a lesson of `letters`: a clip of another letter shows a word of its
// letter in which the lesson's letter is found, where the course has one ("apple" for `a_w_1` in
// the e lesson), so that every word on the board holds the letter; else its usual word.
std::string word_in_lesson(const std::string& child, const std::string& letters) {
    // The clip's letter is the first character of its name, which must not be empty. Names such as
    // "ans_1" do not follow this pattern and would be read as clips of the letter a, so the rows
    // with such children give their subjects directly.
    const char own = child[0];
    // `letters` may hold more than one letter. The row for "qr" treats both as its own, so q_w_2
    // stays "quilt" and r_w_1 stays "rat", while i_w_1, l_w_1 and a_w_1 go on to the search below.
    if (letters.find(own) != std::string::npos) return words().at(child);
    // Candidates stay in catalogue order, because the clip's number picks among them by position.
    // They are views, so the catalogue's text has to outlive the loop.
    std::vector<std::string_view> holding;
    // One of the lesson's letters is enough: for "qr" a word with q or r matches. Since `own` is
    // not among the letters here, the match always lies after the first character. The test is
    // case-sensitive, and reading w[0] requires that no catalogue word is empty.
    for (std::string_view w : catalogue::spoken_words())
        if (w[0] == own && w.find_first_of(letters) != std::string_view::npos) holding.push_back(w);
    // This has to come before the modulo below, which would divide by zero on an empty list. The
    // usual word returned here need not contain the lesson's letter.
    if (holding.empty()) return words().at(child);
    // Reads the number after the last underscore: "e_w_2" gives 2. The name must end in such a
    // number, as stoi throws when it finds no digits, and numbering starts at 1, because 0 would
    // wrap around in the unsigned n - 1.
    const std::size_t n = static_cast<std::size_t>(std::stoi(child.substr(child.rfind('_') + 1)));
    // The number counts from 1 and wraps around. With two candidates, e_w_1 takes the first, e_w_2
    // the second, and e_w_3 the first again, as (3 - 1) % 2 is 0. Two clips of one letter in the
    // same lesson, such as l_w_1 and l_w_2 in the u lesson, therefore show different words only
    // when there are at least two candidates.
    return std::string(holding[(n - 1) % holding.size()]);
}

// A button of a word reveal clip and the word clip it plays.
struct WordButton {
    std::string button;
    // Has the form letter, `_w_`, number; word_in_lesson reads both the letter and the number from
    // it.
    std::string child;
};

// Buttons paired with word clips named in `words`, each from frame 2, in a lesson of `letters`.
std::vector<RevealPair> word_buttons(const std::string& letters, const std::vector<WordButton>& buttons) {
    // Each subject is chosen on its own, without looking at the other buttons of the row, and the
    // order given here is the order of the cells. The holder stays empty, so the layout draws
    // these children. A row that wants another start frame writes its pairs in full, as the i
    // lesson does to start c_w_2 at frame 5.
    std::vector<RevealPair> out;
    for (const WordButton& b : buttons)
        out.push_back({.button = b.button, .child = b.child, .subject = word_in_lesson(b.child, letters)});
    return out;
}

// Buttons `<button><k>` paired with clips `<child><k>` for k = 1 on, showing `subjects` in turn.
std::vector<RevealPair> numbered(const std::string& button, const std::string& child,
                                 const std::vector<std::string>& subjects) {
    // With "btn_", "z_" and six subjects this gives btn_1 playing z_1 up to btn_6 playing z_6.
    // Subjects may repeat, since a child's class comes from its numbered name: z_1 and z_3 both
    // show "zebra" and remain separate clips.
    std::vector<RevealPair> out;
    // k is both the index of the subject and, plus one, the number in both names, so moving a
    // subject in the list moves it to another button.
    for (std::size_t k = 0; k < subjects.size(); ++k)
        out.push_back(
            {.button = button + std::to_string(k + 1), .child = child + std::to_string(k + 1), .subject = subjects[k]});
    return out;
}

using Kind = RevealKind;

}  // namespace

// Every row here is of the Picture kind, so its subjects also become the words of its exercise
// clip, and every row has an instance name, which the rows of reveal_rows leave empty. None sets a
// variant, so the layout keeps only a margin above the cells. The x lesson has the most pairs,
// ten, which make two rows of up to seven large cells. A child named twice in one row would give
// two symbols the same id, so each row uses a child once.
const std::vector<RevealRow>& word_reveal_rows() {
    // Clips of the letters d to p play an intro and rest on their arming frame; those of q to z
    // arm on frame 1 and play on. The answer clips of the j, k, l, x and y lessons and the z clips
    // show words of the course with their letters, ours to choose (the course has two z words, so
    // the z clips show them in turn); the root instance names of the s, t and u lessons follow the
    // others' (`mov_` and the letter).
    static const std::vector<RevealRow> rows = {
        {.movie = "Unit_5_4_6", .class_name = "mov_ad_65", .kind = Kind::Picture, .arming_frame = 80, .stops = true,
         .pairs = word_buttons("d", {{.button = "button_19", .child = "d_w_1"}}),
         .name = "mov_d"},
        {.movie = "Unit_6_4_6", .class_name = "cc_movi_68", .kind = Kind::Picture, .arming_frame = 64, .stops = true,
         .pairs = word_buttons("e", {{.button = "button_19", .child = "e_w_2"},
                                     {.button = "button_20", .child = "e_w_1"},
                                     {.button = "button_21", .child = "e_w_3"},
                                     {.button = "button_23", .child = "a_w_1"}}),
         .name = "mov_e"},
        {.movie = "Unit_8_4_6", .class_name = "mov_62", .kind = Kind::Picture, .arming_frame = 34, .stops = true,
         .pairs = word_buttons("f", {{.button = "button_19", .child = "f_w_1"}}),
         .name = "mov_f"},
        {.movie = "Unit_9_4_6", .class_name = "Symbol2a_63", .kind = Kind::Picture, .arming_frame = 36, .stops = true,
         .pairs = word_buttons("g", {{.button = "button_20", .child = "g_w_1"},
                                     {.button = "button_22", .child = "a_w_1"}}),
         .name = "mov_g"},
        {.movie = "Unit_10_4_6", .class_name = "Symbol1_58", .kind = Kind::Picture, .arming_frame = 37, .stops = true,
         .pairs = word_buttons("h", {{.button = "button_19", .child = "h_w_1"},
                                     {.button = "button_20", .child = "e_w_2"}}),
         .name = "mov_h"},
        {.movie = "Unit_11_4_6", .class_name = "mov_i_59", .kind = Kind::Picture, .arming_frame = 10, .stops = true,
         .pairs = {{.button = "button_19", .child = "i_w_1", .subject = "insect"},
                   {.button = "button_20", .child = "e_w_2", .subject = "elephant"},
                   {.button = "button_21", .child = "c_w_2", .subject = "cat", .start = 5}},
         .name = "mov_i"},
        {.movie = "Unit_12_4_6", .class_name = "mov_j_64", .kind = Kind::Picture, .arming_frame = 10, .stops = true,
         .pairs = {{.button = "button_33", .child = "ans_1", .subject = "jam"},
                   {.button = "button_34", .child = "ans_2", .subject = "jar"},
                   {.button = "button_35", .child = "ans_3", .subject = "juice"}},
         .name = "mov_j"},
        {.movie = "Unit_14_4_6", .class_name = "ele_76", .kind = Kind::Picture, .arming_frame = 10, .stops = true,
         .pairs = {{.button = "button_19", .child = "ans_1", .subject = "kite"},
                   {.button = "button_20", .child = "ans_2", .subject = "kitten"},
                   {.button = "button_21", .child = "ans_3", .subject = "kettle"},
                   {.button = "btn_03", .child = "ans_4", .subject = "book"},
                   {.button = "button_22", .child = "ans_5", .subject = "duck"},
                   {.button = "ans_", .child = "ans_6", .subject = "lock"},
                   {.button = "button_23", .child = "ans_7", .subject = "take"},
                   {.button = "button_24", .child = "ans_8", .subject = "black"}},
         .name = "mov_k"},
        {.movie = "Unit_15_4_6", .class_name = "mov_l_65", .kind = Kind::Picture, .arming_frame = 10, .stops = true,
         .pairs = {{.button = "button_19", .child = "ans_1", .subject = "lamp"},
                   {.button = "button_20", .child = "ans_2", .subject = "lock"},
                   {.button = "button_21", .child = "ans_3", .subject = "left"}},
         .name = "mov_l"},
        {.movie = "Unit_16_4_6", .class_name = "mov_m_70", .kind = Kind::Picture, .arming_frame = 10, .stops = true,
         .pairs = word_buttons("m", {{.button = "button_19", .child = "m_w_1"}}),
         .name = "mov_m"},
        {.movie = "Unit_17_4_6", .class_name = "mov_n_65", .kind = Kind::Picture, .arming_frame = 10, .stops = true,
         .pairs = word_buttons("n", {{.button = "button_19", .child = "n_w_2"},
                                     {.button = "button_20", .child = "n_w_1"},
                                     {.button = "button_21", .child = "e_w_1"}}),
         .name = "mov_n"},
        {.movie = "Unit_18_4_6", .class_name = "mov_o_69", .kind = Kind::Picture, .arming_frame = 10, .stops = true,
         .pairs = word_buttons("o", {{.button = "button_19", .child = "o_w_1"}}),
         .name = "mov_o"},
        {.movie = "Unit_20_4_6", .class_name = "mov_p_64", .kind = Kind::Picture, .arming_frame = 15, .stops = true,
         .pairs = word_buttons("p", {{.button = "button_20", .child = "p_w_1"},
                                     {.button = "button_21", .child = "p_w_2"},
                                     {.button = "button_22", .child = "e_w_2"},
                                     {.button = "button_23", .child = "c_w_2"},
                                     {.button = "button_24", .child = "i_w_1"},
                                     {.button = "button_25", .child = "l_w_1"}}),
         .name = "mov_p"},
        {.movie = "Unit_21_4_6", .class_name = "mov_q_127", .kind = Kind::Picture, .arming_frame = 1, .stops = false,
         .pairs = word_buttons("qr", {{.button = "button_20", .child = "q_w_2"},
                                      {.button = "button_21", .child = "q_w_1"},
                                      {.button = "button_22", .child = "i_w_1"},
                                      {.button = "button_23", .child = "l_w_1"},
                                      {.button = "button_24", .child = "r_w_1"},
                                      {.button = "button_25", .child = "r_w_2"},
                                      {.button = "button_26", .child = "a_w_1"}}),
         .name = "mov_q"},
        {.movie = "Unit_22_4_6", .class_name = "mov_s_65", .kind = Kind::Picture, .arming_frame = 1, .stops = false,
         .pairs = word_buttons("s", {{.button = "button_1", .child = "s_w_1"},
                                     {.button = "button_2", .child = "s_w_2"},
                                     {.button = "button_3", .child = "n_w_2"}}),
         .name = "mov_s"},
        {.movie = "Unit_23_4_6", .class_name = "mov_t_67", .kind = Kind::Picture, .arming_frame = 1, .stops = false,
         .pairs = word_buttons("t", {{.button = "button_1", .child = "t_w_1"},
                                     {.button = "button_2", .child = "t_w_2"},
                                     {.button = "button_3", .child = "a_w_1"},
                                     {.button = "button_4", .child = "p_w_1"}}),
         .name = "mov_t"},
        {.movie = "Unit_25_4_6", .class_name = "mov_u_63", .kind = Kind::Picture, .arming_frame = 1, .stops = false,
         .pairs = word_buttons("u", {{.button = "button_1", .child = "u_w_1"},
                                     {.button = "button_2", .child = "u_w_2"},
                                     {.button = "button_3", .child = "m_w_1"},
                                     {.button = "button_4", .child = "b_w_2"},
                                     {.button = "button_5", .child = "r_w_1"},
                                     {.button = "button_6", .child = "e_w_2"},
                                     {.button = "button_7", .child = "l_w_1"},
                                     {.button = "button_8", .child = "l_w_2"},
                                     {.button = "button_9", .child = "a_w_1"}}),
         .name = "mov_u"},
        {.movie = "Unit_26_4_6", .class_name = "mov_v_56", .kind = Kind::Picture, .arming_frame = 1, .stops = false,
         .pairs = word_buttons("v", {{.button = "button_20", .child = "v_w_1"},
                                     {.button = "button_21", .child = "v_w_2"},
                                     {.button = "button_22", .child = "a_w_1"},
                                     {.button = "button_23", .child = "n_w_1"}}),
         .name = "mov_v"},
        {.movie = "Unit_27_4_6", .class_name = "mov_ww_68", .kind = Kind::Picture, .arming_frame = 1, .stops = false,
         .pairs = word_buttons("w", {{.button = "button_1", .child = "w_w_2"},
                                     {.button = "button_2", .child = "w_w_1"},
                                     {.button = "button_3", .child = "a_w_1"},
                                     {.button = "button_4", .child = "t_w_1"},
                                     {.button = "button_5", .child = "e_w_1"},
                                     {.button = "button_6", .child = "r_w_1"}}),
         .name = "mov_w"},
        {.movie = "Unit_28_4_6", .class_name = "mov_x_108", .kind = Kind::Picture, .arming_frame = 1, .stops = false,
         .pairs = numbered("x_", "ans_",
                           {"x-ray", "xerox", "ox", "yoke", "yolk", "sky", "play", "eyes", "happy", "body"}),
         .name = "mov_x"},
        {.movie = "Unit_29_1_3", .class_name = "mov_uz_56", .kind = Kind::Picture, .arming_frame = 1, .stops = false,
         .pairs = numbered("btn_", "z_", {"zebra", "zoo", "zebra", "zoo", "zebra", "zoo"}),
         .name = "mov_z"},
    };
    // word_in_lesson runs once for each button that word_buttons handles, not on each call. If
    // building the list throws, nothing is kept and the next call starts it afresh.
    return rows;
}

}  // namespace abc::exercises
