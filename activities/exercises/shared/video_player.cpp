#include "activities/exercises/shared/video_player.h"

namespace abc::exercises {

std::string video_file(const std::string& name) { return "video/" + name + ".webm"; }

Symbol video_player(const std::string& id, const VideoSpec& video) {
    Symbol player;
    player.id = id;
    player.kind = SymbolKind::Video;
    player.video = video;
    return player;
}

}  // namespace abc::exercises
