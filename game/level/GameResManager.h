#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"

namespace vantrel2d {
class VLSpriteFrameLoader;
}

namespace game {

class LevelCfg;

/// Holds the sheets, pictures and effect files of the level scene.
class GameResManager {
public:
    GameResManager();
    ~GameResManager();
    static GameResManager* sharedInstance();

    /// What every level needs.
    void loadBasicResource();
    /// What only some levels need.
    void loadSpecificResource(const LevelCfg* cfg);
    /// Once the level is won, has what the end of the win may show read meanwhile, so that it does not wait for it.
    void prepareEnding(bool fillsPiggyBank);
    void unloadAllResource(const LevelCfg* cfg);

private:
    RefPtr<VLSpriteFrameLoader> loader;
};

}  // namespace game
