#pragma once

#include "engine/core/Geometry.h"
#include "game/config/Cfg.h"

namespace game {

/// The place of a level on a paged level map.
class LevelPointCfg : public Ref {
public:
    explicit LevelPointCfg(VLDictionary* record = nullptr);

    /// In design units, the pages stacked upward from page 1.
    Vec2 getPosition() const;
    int getPage() const { return page; }

private:
    Vec2 pixels;
    int page = 0;
};

}  // namespace game
