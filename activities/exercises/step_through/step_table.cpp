/*
 * Builds the table of step-through clips on first use and hands out read-only access to it. Small
 * helpers turn counts and letter ranges into frame lists, labels and buttons that line up by
 * position, and make_rows gathers the finished rows. A click that jumps and plays comes to rest
 * only on a frame listed in stop_frames, so a row's labels, stop frames and frame count have to
 * change together.
 */
#include "activities/exercises/step_through/step_table.h"

#include "activities/exercises/shared/video_player.h"
#include "platform/behaviour.h"

namespace abc::exercises {

namespace {

using Kind = StepKind;

// Order matters: entry k names the k-th number button, and scin_3_30 uses the same words as step
// labels. The fifteen entries are the upper limit for first_numbers and counting_buttons.
const std::vector<std::string> number_words = {"one",    "two",      "three",   "four",     "five",
                                               "six",    "seven",    "eight",   "nine",     "ten",
                                               "eleven", "twelve",   "thirteen", "fourteen", "fifteen"};

std::vector<std::string> first_numbers(int n) { return {number_words.begin(), number_words.begin() + n}; }

// Both ends are included: 2 and 6 give 2, 3, 4, 5, 6. A first above last gives an empty list.
std::vector<int> frames_from_to(int first, int last) {
    std::vector<int> frames;
    for (int f = first; f <= last; ++f) frames.push_back(f);
    return frames;
}

// Number button k jumps to its step label; the last one may carry a second jump or a child clip.
std::vector<StepButton> counting_buttons(const std::vector<std::string>& labels, std::string then_label = "",
                                         std::string then_child = "") {
    std::vector<StepButton> buttons;
    for (std::size_t k = 0; k < labels.size(); ++k)
        buttons.push_back({.name = number_words[k], .armed_on = 1, .label = labels[k]});
    // Needs at least one label. A reset button is added by the caller afterwards, which keeps
    // these extras on the last number button.
    buttons.back().then_label = std::move(then_label);
    buttons.back().then_child = std::move(then_child);
    return buttons;
}

// Labels take consecutive frames: 'b' to 'o' from frame 2 puts "b" on 2 and "o" on 15. A repeated
// label would keep only its last frame.
std::map<std::string, int> labels_from(const std::vector<std::string>& labels, int first_frame) {
    std::map<std::string, int> frames;
    for (std::size_t k = 0; k < labels.size(); ++k) frames[labels[k]] = first_frame + static_cast<int>(k);
    return frames;
}

std::vector<std::string> letter_labels(char first, char last) {
    std::vector<std::string> labels;
    for (char c = first; c <= last; ++c) labels.emplace_back(1, c);
    return labels;
}

std::vector<std::string> s_labels(int n) {
    std::vector<std::string> labels;
    for (int k = 1; k <= n; ++k) labels.push_back("s" + std::to_string(k));
    return labels;
}

// Clicking "five" hides it and there is no next number to show, so the clip waits on frame 7 for
// the reset button.
StepThroughRow loader_1_1() {
    StepThroughRow row{.movie = "Unit_14_1_3",
                       .class_name = "loader_1_1",
                       .kind = Kind::Counting,
                       .frame_count = 7,
                       .stop_frames = frames_from_to(1, 7),
                       .buttons = counting_buttons(s_labels(5)),
                       .numbers = first_numbers(5),
                       .armed_numbers = 5,
                       .reset = "button_13",
                       // "s1" to "s5" stand on frames 3 to 7: frame 2, where a reset clicked on frame 1 lets
                       // the clip rest, shows what frame 1 shows, so that `one` still counts the first apple
                       // there.
                       .labels = labels_from(s_labels(5), 3),
                       .counted = "apple"};
    // The name must equal reset: step relies on the match to bring back "one", and the layout to
    // draw the button as "Again".
    row.buttons.push_back({.name = "button_13", .armed_on = 1, .frame = 1});
    return row;
}

// The first letter shows from the start and each of the 14 steps adds one, which makes the 15
// letters of counted. Stop frames end at 15, so the jump to "ox_1" on 16 plays on without a halt.
// "fifteen" has no button entry and is placed by the layout only to stay hidden.
StepThroughRow symbol1copy10_3() {
    // Fourteen armed steps over the letters; frames 16 to 72 show the ox of "o", after which
    // the clip wraps to frame 1, which starts the counting over.
    StepThroughRow row{.movie = "Unit_19_4_6",
                       .class_name = "Symbol1copy10_3",
                       .kind = Kind::Counting,
                       .frame_count = 72,
                       .stop_frames = frames_from_to(1, 15),
                       .buttons = counting_buttons(letter_labels('b', 'o'), "ox_1"),
                       .numbers = first_numbers(15),
                       .armed_numbers = 14,
                       .labels = labels_from(letter_labels('b', 'o'), 2),
                       .counted = "abcdefghijklmno"};
    row.labels["ox_1"] = 16;  // ours: after the steps, so the last step ends on the ox
    return row;
}

// "s1" to "s10" stand on frames 2 to 11, so the tenth click reaches the last frame; it then also
// sends "mov_net" to its frame 2 to play.
StepThroughRow mmmm_11() {
    return {.movie = "Unit_28_1_3",
            .class_name = "mmmm_11",
            .kind = Kind::Counting,
            .frame_count = 11,
            .stop_frames = frames_from_to(1, 11),
            .buttons = counting_buttons(s_labels(10), "", "mov_net"),
            .numbers = first_numbers(10),
            .armed_numbers = 10,
            .labels = labels_from(s_labels(10), 2),
            .counted = "fish"};
}

// Button k is armed on frame k and its label stands on frame k + 1: "button_3" jumps to "three" on
// frame 4. These number words are labels, not button names; numbers stays empty, so step hides and
// shows nothing here.
StepThroughRow scin_3_30() {
    StepThroughRow row{.movie = "Unit_8_1_3",
                       .class_name = "scin_3_30",
                       .kind = Kind::FrameArmed,
                       .frame_count = 116,
                       .stop_frames = frames_from_to(1, 7),
                       .labels = labels_from(first_numbers(6), 2),
                       // The classroom, one thing per step; from "seven" on the video of "book".
                       .faces = {"chair", "ant", "bag", "table", "tiger", "elephant", "pencil"},
                       .video_label = "seven",
                       .video = video_file("word_book")};
    // Without this stop the clip would wrap to frame 1 after the video stretch.
    row.stop_frames.push_back(116);
    const std::vector<std::string> labels = first_numbers(7);
    for (int k = 1; k <= 7; ++k)
        row.buttons.push_back(
            {.name = "button_" + std::to_string(k), .armed_on = k, .label = labels[static_cast<std::size_t>(k - 1)]});
    row.labels["seven"] = 8;  // ours: the next frame, from which the video plays on to 116
    return row;
}

// A next-frame clip: one button, armed on frame 1, that moves it on from a letter to its word.
StepThroughRow next_frame(StepThroughRow row) {
    // These three fields are overwritten whatever the caller set. Frame 2 needs no stop action,
    // because a button with neither label nor frame moves the clip by goto_and_stop; a further
    // click on frame 2, the last, does nothing.
    row.kind = Kind::NextFrame;
    row.frame_count = 2;
    row.stop_frames = {1};
    return row;
}

std::vector<StepThroughRow> make_rows() {
    std::vector<StepThroughRow> rows = {loader_1_1(), symbol1copy10_3(), mmmm_11()};
    // "a_1" and "a_2" jump and play, and rest because frames 2 and 3 are stop frames. "a_3" has no
    // target, so it advances from 3 to 4 and stops there.
    rows.push_back({.movie = "Unit_2_4_6",
                    .class_name = "act_1_62",
                    .kind = Kind::FrameArmed,
                    .frame_count = 4,
                    .stop_frames = frames_from_to(1, 4),
                    .buttons = {{.name = "a_1", .armed_on = 1, .frame = 2},
                                {.name = "a_2", .armed_on = 2, .frame = 3},
                                {.name = "a_3", .armed_on = 3}},
                    .faces = {"A", "a", "apple", "ant"}});
    rows.push_back(scin_3_30());
    // Frame 1 shows for one tick, before the button is armed.
    rows.push_back({.movie = "Unit_4_4_6",
                    .class_name = "cc_71",
                    .kind = Kind::NextFrame,
                    .frame_count = 6,
                    .stop_frames = frames_from_to(2, 6),
                    .buttons = {{.name = "button_1", .armed_on = 2}},
                    .faces = {"Cc", "C", "c", "cap", "cat", "Cc"}});
    // The two-frame clips go through next_frame; cc_71 above is written out because it has six
    // frames and arms its button on frame 2.
    rows.push_back(next_frame({.movie = "Unit_7_4_6",
                               .class_name = "btn_1_67",
                               .buttons = {{.name = "button_26", .armed_on = 1}},
                               .faces = {"Aa", "apple"}}));
    rows.push_back(next_frame({.movie = "Unit_7_4_6",
                               .class_name = "b_01_49",
                               .buttons = {{.name = "button_27", .armed_on = 1}},
                               .faces = {"Bb", "ball"}}));
    rows.push_back(next_frame({.movie = "Unit_7_4_6",
                               .class_name = "c_58",
                               .buttons = {{.name = "button_28", .armed_on = 1}},
                               .faces = {"Cc", "cat"}}));
    rows.push_back(next_frame({.movie = "Unit_7_4_6",
                               .class_name = "d_61",
                               .buttons = {{.name = "button_29", .armed_on = 1}},
                               .faces = {"Dd", "duck"}}));
    rows.push_back(next_frame({.movie = "Unit_7_4_6",
                               .class_name = "e_64",
                               .buttons = {{.name = "button_30", .armed_on = 1}},
                               .faces = {"Ee", "egg"}}));
    return rows;
}

}  // namespace

const std::vector<StepThroughRow>& step_through_rows() {
    // Built once and never changed afterwards, so references to rows and their buttons stay valid
    // while the behaviours use them.
    static const std::vector<StepThroughRow> rows = make_rows();
    return rows;
}

// Both names are needed: "Unit_7_4_6" alone has five rows.
const StepThroughRow* find_step_through(const std::string& movie, const std::string& class_name) {
    return find_row(step_through_rows(), movie, class_name);
}

}  // namespace abc::exercises
