/*
 * Keeps the course in two fixed tables, the lessons and the spoken words, and answers lookups on
 * them. The lesson table is built once, on the first call to lessons(), and every lesson handed
 * out is a pointer or reference into it. A unit and half are first turned into a movie name, and
 * that name is the key searched for, so lesson_of goes through find_lesson. The functions on word
 * names never touch the lessons: they trim a sound name, then either form the path of its video or
 * spell it for a slide.
 */
#include "catalogue/catalogue.h"

#include <algorithm>
#include <stdexcept>

namespace abc::catalogue {

namespace {

using Words = std::vector<std::string>;

// Lessons 1 to 3 are "Unit_<u>_1_3", lessons 4 to 6 "Unit_<u>_4_6".
std::string movie_of(int unit, int half) {
    // The table's rows are named here and lesson_of searches by the same string, so the two cannot
    // drift apart, but callers of find_lesson pass this format themselves. Unit 10 with half 2
    // gives "Unit_10_4_6", and units are not padded with zeros. Only 1 picks the first suffix; any
    // other half gives "_4_6".
    return "Unit_" + std::to_string(unit) + (half == 1 ? "_1_3" : "_4_6");
}

// A letter lesson stands for itself by the picture of its first word.
Lesson letter_lesson(int unit, int half, std::string letters, Words words) {
    // Copied before the words are moved away below, since the moved-from list could no longer be
    // read. There must be at least one word: front() of an empty list is undefined.
    std::string picture = words.front();
    // The values are matched to the fields of Lesson by position, so a field added or moved there
    // must be followed here and in free_lesson. The heading stays empty.
    return {movie_of(unit, half), unit, half, LessonKind::letter, "", std::move(letters), std::move(words),
            std::move(picture)};
}

// The picture is named separately because it need not be one of the lesson's words: "review",
// "count" and "body" stand for whole lessons, and unit 7 shows "tiger" while its word is
// "tiger_1".
Lesson free_lesson(int unit, int half, std::string heading, std::string letters, Words words, std::string picture) {
    return {movie_of(unit, half), unit, half,           LessonKind::free_form, std::move(heading),
            std::move(letters),   std::move(words),     std::move(picture)};
}

// Each pair of unit and half has exactly one row. A second row for the same pair would never be
// found, because find_lesson stops at the first match. Rows stand in the order that lessons()
// promises, as nothing sorts them later.
std::vector<Lesson> make_lessons() {
    return {
        free_lesson(1, 1, "Hello, butterflies!", "", {"butterfly", "flower", "tree", "sun", "sky", "bird"}, "butterfly"),
        free_lesson(1, 2, "Let's sing!", "", {"song", "hello", "happy", "sad", "goodbye"}, "song"),
        free_lesson(2, 1, "Hello and goodbye", "", {"hello", "goodbye", "happy", "sad", "come", "play"}, "hello"),
        letter_lesson(2, 2, "a", {"apple", "ant"}),
        free_lesson(3, 1, "Things we play with", "", {"ball", "balloon", "kite", "car", "book", "apple"}, "balloon"),
        letter_lesson(3, 2, "b", {"ball", "balloon"}),
        free_lesson(4, 1, "Animals", "", {"cat", "cow", "dog", "duck", "hen", "goat"}, "cat"),
        letter_lesson(4, 2, "c", {"cap", "cat"}),
        free_lesson(5, 1, "In the classroom", "",
                    {"com-stand_up", "com_sitdown", "com_go_door", "com_point_window", "window", "door", "chair",
                     "floor", "table", "book", "pencil", "bag"},
                    "chair"),
        letter_lesson(5, 2, "d", {"duck", "dog"}),
        free_lesson(6, 1, "Around the house", "", {"door", "window", "chair", "lamp", "cot", "phone"}, "window"),
        letter_lesson(6, 2, "e", {"egg", "elephant"}),
        free_lesson(7, 1, "The tiger and the stream", "", {"tiger_1", "stream_1"}, "tiger"),
        free_lesson(7, 2, "Letters a to e", "abcde", {"apple", "ball", "cat", "duck", "egg"}, "review"),
        free_lesson(8, 1, "My classroom", "", {"chair", "book", "ant", "bag", "table", "tiger", "elephant", "pencil"},
                    "book"),
        letter_lesson(8, 2, "f", {"fan", "fish"}),
        free_lesson(9, 1, "At the park", "", {"ball", "kite", "tree", "bird", "flower", "play"}, "kite"),
        letter_lesson(9, 2, "g", {"goat", "girl"}),
        free_lesson(10, 1, "Left and right, up and down", "", {"left", "right", "sky", "ground", "bird"}, "bird"),
        letter_lesson(10, 2, "h", {"hen", "hut"}),
        free_lesson(11, 1, "Open and close", "", {"open", "close", "show_me", "door", "window", "book"}, "door"),
        letter_lesson(11, 2, "i", {"icecream", "insect"}),
        free_lesson(12, 1, "Draw and trace", "", {"draw", "pencil", "book", "moon", "sun", "ball"}, "draw"),
        letter_lesson(12, 2, "j", {"jam", "juice"}),
        free_lesson(13, 1, "My body", "", {"head", "eyes", "hands", "feet", "arm"}, "body"),
        free_lesson(13, 2, "Letters a to j", "abcdefghij",
                    {"apple", "ball", "cat", "duck", "egg", "fish", "goat", "hen", "insect", "jam"}, "review"),
        free_lesson(14, 1, "Count from one to five", "", {"one", "two", "three", "four", "five"}, "count"),
        letter_lesson(14, 2, "k", {"kite", "kettle"}),
        // Our own lesson: things at home.
        free_lesson(15, 1, "Things at home", "", {"lamp", "lock", "chair", "door", "window", "cot"}, "lamp"),
        letter_lesson(15, 2, "l", {"lamp", "lock"}),
        free_lesson(16, 1, "Come, take and draw", "", {"come", "take", "draw", "play", "book", "pencil"}, "draw"),
        letter_lesson(16, 2, "m", {"moon", "mat"}),
        free_lesson(17, 1, "Rain, rain, go away", "", {"rain", "go_away", "play", "sun"}, "rain"),
        letter_lesson(17, 2, "n", {"nest", "net"}),
        // Our own lesson: animals of the farm.
        free_lesson(18, 1, "On the farm", "", {"cow", "goat", "hen", "duck", "dog", "cat"}, "cow"),
        letter_lesson(18, 2, "o", {"ox", "owl"}),
        free_lesson(19, 1, "By the pond", "", {"crow", "pond", "tree", "plant", "goat", "insect", "apple", "fish", "dog"},
                    "pond"),
        free_lesson(19, 2, "Count and trace", "", {"one", "two", "three", "four", "five"}, "count"),
        // Our own lesson: up in the sky.
        free_lesson(20, 1, "Up in the sky", "", {"sun", "moon", "sky", "bird", "kite", "rain"}, "sky"),
        letter_lesson(20, 2, "p", {"pot", "pencil"}),
        free_lesson(21, 1, "Colours", "", {"red", "black", "white", "brown"}, "colours"),
        letter_lesson(21, 2, "qr", {"queen", "quilt", "rat", "rain"}),
        free_lesson(22, 1, "Water for the cow", "", {"cow", "tubewell", "tub", "kitten"}, "cow"),
        letter_lesson(22, 2, "s", {"sun", "ship"}),
        free_lesson(23, 1, "Words that rhyme", "", {"cot", "pot", "goat", "coat", "fish", "dish"}, "pot"),
        letter_lesson(23, 2, "t", {"tiger", "tap"}),
        // Our own lesson: words from a to h again.
        free_lesson(24, 1, "Words from a to h", "abcdefgh", {"apple", "ball", "cat", "dog", "egg", "fish", "goat", "hen"},
                    "review"),
        free_lesson(24, 2, "Letters we know", "nrst", {"nest", "rat", "sun", "tiger"}, "review"),
        free_lesson(25, 1, "The cat in the hat", "", {"cat_in_hat", "rat_on_mat", "phone"}, "cat_in_hat"),
        letter_lesson(25, 2, "u", {"umbrella", "uniform"}),
        // Our own lesson: water and plants.
        free_lesson(26, 1, "Water and plants", "", {"water", "pond", "plant", "tree", "flower", "stream"}, "plant"),
        letter_lesson(26, 2, "v", {"vase", "van"}),
        free_lesson(27, 1, "Look and do", "", {"draw", "play", "open", "close"}, "play"),
        letter_lesson(27, 2, "w", {"wall", "water"}),
        free_lesson(28, 1, "Count from one to ten", "",
                    {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"}, "count"),
        letter_lesson(28, 2, "xy", {"xerox", "x-ray", "yolk", "yoke"}),
        letter_lesson(29, 1, "z", {"zoo", "zebra"}),
        free_lesson(29, 2, "The alphabet", "abcdefghijklmnopqrstuvwxyz", {"apple", "ball", "zebra", "zoo"}, "review"),
        free_lesson(30, 1, "Words to remember", "", {"tiger", "book", "fish", "hands", "window", "moon", "umbrella", "jar"},
                    "goodbye"),
        free_lesson(30, 2, "Goodbye!", "", {"goodbye", "happy", "hello", "butterfly"}, "goodbye"),
    };
}

// The 96 words that the course says, each a sound resource of its own and a word video.
constexpr std::array<std::string_view, 96> spoken = {
    "ant",    "apple",  "arm",     "bag",      "ball",     "balloon",  "bird",   "black",  "book",   "brown",
    "can",    "cap",    "car",     "cat",      "chair",    "close",    "coat",   "come",   "cot",    "cow",
    "crow",   "dish",   "dog",     "door",     "draw",     "duck",     "egg",    "elephant", "eyes", "fan",
    "fat",    "feet",   "fish",    "floor",    "flower",   "girl",     "goat",   "ground", "hands",  "head",
    "hen",    "hut",    "icecream", "insect",  "jam",      "jar",      "juice",  "kettle", "kite",   "kitten",
    "lamp",   "left",   "lock",    "mat",      "moon",     "nest",     "net",    "open",   "owl",    "ox",
    "pencil", "phone",  "plant",   "play",     "pond",     "pot",      "queen",  "quilt",  "rain",   "rat",
    "red",    "right",  "ship",    "sky",      "sun",      "table",    "take",   "tap",    "tiger",  "tree",
    "tub",    "tubewell", "umbrella", "uniform", "van",    "vase",     "wall",   "water",  "white",  "window",
    "x-ray",  "xerox",  "yoke",    "yolk",     "zebra",    "zoo"};

}  // namespace

// The array has static storage and its views point at string literals, so the reference and the
// views may be kept.
const std::array<std::string_view, 96>& spoken_words() { return spoken; }

const std::vector<Lesson>& lessons() {
    // Built on the first call, which C++ makes thread-safe, and never changed afterwards. That is
    // why pointers and references to its lessons can be held without copying them.
    static const std::vector<Lesson> all = make_lessons();
    return all;
}

// Compares whole names, case included, in a linear scan of the table; "Unit_01_1_3" finds nothing
// because the table has "Unit_1_1_3". Callers must check for null.
const Lesson* find_lesson(std::string_view movie) {
    for (const Lesson& lesson : lessons())
        if (lesson.movie == movie) return &lesson;
    return nullptr;
}

const Lesson& lesson_of(int unit, int half) {
    if (const Lesson* lesson = find_lesson(movie_of(unit, half))) return *lesson;
    // Reached when the unit is outside the table, such as 0 or 31. Throwing lets the function
    // return a reference that is always valid.
    throw std::out_of_range("no lesson " + std::to_string(half) + " of unit " + std::to_string(unit));
}

// Unit 21 has the letters "qr" in its second half and gives "Qq Rr"; unit 29 takes its "z" from
// the first half and gives "Zz". A unit outside the table makes lesson_of throw.
std::string unit_letters(int unit) {
    std::string pairs;
    for (int half : {1, 2}) {
        const Lesson& lesson = lesson_of(unit, half);
        // Free-form lessons may carry letters too, but only to revise them: without this test unit
        // 7 would claim "abcde" as its own.
        if (lesson.kind != LessonKind::letter) continue;
        for (char c : lesson.letters) {
            if (!pairs.empty()) pairs += ' ';
            // Holds only for the lower-case letters a to z, which is how the table writes them.
            pairs += static_cast<char>(c - 'a' + 'A');
            pairs += c;
        }
    }
    return pairs;
}

std::string word_video(std::string_view name) {
    std::string word(name);
    // The length test keeps size() - 2 from wrapping round on short names and leaves a bare "_1"
    // alone. "stream_1" becomes "stream" here, before either lookup.
    if (word.size() > 2 && word.compare(word.size() - 2, 2, "_1") == 0) word.resize(word.size() - 2);
    // Tested before the spoken words, as none of these four is among them and their files lack the
    // "word_" prefix.
    for (const char* own : {"happy", "sad", "goodbye", "butterfly"})
        if (word == own) return "video/" + word + ".webm";
    // "stream" has a video but is not in the spoken table, so it is let through by name. Names
    // such as "cat_in_hat" or "com_sitdown" match nothing and give an empty path.
    if (word != "stream" && std::find(spoken.begin(), spoken.end(), word) == spoken.end()) return "";
    return "video/word_" + word + ".webm";
}

// The steps depend on their order: the prefix goes first, then the ending, then whole phrases are
// matched, and underscores turn into spaces last. "com_go_door" becomes "go_door" and then "go to
// the door".
std::string word_text(std::string_view sound_name) {
    std::string text(sound_name);
    // Drops "com" and the separator after it, whether "_" or "-", so "com-stand_up" leaves
    // "stand_up". The length test spares the word "come", which has just four letters.
    if (text.rfind("com", 0) == 0 && text.size() > 4) text = text.substr(4);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, "_1") == 0) text.resize(text.size() - 2);
    // These three commands need words that their sound names leave out or run together. They are
    // compared with underscores still in place, so replacing those earlier would stop "go_door"
    // and "point_window" from matching.
    if (text == "sitdown") text = "sit down";
    if (text == "go_door") text = "go to the door";
    if (text == "point_window") text = "point to the window";
    // Hyphens are kept, so "x-ray" reads as it is spelt.
    for (char& c : text)
        if (c == '_') c = ' ';
    return text;
}

}  // namespace abc::catalogue
