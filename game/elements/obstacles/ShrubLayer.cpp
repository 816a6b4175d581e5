/*
 * Passes hits to single shrubs and collects a group once all its members in the current area are
 * full. Each time a shrub comes to rest after a hit, spriteDidSurvive() asks ripeGroupOf() for the
 * group and calls collect() on its members. The layer also keeps the drawing order, and brings the
 * shrub flags of the tiles up to date after a conveyor move.
 */
#include "game/elements/obstacles/ShrubLayer.h"

#include <algorithm>

#include "game/board/GameController.h"
#include "game/data/level/TileData.h"
#include "game/elements/obstacles/ShrubSprite.h"

namespace game {

bool ShrubLayer::init(ElementsLayerData* data, Size size) {
    if (!OverlayLayer::init(data, size)) return false;
    sortShrubs();
    return true;
}

// Lower shrubs overlap upper ones, and left ones right ones.
void ShrubLayer::sortShrubs() {
    std::vector<ShrubSprite*> shrubs = getSprites<ShrubSprite>();
    // Negating the column reverses its order: columns 0, 1 and 2 of a row become 0, -1 and -2, so
    // column 2 is added first and column 0 last, on top.
    std::ranges::sort(shrubs, {}, [](const ShrubSprite* shrub) { return Cell{shrub->getRow(), -shrub->getCol()}; });
    for (ShrubSprite* shrub : shrubs) {
        shrub->removeFromParent(false);
        addChild(shrub);
    }
}

bool ShrubLayer::conveyElements(TilesLayerData* tiles) {
    const bool moved = OverlayLayer::conveyElements(tiles);
    const ElementsLayerData& shrubs = *elementsLayerData;
    for (int row = shrubs.getTileRowBegin(); row < shrubs.getTileRowEnd(); ++row) {
        for (int col = shrubs.getTileColBegin(); col < shrubs.getTileColEnd(); ++col) {
            // Tiles without a shrub are written too, so a cell that a shrub has been carried out
            // of loses its flag.
            if (TileData* tile = rules().getTileData(row, col)) tile->setIsShrubed(shrubs.getElementData(row, col));
        }
    }
    return moved;
}

bool ShrubLayer::clearShrub(int row, int col, float clearDelay, bool completely) {
    const ClearableSprite* shrub = hitCell(row, col, clearDelay, completely);
    if (!shrub) return false;
    // A single hit is judged by the status after it, so a shrub still busy with an earlier hit
    // also counts as hit.
    return completely || shrub->getStatus() == ElementStatus::Clearing || shrub->getStatus() == ElementStatus::Peeling;
}

void ShrubLayer::spriteDidSurvive(ClearableSprite* sprite) {
    for (ShrubSprite* shrub : ripeGroupOf(spriteCast<ShrubSprite>(sprite))) {
        ShrubData* data = shrub->getData();
        // The group leaves together, whatever delay the last hit left in each member.
        data->setClearDelay(0);
        rules().showScore(data->getElementColor(), rules().getScore(data, 1, 0), 0, shrub->getWorldCenter());
        shrub->collect();
    }
}

std::vector<ShrubSprite*> ShrubLayer::ripeGroupOf(ShrubSprite* shrub) const {
    if (!shrub || !shrub->getData()->isFull()) return {};
    std::vector<ShrubSprite*> group{shrub};
    for (ShrubSprite* other : getSprites<ShrubSprite>()) {
        const ShrubData& data = *other->getData();
        if (other == shrub || data.getShrubGroup() != shrub->getData()->getShrubGroup()) continue;
        if (!elementsLayerData->InCurArea(data.getRow(), data.getCol())) continue;
        // One member that is locked, busy or not yet full holds back the whole group. When two
        // shrubs fill up together, the first to rest gets an empty list here, and the second then
        // finds both ready.
        if (other->getIsLock() || !data.isIdle() || !data.isFull()) return {};
        group.push_back(other);
    }
    return group;
}

void ShrubLayer::spriteDidGo(ClearableSprite* sprite) { rules().uncoverShrub(sprite->getRow(), sprite->getCol()); }

}  // namespace game
