/*
 * Decides what two swapped pieces do together and carries out the combinations of stripes, bombs
 * and missiles. checkSpecialExchange turns away pieces that are not free or are wrapped, then
 * fire() ranks the two by effect type and picks one routine. Stripe and bomb pairs go through
 * merge, which spends both specials and clears only `a`; an area clear with `a` as its source
 * follows. Missiles clear both pieces and fly to targets chosen by MissileController. Effect types
 * have to be read before the specials are neutralised, since that sets them to None.
 */
#include "game/board/SpecialPair.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "game/app/SoundManager.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/MissileController.h"
#include "game/config/DataConfig.h"
#include "game/config/ScoreCfg.h"
#include "game/elements/CandySprite.h"
#include "game/elements/EffectSprite.h"
#include "game/elements/obstacles/BalloonSprite.h"

namespace game {

namespace {

/// How long the merged specials wind up before they go off.
constexpr float kStripeAndBombWindUp = 0.4f;
// Delays both the hit on `a` and the big blast's picture, shake and sound, so that they fall
// together.
constexpr float kBombsWindUp = 1.13f;
constexpr float kMissileSpacing = 0.1f;

// A piece that is not an EffectSprite counts as None, which lets fire() rank candies and balloons
// against specials without a null check.
EffectType effectOf(MoveableSprite* piece) {
    const auto* special = spriteCast<EffectSprite>(piece);
    return special ? special->getEffectType() : EffectType::None;
}

}  // namespace

bool CandyLayer::checkSpecialExchange(MoveableSprite* a, MoveableSprite* b) {
    if (!isFree(a) || !isFree(b) || a->getElementData()->isWrapped() || b->getElementData()->isWrapped()) return false;
    return SpecialPair(*this, a, b).fire();
}

SpecialPair::SpecialPair(CandyLayer& layer, MoveableSprite* moved, MoveableSprite* other)
    : board(layer), a(moved), b(other), scores(*DataConfig::shareInstance()->getScoreCfg()) {}

bool SpecialPair::fire() {
    // The kinds of special are numbered by their strength, and the stronger of the two decides.
    const auto [lead, partner] = effectOf(a) >= effectOf(b) ? std::pair(a, b) : std::pair(b, a);
    // Null when neither piece is a special. Both effects are then None, and the function returns
    // false before the pointer is used.
    auto* special = spriteCast<EffectSprite>(lead);
    const EffectType stronger = effectOf(lead);
    const EffectType weaker = effectOf(partner);

    if (weaker == EffectType::SameColor) {
        fireSameColors();
    } else if (stronger == EffectType::SameColor) {
        // The partner of a same-colour special need not be a special itself, so its element type
        // decides here and not its effect.
        switch (partner->getElementData()->getElementType()) {
            case ElementType::Effect: fireSameColorWith(special, spriteCast<EffectSprite>(partner)); break;
            case ElementType::Candy: fireSameColorWith(special, spriteCast<CandySprite>(partner)); break;
            case ElementType::Balloon: fireSameColorWith(special, spriteCast<BalloonSprite>(partner)); break;
            default: return false;
        }
    } else if (weaker == EffectType::None) {
        // From here on both pieces have to be specials: a stripe swapped with a plain candy is no
        // pair.
        return false;
    } else if (stronger == EffectType::Missile) {
        // The weaker kind becomes the cargo, whichever piece was moved: a missile and a bomb give
        // a missile that carries Bomb.
        fireMissile(special, weaker);
    } else if (weaker == EffectType::Bomb) {
        fireBombs();
    } else if (stronger == EffectType::Bomb) {
        fireStripeAndBomb(weaker == EffectType::RowStripe);
    } else {
        fireStripes();
    }
    return true;
}

void SpecialPair::begin() {
    rules().addCombo();
    board.doActionAfterSwapImmediately();
    shareJam();
}

// One jammed cell is enough: with jam under `a` only, both pieces may spread it.
void SpecialPair::shareJam() {
    if (!rules().isJamed(a->getRow(), a->getCol()) && !rules().isJamed(b->getRow(), b->getCol())) return;
    a->getElementData()->setCanSpreadJam(true);
    b->getElementData()->setCanSpreadJam(true);
}

void SpecialPair::neutralise(MoveableSprite* special) {
    spriteCast<EffectSprite>(special)->getData()->setEffectType(EffectType::None);
}

void SpecialPair::spend(MoveableSprite* special) {
    neutralise(special);
    special->setVisible(false);
}

// Both effects are taken away before `a` is cleared; otherwise its own stripe or bomb would go off
// on top of the combined pattern.
void SpecialPair::merge(const Hit& hit, int points) {
    begin();
    spend(a);
    spend(b);
    a->getClearableElementData()->setClearByGroupID(ClearableElementData::kNoGroup);
    stampHit(a, hit);
    scoreAt(a, points);
    a->clear();
}

// Row and column go at the same moment, and the directions of the stripes do not matter: two row
// stripes still make a cross.
void SpecialPair::fireStripes() {
    merge({ClearCause::Row}, scores.getRowColRowColScore());
    board.clearRowElements(a->getRow(), a->getCol(), 0.0f, a->getClearableElementData(), true, false);
    board.clearColElements(a->getRow(), a->getCol(), 0.0f, a->getClearableElementData(), true, false);
    SoundManager::playEffect(SoundEffect::ClearRow);
    rules().playSpineAnimation(GameAnimation::CrossExplode, board.getTileWorldPos(a->getCell()));
    rules().shakeTheTiles(2, 0.0f);
}

void SpecialPair::fireStripeAndBomb(bool isRowStripe) {
    merge({ClearCause::Bomb, kStripeAndBombWindUp}, scores.getRowColBombScore());
    SoundManager::playEffect(SoundEffect::SpecialSwap);
    rules().playSpineAnimation(isRowStripe ? GameAnimation::BombMix4 : GameAnimation::BombMix3, a->getWorldCenter());
    board.clear3RowColElements(a->getRow(), a->getCol(), kStripeAndBombWindUp, a->getClearableElementData(), true,
                               false);
}

void SpecialPair::fireBombs() {
    merge({ClearCause::Bomb, kBombsWindUp}, scores.getBombBombScore());
    const Vec2 center = a->getWorldCenter();
    SoundManager::playEffect(SoundEffect::BombReady);
    rules().playSpineAnimation(GameAnimation::BombMix2, center);
    board.clearNxNElements(a->getRow(), a->getCol(), BoomLevel::Double, a->getClearableElementData(), true, false);
    // The callback keeps only a copy of the centre. This object is a temporary of
    // checkSpecialExchange and is gone when the wind-up of 1.13 seconds ends.
    board.runAction(after(kBombsWindUp, [center] {
        rules().playSpineAnimation(GameAnimation::BigBomb, center);
        rules().shakeTheTiles(3, 0.25f);
        SoundManager::playEffect(SoundEffect::SuperBomb);
    }));
}

void SpecialPair::fireMissile(EffectSprite* missile, EffectType partner) {
    begin();
    for (MoveableSprite* special : {a, b}) {
        neutralise(special);
        stampHit(special, {ClearCause::Missile});
        special->clear();
    }
    const bool isFlock = partner == EffectType::Missile;
    const int withCargo = partner == EffectType::Bomb ? scores.getMissileBombScore() : scores.getMissileRowColScore();
    scoreAt(a, isFlock ? scores.getMissileMissileScore() : withCargo);
    board.clearMissileAroundElements(a->getRow(), a->getCol(), a->getClearableElementData(), isFlock ? 2 : 1);

    // A missile with a stripe or bomb sends 1, or 2 when doubled; two missiles send 3, or 5 when
    // doubled.
    const int single = isFlock ? 3 : 1;
    const int doubled = isFlock ? 5 : 2;
    const int count = rules().isDoubleButterfly() ? doubled : single;
    float wait = 0.0f;
    for (ClearableSprite* target : MissileController::sharedInstance()->searchTargetForMissile(count, missile)) {
        // Launches are 0.1 seconds apart: three targets are served at 0, 0.1 and 0.2. A flock
        // carries nothing, while otherwise each missile carries the partner's effect.
        sendMissile(target, isFlock ? EffectType::None : partner, wait);
        wait += kMissileSpacing;
    }
}

void SpecialPair::sendMissile(ClearableSprite* target, EffectType carried, float delay) {
    const Cell cell = target->getCell();
    // Read before the target is cleared below, so the callback works with the jam as it was at
    // launch.
    const bool spreadsJam = rules().isJamed(cell.row, cell.col) && !board.checkIfStopJamSpreading(cell.row, cell.col);
    const float landing = rules().missileCleared(a, cell.row, cell.col, carried, delay);

    ClearableElementData* source = a->getClearableElementData();
    // A hidden target is not cleared itself; its cell is triggered instead. A target already in
    // the clear group of `a` is not hit or scored again, yet the cargo still goes off at its cell.
    if (target->getElementData()->isHidden()) {
        rules().triggerClear(cell.row, cell.col, landing, ClearCause::Missile, cell.row, cell.col);
    } else if (!source->isSameClearGroupID(target->getClearableElementData())) {
        stampHit(target, {ClearCause::Missile, landing, source});
        scorePiece(target, landing);
        target->clear();
    }
    if (carried == EffectType::None) return;
    // The callback may outlive this object, so it copies the cell and flags, points at the layer
    // directly and holds a reference to the sprite of `a`.
    board.laterInThisMove(landing, [=, layer = &board, missile = RefPtr(spriteCast<EffectSprite>(a))] {
        layer->doEffectWhenMissileReached(cell, carried, missile, spreadsJam);
    });
}

}  // namespace game
