/*
 * Builds the video player symbols that exercise clips place, and picks out of a finished symbol
 * list the players that start by themselves.
 */
#include "activities/exercises/shared/video_player.h"

#include "catalogue/catalogue.h"

namespace abc::exercises {

std::string video_file(const std::string& name) { return "video/" + name + ".webm"; }

Symbol video_player(const std::string& id, const VideoSpec& video) {
    Symbol player;
    player.id = id;
    player.kind = SymbolKind::Video;
    player.video = video;
    return player;
}

std::optional<Symbol> word_video_player(const std::string& id, const std::string& word, double width) {
    const std::string file = catalogue::word_video(word);
    if (file.empty()) return std::nullopt;
    // The height keeps a 4:3 picture: a width of 320 gives a height of 240.
    return video_player(id, {.file = file,
                             .skin = VideoSkin::PlayOverPicture,
                             .autoplay = true,
                             .width = width,
                             .height = width * 0.75});
}

std::vector<std::string> self_starting_players(const std::vector<Symbol>& symbols) {
    std::vector<std::string> ids;
    // Looks only at the symbols in the list itself, without following their placements, so the
    // list must already hold every player.
    for (const Symbol& s : symbols)
        if (s.kind == SymbolKind::Video && s.video.autoplay) ids.push_back(s.id);
    return ids;
}

}  // namespace abc::exercises
