#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/config/LevelDifficulty.h"
#include "game/config/TargetCollectType.h"
#include "game/ui/Labels.h"
#include "game/ui/SpriteUtil.h"

// What the dialogs round a level show alike, in the colours of its difficulty.

namespace game {

class GameData;
class LevelData;

/// Normal for anything without a configuration.
LevelDifficulty difficultyOf(LevelData* level);
LevelDifficulty difficultyOf(const GameData& run);

/// "PlayOnAlert/title_" gives "PlayOnAlert/title_2.png" for a hard level.
std::string gradedPicture(const char* stem, LevelDifficulty difficulty, const char* suffix = ".png");
/// The outline of a count.
Color countColor(LevelDifficulty difficulty);
/// "Hard level" or "Very hard level"; null for a normal one.
Node* makeGradeLabel(LevelDifficulty difficulty, const LanguageFitNumber& size);

/// How a dialog draws its targets, in layout units.
struct TargetLook {
    float scale = 1;
    float outline = 5;
    /// Where the count starts: so far before the picture's right edge, or after its left one in a mirrored layout.
    float countInset = 83;
    float mirroredCountX = 15;
    float countY = 0;
};

std::vector<Node*> makeTargets(const std::map<TargetCollectType, int>& targets, LevelDifficulty difficulty,
                               const TargetLook& look);
/// Items from left to right about the origin. A row whose pitches take more than its room shrinks.
Node* makeSpacedRow(const std::vector<Node*>& items, float pitch, float room);

/// Silver with its amount and a cross beside it, which starts `crossInset` layout units before its right edge.
Sprite* makeLostSilver(const std::string& frame, const std::string& crossFrame, float crossInset, int amount,
                       const TextLook& look);

}  // namespace game
