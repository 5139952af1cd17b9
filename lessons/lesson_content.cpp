#include "lessons/lesson_content.h"

#include <stdexcept>

namespace abc::lessons {

namespace {

using W = std::vector<std::string>;
constexpr LessonKind letter = LessonKind::letter;
constexpr LessonKind free_form = LessonKind::free_form;

// Letter lessons name their clips `a`, `b` and, most of them, the letter-word clip `mov_<x>`.
LessonContent letter_lesson(std::string movie, std::string letters, W words, W further_clips = {}) {
    W clips = {"a", "b"};
    if (movie != "Unit_2_4_6" && movie != "Unit_3_4_6") clips.push_back("mov_" + letters.substr(0, 1));
    clips.insert(clips.end(), further_clips.begin(), further_clips.end());
    return {std::move(movie), letter, "", std::move(letters), std::move(words), "", std::move(clips), {}};
}

std::vector<LessonContent> make_contents() {
    return {
        letter_lesson("Unit_2_4_6", "a", {"apple", "ant"}),
        letter_lesson("Unit_3_4_6", "b", {"ball", "balloon"}),
        letter_lesson("Unit_4_4_6", "c", {"cap", "cat"}),
        letter_lesson("Unit_5_4_6", "d", {"duck", "dog"}),
        letter_lesson("Unit_6_4_6", "e", {"egg", "elephant"}, {"e_cap", "e_sml"}),
        letter_lesson("Unit_8_4_6", "f", {"fan", "fish"}),
        letter_lesson("Unit_9_4_6", "g", {"goat", "girl"}),
        letter_lesson("Unit_10_4_6", "h", {"hen", "hut"}),
        letter_lesson("Unit_11_4_6", "i", {"icecream", "insect"}),
        letter_lesson("Unit_12_4_6", "j", {"jam", "juice"}),
        letter_lesson("Unit_14_4_6", "k", {"kite", "kettle"}),
        letter_lesson("Unit_15_4_6", "l", {"lamp", "lock"}),
        letter_lesson("Unit_16_4_6", "m", {"moon", "mat"}),
        letter_lesson("Unit_17_4_6", "n", {"nest", "net"}),
        letter_lesson("Unit_18_4_6", "o", {"ox", "owl"}),
        letter_lesson("Unit_20_4_6", "p", {"pot", "pencil"}),
        letter_lesson("Unit_21_4_6", "qr", {"queen", "quilt", "rat", "rain"}),
        letter_lesson("Unit_22_4_6", "s", {"sun", "ship"}),
        letter_lesson("Unit_23_4_6", "t", {"tiger", "tap"}),
        letter_lesson("Unit_25_4_6", "u", {"umbrella", "uniform"}),
        letter_lesson("Unit_26_4_6", "v", {"vase", "van"}),
        letter_lesson("Unit_27_4_6", "w", {"wall", "water"}),
        letter_lesson("Unit_28_4_6", "xy", {"xerox", "x-ray", "yolk", "yoke"}),
        letter_lesson("Unit_29_1_3", "z", {"zoo", "zebra"}),

        {"Unit_1_1_3", free_form, "Hello, butterflies!", "", {"butterfly", "flower", "tree", "sun", "sky", "bird"},
         "butterfly", {"loader_u_1_p_1", "loader_1"}, {}},
        {"Unit_2_1_3", free_form, "Hello and goodbye", "", {"hello", "goodbye", "happy", "sad", "come", "play"},
         "hello", {"loader_u_1_p_1"}, {}},
        {"Unit_3_1_3", free_form, "Things we play with", "", {"ball", "balloon", "kite", "car", "book", "apple"},
         "balloon", {"loader_u_1_p_1"}, {}},
        {"Unit_5_1_3", free_form, "In the classroom", "",
         {"com-stand_up", "com_sitdown", "com_go_door", "com_point_window", "window", "door", "chair", "floor",
          "table", "book", "pencil", "bag"},
         "chair", {}, {"video/word_chair.webm"}},
        {"Unit_8_1_3", free_form, "My classroom", "",
         {"chair", "book", "ant", "bag", "table", "tiger", "elephant", "pencil"}, "book", {"loader_u_1_p_1"}, {}},
        {"Unit_10_1_3", free_form, "Left and right, up and down", "", {"left", "right", "sky", "ground", "bird"},
         "bird", {}, {}},
        {"Unit_11_1_3", free_form, "Open and close", "", {"open", "close", "show_me", "door", "window", "book"},
         "door", {"loader_u_1_p_1"}, {}},
        {"Unit_13_1_3", free_form, "My body", "", {"head", "eyes", "hands", "feet", "arm"}, "body", {}, {}},
        {"Unit_14_1_3", free_form, "Count from one to five", "", {"one", "two", "three", "four", "five"}, "count",
         {"loader_u_1_p_1", "mov_1"}, {"video/song_1.webm", "video/song_2.webm", "video/happy.webm"}},

        // Our own lesson: things at home.
        {"Unit_15_1_3", free_form, "Things at home", "", {"lamp", "lock", "chair", "door", "window", "cot"}, "lamp",
         {}, {}},
        {"Unit_16_1_3", free_form, "Come, take and draw", "", {"come", "take", "draw", "play", "book", "pencil"},
         "draw", {"loader_u_1_p_1"}, {}},
        {"Unit_17_1_3", free_form, "Rain, rain, go away", "", {"rain", "go_away", "play", "sun"}, "rain", {}, {}},
        // Our own lesson: animals of the farm.
        {"Unit_18_1_3", free_form, "On the farm", "", {"cow", "goat", "hen", "duck", "dog", "cat"}, "cow", {}, {}},
        {"Unit_19_1_3", free_form, "By the pond", "",
         {"crow", "pond", "tree", "plant", "goat", "insect", "apple", "fish", "dog"}, "pond", {}, {}},
        // Our own lesson: up in the sky.
        {"Unit_20_1_3", free_form, "Up in the sky", "", {"sun", "moon", "sky", "bird", "kite", "rain"}, "sky", {}, {}},
        {"Unit_21_1_3", free_form, "Colours", "", {"red", "black", "white", "brown"}, "colours", {}, {}},
        {"Unit_22_1_3", free_form, "Water for the cow", "", {"cow", "tubewell", "tub", "kitten"}, "cow", {}, {}},
        {"Unit_23_1_3", free_form, "Words that rhyme", "", {"cot", "pot", "goat", "coat", "fish", "dish"}, "pot", {},
         {}},
        // Our own lesson: words from a to t again.
        {"Unit_24_1_3", free_form, "Words from a to t", "abcdefgh",
         {"apple", "ball", "cat", "dog", "egg", "fish", "goat", "hen"}, "review", {}, {}},
        {"Unit_25_1_3", free_form, "The cat in the hat", "", {"cat_in_hat", "rat_on_mat", "phone"}, "cat_in_hat", {},
         {"video/word_cat.webm"}},
        // Our own lesson: water and plants.
        {"Unit_26_1_3", free_form, "Water and plants", "", {"water", "pond", "plant", "tree", "flower", "stream"},
         "plant", {}, {}},
        {"Unit_27_1_3", free_form, "Look and do", "", {"draw", "play", "open", "close"}, "play", {}, {}},
        {"Unit_30_4_6", free_form, "Goodbye!", "", {"goodbye", "happy", "hello", "butterfly"}, "goodbye", {}, {}},

        {"Unit_4_1_3", free_form, "Animals", "", {"cat", "cow", "dog", "duck", "hen", "goat"}, "cat", {"a"}, {}},
        {"Unit_6_1_3", free_form, "Around the house", "", {"door", "window", "chair", "lamp", "cot", "phone"},
         "window", {"a"}, {}},
        {"Unit_7_4_6", free_form, "Letters a to e", "abcde", {"apple", "ball", "cat", "duck", "egg"}, "review",
         {"mov_1"}, {}},
        {"Unit_9_1_3", free_form, "At the park", "", {"ball", "kite", "tree", "bird", "flower", "play"}, "kite", {"a"},
         {}},
        {"Unit_12_1_3", free_form, "Draw and trace", "", {"draw", "pencil", "book", "moon", "sun", "ball"}, "draw",
         {"a"}, {}},
        {"Unit_13_4_6", free_form, "Letters a to j", "abcdefghij",
         {"apple", "ball", "cat", "duck", "egg", "fish", "goat", "hen", "insect", "jam"}, "review", {"mov_1", "mov_a"},
         {}},
        {"Unit_19_4_6", free_form, "Count and trace", "", {"one", "two", "three", "four", "five"}, "count", {"b"},
         {"video/song_3.webm", "video/happy.webm"}},

        {"Unit_1_4_6", free_form, "Let's sing!", "", {"song", "hello", "happy", "sad", "goodbye"}, "song",
         {"loader_u_1_p_1"}, {"video/song_1.webm", "video/song_2.webm", "video/song_3.webm"}},
        {"Unit_7_1_3", free_form, "The tiger and the stream", "", {"tiger_1", "stream_1"}, "tiger", {},
         {"video/word_tiger.webm", "video/word_stream.webm"}},
        {"Unit_24_4_6", free_form, "Letters n, r, s and t", "nrst", {"nest", "rat", "sun", "tiger"}, "review",
         {"mov_1"}, {}},
        {"Unit_28_1_3", free_form, "Count from one to ten", "",
         {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"}, "count", {},
         {"video/song_4.webm", "video/song_2.webm", "video/happy.webm"}},
        {"Unit_29_4_6", free_form, "The alphabet", "abcdefghijklmnopqrstuvwxyz", {"apple", "ball", "zebra", "zoo"},
         "review", {"mov_1", "a"}, {"video/letter_a.webm", "video/letter_z.webm", "video/song_4.webm"}},
        {"Unit_30_1_3", free_form, "Words to remember", "",
         {"tiger", "book", "fish", "hands", "window", "moon", "umbrella", "jar"}, "goodbye", {},
         {"video/goodbye.webm", "video/word_umbrella.webm"}},
    };
}

}  // namespace

const std::vector<LessonContent>& lesson_contents() {
    static const std::vector<LessonContent> contents = make_contents();
    return contents;
}

const LessonContent& lesson_content(const std::string& movie) {
    for (const LessonContent& c : lesson_contents())
        if (c.movie == movie) return c;
    throw std::out_of_range("no lesson content for " + movie);
}

std::string word_text(const std::string& sound_name) {
    std::string text = sound_name;
    if (text.rfind("com", 0) == 0 && text.size() > 4) text = text.substr(4);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, "_1") == 0) text.resize(text.size() - 2);
    if (text == "sitdown") text = "sit down";
    if (text == "go_door") text = "go to the door";
    if (text == "point_window") text = "point to the window";
    for (char& c : text)
        if (c == '_') c = ' ';
    return text;
}

}  // namespace abc::lessons
