// The firing of a special: bombs' blasts, and missiles from take-off to landing.

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/action/Actions.h"
#include "game/app/SoundManager.h"
#include "game/board/CandyLayer.h"
#include "game/board/ClearPattern.h"
#include "game/board/GameController.h"
#include "game/board/MissileController.h"
#include "game/config/CellShapes.h"
#include "game/data/level/elements/CandyData.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/EffectSprite.h"
#include "game/elements/GameAnimation.h"

namespace game {

namespace {

constexpr float kSecondsBetweenMissiles = 0.1f;

// The cells that share an edge with the area, each listed once, without the centre. Around a 3 by
// 3 area that makes 12, since the corners of the 5 by 5 square touch it only diagonally.
std::vector<Cell> ringAround(const std::vector<Cell>& area, Cell centre) {
    std::vector<Cell> ring;
    for (const Cell inner : area) {
        for (const Direction direction : {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
            const Cell cell = stepFrom(inner, direction);
            if (cell != centre && !containsCell(area, cell) && !containsCell(ring, cell)) ring.push_back(cell);
        }
    }
    return ring;
}

/// When the blast reaches a cell. Two bombs take more than a second to go off.
float blastDelay(Cell cell, Cell centre, BoomLevel level) {
    // An ordinary blast spreads in a circle: a direct neighbour is hit after 0.17 seconds, a
    // diagonal one after about 0.2, and a cell two columns away after 0.24. The double one goes by
    // square rings instead, at 1.19, 1.21 and 1.27 seconds.
    const int rows = std::abs(cell.row - centre.row);
    const int cols = std::abs(cell.col - centre.col);
    if (level != BoomLevel::Double)
        return std::hypot(static_cast<float>(rows), static_cast<float>(cols)) * 0.07f + 0.1f;
    const int reach = std::max(rows, cols);
    return reach < 2 ? 1.19f : reach == 2 ? 1.21f : 1.27f;
}

void pushAway(CandyLayer& board, Cell cell, Cell centre, float delay) {
    auto* piece = board.getSprite<MoveableSprite>(cell);
    if (!piece || !isFree(piece)) return;
    // Rows count downwards while y points up, hence the swapped order in the second term.
    const Vec2 away{static_cast<float>(cell.col - centre.col), static_cast<float>(centre.row - cell.row)};
    // Dividing by the squared distance makes the nudge weaker further out: two cells away the
    // strength is a 24th of a tile, and the offset of 2 times that is a 12th. The cell must differ
    // from the centre, or this divides by zero; ringAround sees to that.
    const float strength = ConstantRes::getTileSize() / 6 / (away.x * away.x + away.y * away.y);
    board.pushAndBack(cell.row, cell.col, away * strength, delay);
}

}  // namespace

void CandyLayer::checkCandyEffect(EffectSprite* sprite) {
    auto* special = sprite ? sprite->getData() : nullptr;
    if (!special || special->getElementStatus() != ElementStatus::Clearing) return;
    fireEffect(sprite, special->getEffectType(), special->getClearByElementData());
}

// Stripes, bombs and missiles start from the source's cell and name the source as the cause, so
// the jam it carries can spread although spreadJam is false. Only a missile uses missileGroup.
void CandyLayer::fireEffect(ClearableSprite* source, EffectType type, ClearableElementData* missileGroup) {
    ClearableElementData* data = source->getClearableElementData();
    const auto [row, col] = data->getCell();
    switch (type) {
        case EffectType::RowStripe: return clearRowElements(row, col, 0, data, true, false);
        case EffectType::ColumnStripe: return clearColElements(row, col, 0, data, true, false);
        case EffectType::Bomb: return clearNxNElements(row, col, BoomLevel::Bomb, data, true, false);
        case EffectType::Missile:
            // The neighbours are hit before the targets are searched, so the search follows the
            // take-off clear.
            clearMissileAroundElements(row, col, data, 1);
            return clearMissile(source, missileGroup);
        case EffectType::SameColor: return clearSameElements(source);
        case EffectType::None: return;
    }
}

void CandyLayer::clearNxNElements(int row, int col, BoomLevel level, ClearableElementData* clearBy, bool includeSource,
                                  bool spreadJam) {
    const Cell centre{row, col};
    const ClearPattern pattern(*this, centre, clearBy, includeSource, spreadJam);
    if (!pattern.inArea(centre)) return;
    if (includeSource) pattern.hitSource(ClearCause::Bomb, 0);

    const std::vector<Cell> area = blastArea(centre, level);
    // The nudge of a double bomb waits until just after its last ring, at 1.27 seconds.
    const float pushDelay = level == BoomLevel::Double ? 1.28f : 0.2f;
    // The ring lies outside the area, so no cell is both nudged and blasted by the same call.
    for (const Cell cell : ringAround(area, centre)) pushAway(*this, cell, centre, pushDelay);
    for (const Cell cell : area) pattern.hitBlastedCell(cell, ClearCause::Bomb, blastDelay(cell, centre, level));
}

void CandyLayer::clearMissileAroundElements(int row, int col, ClearableElementData* clearBy, int level) {
    // The order matters: level 1 takes only the first four entries, which must stay the direct
    // neighbours, with the diagonals after them.
    constexpr std::array<Cell, 8> kAround{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};
    const ClearPattern pattern(*this, {row, col}, clearBy, true, false);
    if (!pattern.inArea({row, col})) return;

    const float delay = level == 1 ? 0.33f : 0.3f;
    for (const auto [down, right] : std::span(kAround).first(level >= 2 ? 8 : 4)) {
        // Only the left and right neighbours count as cleared along a row; the diagonals, like
        // those above and below, count as a column.
        pattern.hitBlastedCell({row + down, col + right}, down == 0 ? ClearCause::Row : ClearCause::Column, delay);
    }
    SoundManager::playEffect(SoundEffect::ClearBalloon);
    rules().playSpineAnimation(level == 1 ? GameAnimation::MissileLaunch : GameAnimation::Bomb,
                               getTileWorldPos({row, col}));
}

void CandyLayer::clearMissile(ClearableSprite* missile, ClearableElementData* clearBy) {
    if (!missile) return;
    const int count = rules().isDoubleButterfly() ? 2 : 1;
    int launched = 0;
    for (ClearableSprite* target : MissileController::sharedInstance()->searchTargetForMissile(count, missile)) {
        ClearableElementData* data = target->getClearableElementData();
        const auto [row, col] = data->getCell();
        // The returned time delays the hit on the target. Launches are 0.1 seconds apart, so with
        // two missiles the second starts at 0.1; a target that is then spared still uses up its
        // turn.
        const float time =
            rules().missileCleared(missile, row, col, EffectType::None, launched++ * kSecondsBetweenMissiles);
        // A hidden piece is not hit itself; the clear goes to the other layers of its cell.
        if (data->isHidden()) {
            rules().triggerClear(row, col, time, ClearCause::Missile, row, col);
        } else if (!data->isSameClearGroupID(clearBy)) {
            stampHit(target, {ClearCause::Missile, time, missile->getClearableElementData()});
            // The target takes over the combo of the clear that set off the missile, or the
            // current one if there is none. Hit, combo and score are all settled before clear()
            // starts.
            data->setComboWhenClear(clearBy ? clearBy->getComboWhenClear() : rules().getCombo());
            scorePiece(target, time);
            target->clear();
            runAction(after(time, [] { SoundManager::playEffect(SoundEffect::Match1); }));
        }
    }
}

// Only bombs and stripes do anything here; a missile that carries something else ends without a
// further clear. Both clears centre on the target cell, not on the missile's own, and
// includeSource is false. A null missile leaves the clear without a cause.
void CandyLayer::doEffectWhenMissileReached(Cell target, EffectType carried, EffectSprite* missile, bool spreadJam) {
    ClearableElementData* clearBy = missile ? missile->getClearableElementData() : nullptr;
    if (carried == EffectType::Bomb) {
        SoundManager::playEffect(SoundEffect::ClearBomb);
        rules().playSpineAnimation(GameAnimation::Bomb, getTileWorldPos(target), missile);
        rules().shakeTheTiles(2, 0.25f);
        clearNxNElements(target.row, target.col, BoomLevel::Bomb, clearBy, false, spreadJam);
    } else if (carried == EffectType::RowStripe || carried == EffectType::ColumnStripe) {
        SoundManager::playEffect(SoundEffect::ClearRow);
        rules().shakeTheTiles(1, 0);
        // Both sweeps take the same arguments, so one call serves either direction.
        const auto sweep =
            carried == EffectType::RowStripe ? &CandyLayer::clearRowElements : &CandyLayer::clearColElements;
        (this->*sweep)(target.row, target.col, 0, clearBy, false, spreadJam);
    }
}

}  // namespace game
