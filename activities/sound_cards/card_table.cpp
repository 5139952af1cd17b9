// The rows of the card tables, in the course's own order: movie, then arming frame. The objects
// of each arming frame are listed in arming order as their sound names with their kind; an
// instance name is given only where the course fixes it (the buttons proper of the exclusive
// forms, `t_2`, the buttons of the picture restart boards), and the card layout names the rest.
#include "activities/sound_cards/card_table.h"

#include "platform/behaviour.h"

namespace abc::sound_cards {

namespace {

using enum CardLayout;
using enum CardPlay;

// An entry for a button proper. The kind matters under exclusive_form, where a button gets
// exclusive play and shows the written word if its word sits on two objects; under the other plays
// it changes neither the play nor what is shown. An empty name leaves the choice to the plan: on a
// word board b("cot") becomes "btn_cot", on a letter card b("big_g") becomes "big_g". A given name
// also identifies the object, so the two "t_2" entries of one row make one object with two
// handlers.
CardObjectEntry b(std::string sound, std::string name = "") { return {std::move(sound), ObjectKind::button, std::move(name), ""}; }
// An entry for a clip. Under exclusive_form a clip plays overlapping and is the picture of a word
// that sits on two objects. In Symbol1copy2_29 of Unit_4_4_6 the button "cap" shows the written
// word from frame 42, and c("cap") becomes "cap_picture" at frame 57. A click on the button stops
// all sounds before its own starts, while a click on the clip lays its sound over whatever is
// still heard.
CardObjectEntry c(std::string sound, std::string name = "") { return {std::move(sound), ObjectKind::clip, std::move(name), ""}; }
// An entry for a video player that is itself a clickable object. It takes no name, so the plan
// names it from its sound and its place in the row: in Symbol1copy3_46 of Unit_6_4_6, v("egg")
// comes before c("egg") and therefore becomes "egg_picture", and the clip becomes "egg_word".
// Swapping the two would make the player the written word. The player also has to be counted in
// the row's number of videos, which is given separately and not worked out from the entries.
CardObjectEntry v(std::string sound) { return {std::move(sound), ObjectKind::video, "", ""}; }
// A button of a picture restart board and the picture clip that its click restarts.
CardObjectEntry restart(std::string sound, std::string button, std::string picture) {
    // The non-empty picture name is what makes the mechanism attach a restart handler besides the
    // sound click. For restart("play", "btn_play", "play_01") a click on "btn_play" sends the
    // child clip "play_01" to frame 2 and then plays the sound "play". The first argument is a
    // sound, the other two are instance names, and all three are plain strings, so a mix-up still
    // compiles. If the card has no child of the picture's name, the click plays its sound and
    // restarts nothing.
    return {std::move(sound), ObjectKind::button, std::move(button), std::move(picture)};
}

// The order of the entries carries meaning: it is the order in which handlers are armed and,
// outside exclusive_form, it decides which of a word's two objects is the picture. In Symbol1_47
// of Unit_5_4_6 the list duck, dog, big_d, small_d, duck, dog gives "duck_picture", "dog_picture",
// "big_d", "small_d", "duck_word" and "dog_word", so the two objects of a word need not stand side
// by side. A third unnamed entry of the same word would again be called "duck_word" and so add a
// handler to that object, not a new object.
ArmingFrame at(int frame, std::vector<CardObjectEntry> objects) { return {frame, std::move(objects)}; }

// Stop is a frame number or one of the constants stop_at_arming and never_stops. A frame number
// must not lie before the row's last arming frame, since the timeline would halt there and the
// later objects would stay unarmed. Silence lists the frames that stop all sounds, and one of them
// may fall between two arming frames: in Symbol1copy2_29 of Unit_4_4_6 the buttons are armed at 42
// and the silence is at 50, so a sound started by a click on frame 45 is cut five frames later.
CardClass row(std::string movie, std::string class_name, CardLayout layout, std::vector<ArmingFrame> arming, int stop,
              std::vector<int> silence, int videos, CardPlay play) {
    // The braces fill CardClass by position, so this list has to follow the order of its fields; a
    // field added or moved there must be added or moved here too. Stop and videos are both int,
    // and exchanging them would compile without a word while giving the card a wrong stop frame
    // and a wrong number of players. The strings and vectors were taken by value and are moved on,
    // so they must not be read after this line.
    return {std::move(movie), std::move(class_name), layout, std::move(arming), stop, std::move(silence), videos, play};
}

// A one-button card: one button proper playing one sound.
CardClass button_card(std::string movie, std::string class_name, int frame, int stop, std::string sound, CardPlay play) {
    // The entry has no instance name, and the one_button layout makes the plan call the object
    // "btn_" plus its sound: "btn_lamp" for lamp_16, armed at frame 45. This holds for letters
    // too, because the plan looks at the layout before it asks whether the sound is a letter. The
    // card asa_4_21 with "big_a" thus has an object "btn_big_a" that shows picture and word, not a
    // letter shape. With a single arming frame, stop_at_arming can only mean that frame.
    return row(std::move(movie), std::move(class_name), one_button, {at(frame, {b(std::move(sound))})}, stop, {}, 0,
               play);
}

// Makes the rows afresh on each call, at new addresses, so it is meant to be reached through
// card_table() alone. A class name is not unique in the course: "a_a_1_14" stands in Unit_4_4_6,
// Unit_5_4_6 and Unit_22_4_6 with different frames and letters. The pair of movie and class name
// is the key of a row, and a new row needs a pair that is not yet taken. Frames within a row go
// upwards, because the plan takes an object's first listed frame as the one from which it is
// placed.
std::vector<CardClass> make_table() {
    // The play of a row is turned into handlers by the plan. The doubled row a_a_1_14 of
    // Unit_22_4_6 lists big_s, small_s, sun, sun at frame 92 and comes to four objects but eight
    // handlers: the four in order, then the same four again. A click on "sun_picture" therefore
    // runs two handlers and requests the sound "sun" twice. The entries themselves must not be
    // written twice for this: a second pair of "sun" entries would count as further objects of the
    // word and be named accordingly.
    return {
        // [SECTION] Picture cards and one-button cards (35)
        button_card("Unit_2_4_6", "ant_2_36", 1, never_stops, "ant", exclusive),
        button_card("Unit_2_4_6", "ant_2aa333_53", 1, never_stops, "a_ant", exclusive),
        button_card("Unit_2_4_6", "anttt_34", 1, never_stops, "ant", exclusive),
        button_card("Unit_2_4_6", "apple_25", 1, never_stops, "apple", exclusive),
        button_card("Unit_2_4_6", "asa_3_13", 1, never_stops, "apple", exclusive),
        button_card("Unit_2_4_6", "asa_3aa333_49", 1, never_stops, "a_apple", exclusive),
        button_card("Unit_2_4_6", "asa_4_21", 1, never_stops, "big_a", exclusive),
        button_card("Unit_2_4_6", "asa_4aa333_43", 1, never_stops, "big_a", exclusive),
        button_card("Unit_2_4_6", "asa_4aaa_30", 1, never_stops, "big_a", exclusive),
        button_card("Unit_2_4_6", "cant_64", 1, never_stops, "ant", exclusive),
        button_card("Unit_2_4_6", "capt_66", 1, never_stops, "arm", exclusive),
        button_card("Unit_2_4_6", "cattt_01t_68", 1, never_stops, "apple", exclusive),
        button_card("Unit_2_4_6", "s_a_23", 1, never_stops, "small_a", exclusive),
        button_card("Unit_2_4_6", "s_aa_32", 1, never_stops, "small_a", exclusive),
        button_card("Unit_2_4_6", "s_aaaa333_45", 1, never_stops, "small_a", exclusive),
        row("Unit_2_4_6", "aa_3_38", picture_card, {at(97, {c("apple"), c("ant")})}, stop_at_arming, {48}, 1, overlapping),
        button_card("Unit_3_4_6", "bALON_31", 1, never_stops, "balloon", exclusive),
        button_card("Unit_3_4_6", "bALON_57", 1, never_stops, "balloon", toggle),
        button_card("Unit_3_4_6", "bALll_54", 1, never_stops, "ball", exclusive),
        button_card("Unit_3_4_6", "kbol2_25", 1, never_stops, "small_b", exclusive),
        button_card("Unit_3_4_6", "kkbol1_23", 1, never_stops, "big_b", exclusive),
        row("Unit_3_4_6", "a_a_1_12", picture_card, {at(57, {c("ball")})}, stop_at_arming, {49}, 1, overlapping),
        row("Unit_3_4_6", "aa_3_48", picture_card, {at(62, {c("ball"), c("balloon")})}, stop_at_arming, {15, 55}, 2, overlapping),
        row("Unit_3_4_6", "aa_2_29", picture_card, {at(82, {c("balloon")})}, stop_at_arming, {49}, 1, overlapping),
        button_card("Unit_8_1_3", "Symbol5_26", 1, never_stops, "chair", overlapping),
        button_card("Unit_8_1_3", "Symbol6_28", 1, never_stops, "book", overlapping),
        button_card("Unit_8_1_3", "ant_2_14", 1, never_stops, "ant", overlapping),
        button_card("Unit_8_1_3", "cat_01_16", 1, never_stops, "bag", overlapping),
        button_card("Unit_8_1_3", "d_12s_18", 1, never_stops, "table", overlapping),
        button_card("Unit_8_1_3", "jug_20", 1, never_stops, "tiger", overlapping),
        button_card("Unit_8_1_3", "orange_22", 1, never_stops, "elephant", overlapping),
        button_card("Unit_8_1_3", "pp_24", 1, never_stops, "pencil", overlapping),
        button_card("Unit_15_4_6", "lamp_16", 45, stop_at_arming, "lamp", overlapping),
        button_card("Unit_20_4_6", "pencil_19", 41, stop_at_arming, "pencil", overlapping),
        button_card("Unit_21_4_6", "quilt_36", 31, stop_at_arming, "quilt", toggle),

        // [SECTION] Cards of the letter lessons of units 4 to 12 (24)
        row("Unit_4_4_6", "Symbol1copy2_29", letter_word,
            {at(42, {b("big_c", "big_c_2"), b("small_c", "small_c_2"), b("cap", "cap")}), at(57, {c("cap")})}, 57, {50},
            1, exclusive_form),
        row("Unit_4_4_6", "Symbol3copy_45", letter_review,
            {at(68, {b("cap", "cap_2"), b("cat", "cat_2"), b("big_c", "big_c_2"), b("small_c", "small_c_2"), c("cat"),
                     c("cap")})},
            stop_at_arming, {22}, 1, exclusive_form),
        // Frame 95 arms the buttons and then stops all sounds in the same action, so no click
        // can come between the arming and the silence.
        row("Unit_4_4_6", "a_a_1_14", letter_word,
            {at(95, {b("big_c", "big_c"), b("small_c", "small_c"), b("cat", "cat")}), at(101, {c("cat")})}, 101, {95},
            1, exclusive_form),
        row("Unit_5_4_6", "Symbol1_47", letter_review,
            {at(44, {c("duck"), c("dog"), c("big_d"), c("small_d"), c("duck"), c("dog")})}, stop_at_arming, {11}, 1,
            overlapping),
        row("Unit_5_4_6", "a_a_1_14", letter_word,
            {at(57, {b("big_d", "big_d"), b("small_d", "small_d"), b("dog", "dog"), c("dog")})}, stop_at_arming, {41}, 1,
            exclusive_form),
        row("Unit_5_4_6", "Symbol4_30", letter_word,
            {at(77, {c("duck"), b("big_d", "big_d"), b("small_d", "small_d"), b("duck", "duck")})}, stop_at_arming, {59},
            1, exclusive_form),
        row("Unit_6_4_6", "Symbol1copy_13", letter_word, {at(60, {b("big_e"), b("small_e"), c("egg"), c("egg")})},
            stop_at_arming, {44}, 1, overlapping),
        // The card's one video player is its first "egg" object: a click on the player's picture
        // is a click on the object, while clicks on its control bar stay with the player.
        row("Unit_6_4_6", "Symbol1copy3_46", letter_review,
            {at(72, {v("egg"), c("egg"), c("elephant"), c("elephant"), c("big_e"), c("small_e")})}, stop_at_arming,
            {33}, 1, overlapping),
        row("Unit_6_4_6", "Symbol1copy2_29", letter_word,
            {at(75, {c("big_e"), c("small_e"), c("elephant"), c("elephant")})}, stop_at_arming, {56}, 1, overlapping),
        row("Unit_8_4_6", "Symbol3copy2_30", letter_word,
            {at(35, {b("big_f", "big_f"), b("small_f", "small_f"), b("fan", "fan"), c("fan")})}, stop_at_arming, {25}, 1,
            exclusive_form),
        row("Unit_8_4_6", "Symbol4copy_46", letter_review,
            {at(45, {b("big_f", "big_f"), b("small_f", "small_f"), b("fish", "fish"), b("fan", "fan"), c("fish"),
                     c("fan")})},
            stop_at_arming, {19}, 1, exclusive_form),
        row("Unit_8_4_6", "Symbol4_14", letter_word,
            {at(54, {b("big_f", "big_f"), b("small_f", "small_f"), b("fish", "fish"), c("fish")})}, stop_at_arming, {44},
            1, exclusive_form),
        row("Unit_9_4_6", "Symbol3copy6_46", letter_review,
            {at(50, {c("girl"), c("girl"), b("goat"), b("goat"), b("big_g"), b("small_g")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_9_4_6", "Symbol3copy4_13", letter_word, {at(65, {c("big_g"), c("small_g"), b("goat"), b("goat")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_9_4_6", "Symbol3copy5_30", letter_word, {at(65, {c("big_g"), c("small_g"), c("girl"), c("girl")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_10_4_6", "Symbol1_41", letter_review,
            {at(41, {c("hen"), c("hen"), c("hut"), c("hut"), c("big_h"), c("small_h")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_10_4_6", "Symbol3_11", letter_word, {at(52, {c("big_h"), c("small_h"), b("hen"), b("hen")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_10_4_6", "Symbol6_27", letter_word, {at(67, {c("big_h"), c("small_h"), b("hut"), b("hut")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_11_4_6", "Symbol3copy7_46", letter_review,
            {at(52, {c("icecream"), c("icecream"), c("insect"), c("big_i"), c("small_i"), c("insect")})},
            stop_at_arming, {}, 2, overlapping),
        row("Unit_11_4_6", "Symbol3copy5_31", letter_word,
            {at(61, {c("big_i"), c("small_i"), c("icecream"), c("icecream")})}, stop_at_arming, {}, 1, overlapping),
        row("Unit_11_4_6", "Symbol3copy_15", letter_word, {at(61, {c("big_i"), c("small_i"), c("insect"), c("insect")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_12_4_6", "Symbol1copy5_46", letter_review,
            {at(55, {c("juice"), c("juice"), c("jam"), c("jam"), c("big_j"), c("small_j")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_12_4_6", "Symbol1_14", letter_word, {at(62, {c("big_j"), c("small_j"), c("jam"), c("jam")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_12_4_6", "Symbol3copy2_31", letter_word, {at(76, {c("big_j"), c("small_j"), c("juice"), c("juice")})},
            stop_at_arming, {}, 1, overlapping),

        // [SECTION] Cards of the letter lessons of units 14 to 21 (24)
        row("Unit_14_4_6", "Symbol1copy_55", letter_review,
            {at(54, {c("kite"), c("kite"), c("kettle"), c("big_k"), c("small_k"), c("kettle")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_14_4_6", "Symbol3_13", letter_word, {at(55, {c("big_k"), c("small_k"), b("kite"), c("kite")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_14_4_6", "Symbol2_30", letter_word, {at(63, {c("big_k"), c("small_k"), c("kettle"), c("kettle")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_15_4_6", "Symbol4copy_46", letter_review,
            {at(59, {c("lamp"), c("lamp"), c("lock"), c("lock"), c("big_l"), c("small_l")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_15_4_6", "Symbol3copy3_15", letter_word, {at(68, {c("lamp"), c("small_l"), c("big_l")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_15_4_6", "Symbol4_30", letter_word, {at(92, {c("big_l"), c("small_l"), c("lock"), c("lock")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_16_4_6", "Symbol4copy_50", letter_review,
            {at(50, {c("moon"), c("moon"), b("mat"), c("mat"), c("big_m"), c("small_m")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_16_4_6", "Symbol1copy12_33", letter_word, {at(65, {c("big_m"), c("small_m"), c("mat"), c("mat")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_16_4_6", "Symbol1copy11_15", letter_word, {at(70, {c("big_m"), c("small_m"), c("moon"), c("moon")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_17_4_6", "Symbol7_48", letter_review,
            {at(50, {c("nest"), c("nest"), b("net"), b("net"), c("big_n"), c("small_n")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_17_4_6", "nn_32", letter_word, {at(56, {c("big_n"), c("small_n"), c("nest"), c("nest")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_17_4_6", "Symbol8_15", letter_word, {at(75, {c("big_n"), c("small_n"), c("net"), c("net")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_18_4_6", "Symbol2copy4_32", letter_word, {at(48, {c("big_o"), c("small_o"), c("owl"), c("owl")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_18_4_6", "Symbol1copy3_49", letter_review,
            {at(55, {c("ox"), c("ox"), c("owl"), c("owl"), c("big_o"), c("small_o")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_18_4_6", "Symbol2copy3_15", letter_word, {at(82, {c("big_o"), c("small_o"), c("ox"), c("ox")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_20_4_6", "Symbol3_47", letter_review,
            {at(56, {c("pencil"), c("pencil"), c("pot"), c("pot"), c("big_p"), c("small_p")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_20_4_6", "Symbol4_13", letter_word, {at(70, {c("big_p"), c("small_p"), c("pencil")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_20_4_6", "Symbol1copy_30", letter_word, {at(76, {c("big_p"), c("small_p"), c("pot"), c("pot")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_21_4_6", "aa_2_108", letter_review,
            {at(40, {c("queen"), c("queen"), c("quilt"), c("big_q"), c("small_q"), c("quilt")})}, stop_at_arming, {}, 0,
            overlapping),
        row("Unit_21_4_6", "aa_2_94", letter_review,
            {at(53, {c("rat"), c("rat"), c("rain"), c("rain"), c("big_r"), c("small_r")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_21_4_6", "Symbol1copy8_34", letter_word, {at(61, {c("big_q"), c("small_q"), c("quilt")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_21_4_6", "Symbol4copy2_71", letter_word, {at(65, {c("big_q"), c("small_q"), c("queen"), c("queen")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_21_4_6", "Symbol6_16", letter_word, {at(125, {c("big_r"), c("small_r"), b("rat"), b("rat")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_21_4_6", "Symbol1copy5_53", letter_word, {at(134, {c("big_r"), c("small_r"), c("rain"), c("rain")})},
            stop_at_arming, {}, 1, overlapping),

        // [SECTION] Cards of the letter lessons of units 22 to 29 (24)
        row("Unit_22_4_6", "aa_2_47", letter_review,
            {at(59, {c("sun"), c("sun"), c("ship"), c("ship"), c("big_s"), c("small_s")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_22_4_6", "a_a_1_14", letter_word, {at(92, {c("big_s"), c("small_s"), b("sun"), c("sun")})},
            stop_at_arming, {}, 1, doubled),
        row("Unit_22_4_6", "Symbol1_30", letter_word, {at(121, {c("big_s"), c("small_s"), c("ship"), c("ship")})},
            stop_at_arming, {}, 1, doubled),
        row("Unit_23_4_6", "aa_2_47", letter_review,
            {at(45, {c("tap"), c("tap"), c("tiger"), c("tiger"), c("big_t"), c("small_t")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_23_4_6", "a_a_1_12", letter_word, {at(63, {c("big_t"), b("small_t"), c("tap"), c("tap")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_23_4_6", "Symbol1_30", letter_word, {at(66, {c("big_t"), c("small_t"), c("tiger"), c("tiger")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_25_4_6", "aa_2_45", letter_review,
            {at(49, {c("umbrella"), c("umbrella"), c("uniform"), c("uniform"), c("big_u"), c("small_u")})},
            stop_at_arming, {}, 2, overlapping),
        row("Unit_25_4_6", "Symbol1_29", letter_word,
            {at(55, {c("big_u"), c("small_u"), c("uniform"), c("uniform")})}, stop_at_arming, {}, 1, overlapping),
        row("Unit_25_4_6", "a_a_1_12", letter_word,
            {at(79, {c("big_u"), c("small_u"), c("umbrella"), c("umbrella")})}, stop_at_arming, {}, 1, overlapping),
        row("Unit_26_4_6", "aa_2_41", letter_review,
            {at(59, {c("van"), c("van"), c("vase"), c("vase"), b("big_v"), b("small_v")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_26_4_6", "a_a_1_12", letter_word, {at(70, {b("big_v"), b("small_v"), c("van"), c("van")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_26_4_6", "Symbol1_26", letter_word, {at(86, {b("big_v"), b("small_v"), c("vase"), c("vase")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_27_4_6", "aa_2_49", letter_review,
            {at(41, {c("wall"), c("wall"), b("big_w"), b("small_w"), b("water"), b("water")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_27_4_6", "Symbol1_32", letter_word, {at(87, {c("big_w"), c("small_w"), c("wall"), c("wall")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_27_4_6", "a_a_1_12", letter_word, {at(97, {c("big_w"), c("small_w"), c("water"), c("water")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_28_4_6", "aa_2_80", letter_review,
            {at(48, {b("x-ray"), c("x-ray"), c("xerox"), c("xerox"), c("big_x"), c("small_x")})}, stop_at_arming, {}, 3,
            overlapping),
        row("Unit_28_4_6", "a_a_1_15", letter_word, {at(59, {b("x-ray"), b("x-ray"), b("big_x"), b("small_x")})}, 60,
            {}, 1, overlapping),
        row("Unit_28_4_6", "Symbol1_45", letter_word, {at(92, {c("big_x"), c("small_x"), c("xerox"), c("xerox")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_28_4_6", "aa_2_92", letter_review,
            {at(93, {c("yolk"), c("yolk"), c("big_y"), c("small_y"), c("yoke"), c("yoke")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_28_4_6", "a_a_1_30", letter_word, {at(125, {c("big_y"), c("small_y"), c("yoke"), b("yoke")})},
            stop_at_arming, {}, 1, overlapping),
        row("Unit_28_4_6", "Symbol1copy2_63", letter_word,
            {at(139, {c("big_y"), c("small_y"), c("yolk"), c("yolk")})}, stop_at_arming, {}, 1, overlapping),
        // `t_2` is one placed instance from frame 36 on. Frame 36 gives it a handler of the empty
        // sound name, which requests "snd/.mp3", a file the course does not ship, so clicks on
        // frames 36 to 50 are silent; frame 51 adds "big_z" behind it, so from then on a click runs
        // the silent request first and then "big_z".
        row("Unit_29_1_3", "aa_2_12", letter_word,
            {at(36, {b("", "t_2")}), at(51, {b("zebra"), b("zebra"), b("big_z", "t_2"), b("small_z")})}, 51, {}, 1,
            overlapping),
        row("Unit_29_1_3", "aa_3_43", letter_review,
            {at(45, {b("zebra"), b("zoo"), b("zoo"), b("zebra"), b("big_z"), b("small_z")})}, stop_at_arming, {}, 2,
            overlapping),
        row("Unit_29_1_3", "a_a_1_27", letter_word, {at(61, {c("zoo"), b("zoo"), b("big_z"), b("small_z")})},
            stop_at_arming, {}, 1, overlapping),

        // [SECTION] Word boards (18)
        row("Unit_3_4_6", "mmmm_92", word_board, {at(29, {b("a_apple"), b("a_arm"), b("b_balloon")})}, stop_at_arming,
            {}, 0, overlapping),
        row("Unit_4_4_6", "all_obj_4_76", word_board, {at(10, {c("car"), c("cap"), c("can"), c("cat")})},
            stop_at_arming, {}, 0, overlapping),
        row("Unit_5_1_3", "con_loader_2_19", word_board,
            {at(38, {b("com-stand_up"), b("com_sitdown"), b("com_go_door"), b("com_point_window")})}, stop_at_arming,
            {}, 0, exclusive),
        row("Unit_5_1_3", "all_ob_1", word_board,
            {at(85, {b("window"), b("door"), b("chair"), b("floor"), b("table"), b("book"), b("pencil"), b("bag")})},
            stop_at_arming, {}, 0, overlapping),
        row("Unit_7_1_3", "all_ob_11", word_board, {at(30, {b("tiger_1"), b("stream_1")})}, stop_at_arming, {}, 0,
            overlapping),
        row("Unit_10_1_3", "all_ob_1", word_board,
            {at(13, {b("left")}), at(22, {b("sky")}), at(33, {b("ground")}), at(35, {b("right"), b("bird")})},
            stop_at_arming, {}, 0, overlapping),
        row("Unit_11_1_3", "Symbol4_1", word_board, {at(1, {b("open"), b("close"), b("show_me")})}, never_stops, {}, 0,
            overlapping),
        row("Unit_13_1_3", "all_ob_1", word_board, {at(29, {b("hands"), b("feet"), b("eyes"), b("head")})},
            stop_at_arming, {}, 0, overlapping),
        row("Unit_16_1_3", "all_ob_1", word_board, {at(21, {b("come"), b("take"), b("draw")})}, stop_at_arming, {}, 0,
            overlapping),
        row("Unit_17_1_3", "all_ob_1", word_board,
            {at(29, {restart("rain", "btn_rain", "rain"), restart("go_away", "btn_go_away", "go_away"),
                     restart("play", "btn_play", "play_01")})},
            stop_at_arming, {}, 0, overlapping),
        row("Unit_19_1_3", "all_ob_1", word_board, {at(29, {b("crow"), b("pond"), b("tree"), b("plant")})},
            stop_at_arming, {}, 0, overlapping),
        row("Unit_19_1_3", "all_obcopy_14", word_board,
            {at(40, {b("goat"), b("insect"), b("plant"), b("apple"), b("tree"), b("pond"), b("fish"), b("dog"),
                     b("crow")})},
            stop_at_arming, {}, 0, overlapping),
        row("Unit_21_1_3", "all_ob_1", word_board, {at(30, {b("black"), b("white"), b("brown"), b("red")})},
            stop_at_arming, {}, 0, overlapping),
        row("Unit_22_1_3", "all_ob_1", word_board, {at(29, {b("cow"), b("tubewell"), b("tub"), b("kitten")})},
            stop_at_arming, {}, 0, overlapping),
        row("Unit_23_1_3", "Symbol1copy3_50", word_board,
            {at(1, {b("cot"), b("fish"), b("goat"), b("coat"), b("pot"), b("dish")})}, never_stops, {}, 0, overlapping),
        row("Unit_23_1_3", "all_ob_1", word_board, {at(29, {b("coat"), b("pot"), b("cot"), b("dish")})},
            stop_at_arming, {}, 0, overlapping),
        row("Unit_25_1_3", "all_obcopy2_1", word_board, {at(26, {b("phone"), b("cat_in_hat"), b("rat_on_mat")})}, 27,
            {}, 0, overlapping),
        row("Unit_30_1_3", "all_ob_13", word_board,
            {at(60, {restart("tiger", "t_1", "ti_1"), restart("book", "button_1", "b_1"),
                     restart("fish", "button_2", "f_1"), restart("hands", "button_3", "h_1"),
                     restart("window", "button_4", "w_1"), restart("moon", "button_5", "m_1"),
                     restart("umbrella", "button_6", "u_1"), restart("jar", "button_7", "j_1")})},
            stop_at_arming, {}, 0, overlapping),
    };
}

}  // namespace

// Callers share this one table by reference, and the address of a row is its identity: card_plan()
// files each plan under the row's address and the plan points back to the row. Pass rows on by
// reference or pointer. A loop that copies each row into a local variable and asks for its plan
// would file the plan under the copy's address, and the next copy at that same address would be
// given the plan of the row before it.
const std::vector<CardClass>& card_table() {
    // Made on the first call and kept until the program ends, so code that runs before main in
    // another source file can already ask for it. The language makes the first call build the
    // table exactly once, even if two threads arrive together. Being const, the vector cannot grow
    // or be sorted later, and that keeps the row addresses valid for the plans that hold them.
    static const std::vector<CardClass> table = make_table();
    // The return type must stay a reference. Returned by value, each call would hand out new rows
    // at new addresses, plans would be made again for each copy, and their pointers to the row
    // would dangle once the copy was gone.
    return table;
}

// Both strings are needed to tell cards apart: "all_ob_1" is a board of four arming frames in
// Unit_10_1_3, a board with one in Unit_13_1_3 and a picture restart board in Unit_17_1_3. Keep
// the result as a pointer and do not copy the row out of it, since the plan of a card is looked up
// by the row's address.
const CardClass* find_card(const std::string& movie, const std::string& class_name) {
    // Going through card_table() makes the table on demand, so a lookup may be its first use and
    // needs no set-up call before it. A search in a fresh make_table() would instead leave the
    // caller with a pointer into a temporary that dies at the end of this statement.
    return find_row(card_table(), movie, class_name);
}

}  // namespace abc::sound_cards
