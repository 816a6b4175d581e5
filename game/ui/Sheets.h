#pragma once

#include "game/Prelude.h"
#include "vantrel2d/ui/VLSpriteFrameLoader.h"

namespace game {

/// A sprite sheet as a loader wants it.
struct Sheet {
    const char* name;
    VLTextureFormat format = VLTextureFormat::Webp;

    void loadInto(VLSpriteFrameLoader& loader) const { loader.load(name, format); }
};

// The sheets that several screens share.
inline constexpr Sheet kAlertBaseSheet{"AlertBase/AlertBase"};
inline constexpr Sheet kTopInfoSheet{"MainMenuLayer/TopInfoNode"};
inline constexpr Sheet kPropMenuItemSheet{"AlertLayer/LevelBegin/PropMenuItem"};
inline constexpr Sheet kTargetSheet{"Target/Target", VLTextureFormat::PvrZ};

}  // namespace game
