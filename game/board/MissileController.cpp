/*
 * Picks the pieces that missiles fly to by trying the kinds of target from the highest priority
 * down until enough are found. For each priority a fresh MissileSearch lists the candidates, and
 * the picks among them are random. That search calls back into this controller for pieces under
 * covers, where the cells of each cover form a group and a group yields at most one piece. The
 * controller keeps no state of its own between calls.
 */
#include "game/board/MissileController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/MissileSearch.h"
#include "game/config/LevelCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/level/TargetItemData.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/ClearableSprite.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {

namespace {

MissileSearchPriority firstPriority(const GameData& run) {
    const LevelCfg* level = run.getLevelCfg();
    const int rate = level ? level->getSearchCandyEffectRate() : 0;
    // A draw below the level's rate lets the search begin with candies that carry an effect.
    // Otherwise that kind is left out altogether, as the search only moves down from FreesWool.
    // Without a level the rate is 0 and no draw is below it.
    return VLRandom::randomIntBetween(1, 100) < rate ? MissileSearchPriority::CandyWithEffect
                                                     : MissileSearchPriority::FreesWool;
}

/// Whether freeing the cell of this piece would bring that target nearer.
bool servesWhenUncovered(TargetCollectType target, const ElementData& piece, Cell cell) {
    const auto [row, col] = cell;
    switch (target) {
        // Taking the cotton off is itself the goal, so it does not matter which piece lies
        // beneath.
        case TargetCollectType::Cotton: return true;
        case TargetCollectType::Jelly: return isJellyCandy(piece);
        case TargetCollectType::Jam: return !rules().isJamed(row, col) && rules().canBeJamed(row, col);
        case TargetCollectType::IceStick: return rules().hasIceStick(row, col);
        case TargetCollectType::Cherry: return holdsCherry(piece);
        case TargetCollectType::Nut: return piece.is<NutData>();
        case TargetCollectType::Balloon: return piece.is<BalloonData>();
        case TargetCollectType::Butter: return rules().hasButter(row, col) || piece.is<MatchaBottleData>();
        case TargetCollectType::Umbrella: return piece.is<UmbrellaData>();
        case TargetCollectType::ToyBox: return piece.is<ToyBoxData>();
        case TargetCollectType::Bottle: return piece.is<BottleData>();
        default: return false;
    }
}

void addOtherCovers(MissileController& missiles, MissileController::CoverGroups& groups) {
    for (const LouversData* louvre : coversOnPage<LouversData>()) {
        if (!louvre->isIdle()) continue;
        // All cells of a louvre share one group, so a large louvre yields no more candidates than
        // a small one.
        TilePosList& group = groups.emplace_back();
        for (const Cell cell : louvre->getCoverdTiles()) appendTilePos(group, cell.row, cell.col);
    }
    const auto addIfExposed = [&](const ElementData* cover) {
        // A cover that lies under another cover is passed over.
        if (cover->isIdle() && !cover->getIsCovered()) {
            missiles.addSingleTargetPos(groups, cover->getRow(), cover->getCol());
        }
    };
    std::ranges::for_each(coversOnPage<CloudData>(), addIfExposed);
    for (const ShrubData* shrub : coversOnPage<ShrubData>()) {
        if (!shrub->isFull()) addIfExposed(shrub);
    }
}

}  // namespace

MissileController* MissileController::sharedInstance() { return &singleton<MissileController>(); }

MissileController::Targets MissileController::searchTargetForMissile(int count, ClearableSprite* source) {
    Targets targets;
    const GameData* run = rules().getCurrentGameData();
    if (!source || !run) return targets;

    const auto isComplete = [&] { return std::ssize(targets) >= count; };
    // Lower priorities only fill what is still open: if 3 targets are asked for and the top kind
    // gives 2, the third comes from the next kind that has a usable piece. When all kinds run out,
    // fewer than count are returned.
    for (int priority = static_cast<int>(firstPriority(*run)); priority > 0 && !isComplete(); --priority) {
        Targets candidates = searchTargetForMissileEachPriority(static_cast<MissileSearchPriority>(priority), source);
        while (!candidates.empty() && !isComplete()) {
            // The draw is over list entries, not over different pieces, so a piece listed twice
            // among four entries has two chances in four.
            const auto picked = candidates.begin() + rng::between(0, static_cast<int>(candidates.size()) - 1);
            const bool isInSourcesMatch =
                source->getClearableElementData()->isSameClearGroupID((*picked)->getClearableElementData());
            if (!isInSourcesMatch && std::ranges::count(targets, *picked) == 0) targets.push_back(*picked);
            // Rejected picks are removed too, or the loop might not end. The erase comes last
            // because it invalidates the iterator.
            candidates.erase(picked);
        }
    }
    return targets;
}

MissileController::Targets MissileController::searchTargetForMissileEachPriority(MissileSearchPriority priority,
                                                                                 ClearableSprite* source) {
    CandyLayer* board = rules().getPlayingCandyLayer();
    if (!board || !source) return {};
    return MissileSearch(*board, source->getElementData()->getCanSpreadJam()).candidatesFor(priority);
}

void MissileController::searchTargetForCovered(Targets& candidates, const TargetItemData* target) {
    CandyLayer* board = rules().getPlayingCandyLayer();
    if (!board) return;

    CoverGroups groups;
    for (const CottonData* cotton : coversOnPage<CottonData>()) {
        if (cotton->isIdle()) groups.push_back(cotton->getAllCottons());
    }
    // For a cotton target the other covers are left out, since servesWhenUncovered would accept
    // whatever lies under them.
    if (!target || target->getTargetCollectType() != TargetCollectType::Cotton) addOtherCovers(*this, groups);

    for (const TilePosList& group : groups) {
        for (const TilePos* position : group) {
            const Cell cell = position->getCell();
            auto* piece = board->getSprite<ClearableSprite>(cell);
            if (!piece || !board->getElementsLayerData()->InCurArea(cell.row, cell.col)) continue;
            // Without a target, the first piece in the window is good enough. With one, the walk
            // goes on through the group until a piece serves it.
            if (target && !servesWhenUncovered(target->getTargetCollectType(), *piece->getElementData(), cell))
                continue;
            candidates.emplace_back(piece);
            // One piece stands for the whole cover, so the rest of the group is skipped.
            break;
        }
    }
}

void MissileController::addSingleTargetPos(CoverGroups& groups, int row, int col) {
    const auto hasCell = [&](const TilePosList& group) { return containsTilePos(group, row, col); };
    // A cell that a cotton or louvre group already holds gets no second group, so stacked covers
    // do not raise its chance.
    if (std::ranges::none_of(groups, hasCell)) appendTilePos(groups.emplace_back(), row, col);
}

}  // namespace game
