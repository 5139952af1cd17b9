#include "video.h"

namespace abc {

namespace {
constexpr double bar_height = 64;  // large enough for small hands
}

Box video_player_box(const VideoSpec& spec) {
    double bar = spec.skin == VideoSkin::PlayOverPicture || spec.skin == VideoSkin::PlayOnPicture ? 0 : bar_height;
    return {0, 0, spec.width, spec.height + bar};
}

}  // namespace abc
