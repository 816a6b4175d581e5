/*
 * Supplies the pieces that the level dialogs draw alike: difficulty colours and picture names,
 * target icons with counts, a centred row and the silver that would be lost. Callers read the
 * difficulty once with difficultyOf and pass it to the rest. The nodes come back without a parent,
 * and the icons from makeTargets are meant to go into makeSpacedRow, which places and shrinks them
 * together.
 */
#include "game/dialogs/level/LevelLooks.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "game/config/LevelCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/player/LevelData.h"
#include "game/ui/Layout.h"

namespace game {

LevelDifficulty difficultyOf(LevelData* level) {
    const LevelCfg* cfg = level ? level->getLevelCfg() : nullptr;
    return cfg ? cfg->getLevelDifficulty() : LevelDifficulty::Normal;
}

LevelDifficulty difficultyOf(const GameData& run) { return difficultyOf(run.getLevelData()); }

std::string gradedPicture(const char* stem, LevelDifficulty difficulty, const char* suffix) {
    return format("%s%d%s", stem, static_cast<int>(difficulty), suffix);
}

Color countColor(LevelDifficulty difficulty) {
    if (difficulty == LevelDifficulty::Normal) return {163, 75, 3};
    return difficulty == LevelDifficulty::Hard ? Color(108, 6, 179) : Color(161, 3, 89);
}

Node* makeGradeLabel(LevelDifficulty difficulty, const LanguageFitNumber& size) {
    if (difficulty == LevelDifficulty::Normal) return nullptr;
    return localizedLabel(difficulty == LevelDifficulty::Hard ? "BeginLevelAlert-hard" : "BeginLevelAlert-veryhard",
                          {.size = size, .effect = titleEffect(difficulty), .fitWidth = px(820)});
}

std::vector<Node*> makeTargets(const std::map<TargetCollectType, int>& targets, LevelDifficulty difficulty,
                               const TargetLook& look) {
    std::vector<Node*> icons;
    // Icons come out in the map's key order, so the same targets keep the same order in each
    // dialog.
    for (const auto& [kind, count] : targets) {
        Sprite* icon = frameSprite(format("Target/target_%d.png", static_cast<int>(kind)));
        icon->setScale(look.scale);
        // The count hangs by its bottom left corner in both layouts, so only its start moves: with
        // the default look, 83 units before the right edge, or 15 after the left one when
        // mirrored. As a child of the icon it scales along with it.
        const float x = byDirection(icon->getWidth() - px(look.countInset), px(look.mirroredCountX));
        icon->addChild(numberLabel(count, {.size = px(86), .outline = {{countColor(difficulty), px(look.outline)}}}))
            ->place(Anchor::BottomLeft, {x, px(look.countY)});
        icons.push_back(icon);
    }
    return icons;
}

Node* makeSpacedRow(const std::vector<Node*>& items, float pitch, float room) {
    auto* row = make<Node>();
    row->setCascadeOpacity(true);
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) row->addChildAt(items[i], {offsetInRow(i, count, pitch), 0});
    // The scale never exceeds 1. With a pitch of 350 and room for 1400, four items fit exactly,
    // while five need 1750 and shrink to 0.8. An empty row keeps a scale of 1.
    row->setScale(room / std::max(room, count * pitch));
    return row;
}

Sprite* makeLostSilver(const std::string& frame, const std::string& crossFrame, float crossInset, int amount,
                       const TextLook& look) {
    Sprite* silver = frameSprite(frame);
    silver->addChildAt(numberLabel(amount, look), centeredIn(silver, px(40)));
    silver->addChild(frameSprite(crossFrame))
        ->place(Anchor::BottomLeft, {byDirection(silver->getWidth() - px(crossInset), px(-45)), px(5)});
    return silver;
}

}  // namespace game
