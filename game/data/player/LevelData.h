#pragma once

#include "game/data/player/StoredRecord.h"

namespace vantrel2d {
class VLDictionary;
}

namespace game {

class LevelCfg;

/// The player's best result in one level.
class LevelData : public StoredRecord {
public:
    explicit LevelData(int levelID = 1) : levelID(levelID) {}
    explicit LevelData(LevelCfg* levelCfg);

    /// Null for a level without configuration.
    LevelCfg* getLevelCfg();
    int getLevelID() const { return levelID; }
    void setLevelID(int id) { levelID = id; }
    /// 0 until the level has been won.
    int getLevelStars() const { return levelStars; }
    void setLevelStars(int stars) { levelStars = stars; }
    int getHighScore() const { return highScore; }
    void setHighScore(int score) { highScore = score; }

    /// The level files hold plain dictionaries, in which an absent key is 0.
    void initWithDictionary(VLDictionary* dictionary);
    VLDictionary* encodeWithDictionary();

private:
    void store(StoredFields& fields) override;

    RefPtr<LevelCfg> levelCfg;
    int levelID = 1;
    int levelStars = 0;
    int highScore = 0;
};

}  // namespace game
