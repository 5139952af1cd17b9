// Sound resources: every recorded sound that the course plays is one MP3 file "snd/<name>.mp3"
// of the application folder, named after its sound name. Names are used exactly as listed here:
// "x-ray" and "com-stand_up" keep their hyphens, "icecream" and "tubewell" are one word, and
// "tiger_1" is a recording apart from "tiger".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace abc::sound_cards {

enum class SoundForm { capital_letter, small_letter, word, letter_and_word, phrase, command, suffixed_word, empty };

struct SoundName {
    std::string_view name;
    SoundForm form;
};

// The 163 names that the course requests, one of them empty ("snd/.mp3", which names no file).
const std::vector<SoundName>& sound_names();
// The form of a name of the list; none for a name the course never requests.
const SoundName* find_sound(std::string_view name);

// The sound resource's path relative to the application folder: "snd/hen.mp3".
std::string sound_path(std::string_view name);

// What a card object shows for a sound: its written form ("ice cream", "Sit down.", "a, ant"),
// and the word whose picture belongs to it ("ant" for "a_ant", "tiger" for "tiger_1").
std::string written_form(std::string_view name);
std::string picture_word(std::string_view name);

}  // namespace abc::sound_cards
