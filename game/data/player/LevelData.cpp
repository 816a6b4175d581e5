/*
 * Moves one level's result between its fields and a plain dictionary, and looks up the level's
 * configuration when it is first asked for.
 */
#include "game/data/player/LevelData.h"

#include "game/config/DataConfig.h"
#include "game/config/LevelCfg.h"
#include "game/data/player/StoredFields.h"

namespace game {

// A null configuration gives level 1.
LevelData::LevelData(LevelCfg* levelCfg) : levelCfg(levelCfg), levelID(levelCfg ? levelCfg->getLevelID() : 1) {}

LevelCfg* LevelData::getLevelCfg() {
    // A lookup that finds nothing is tried again on the next call.
    if (!levelCfg) levelCfg = DataConfig::shareInstance()->getLevelCfg(levelID);
    return levelCfg;
}

void LevelData::initWithDictionary(VLDictionary* dictionary) {
    if (!dictionary) return;
    levelID = dictionary->tryToGetIntValue("l");
    levelStars = dictionary->tryToGetIntValue("s");
    highScore = dictionary->tryToGetIntValue("h");
}

VLDictionary* LevelData::encodeWithDictionary() {
    auto* coder = make<VLCoder>();
    encodeWithCoder(coder);
    return coder->getEncodeDic();
}

void LevelData::store(StoredFields& fields) {
    // These keys must stay the same as those in initWithDictionary, which reads the dictionaries
    // back without this method.
    fields.value("l", levelID);
    fields.value("s", levelStars);
    fields.value("h", highScore);
}

}  // namespace game
