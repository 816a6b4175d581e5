/*
 * Takes a bottle from colourless to coloured, then through its fill levels until a hit on a full
 * one removes it. The hit methods change the record first and leave a clip name in `pendingClip`,
 * which `willClear` plays when the hit shows. `change` ends hits that it survives and `leave` ends
 * the last one, which either shrinks it or bursts it.
 */
#include "game/elements/pieces/BottleSprite.h"

#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "game/board/GameController.h"
#include "game/config/elements/PieceCfgs.h"
#include "game/data/level/elements/CandyData.h"

namespace game {

namespace {

constexpr int kFull = 3;
constexpr float kFillSeconds = 0.5f;
constexpr float kBurstSeconds = 0.7f;

}  // namespace

void BottleSprite::refreshSprite() {
    showColor();
    playClip(format("Wait%d", getData()->getBottleLevel()), false);
}

void BottleSprite::showColor() {
    if (SkeletonAnimation* skeleton = showSkeleton(GameAnimation::Bottle))
        skeleton->setSkin(BottleCfg::getAniSkinName(getData()->getElementColor()));
}

// Takes the colour of the candy that hit it; any other clearer, or a candy without a colour, gives
// a random one.
ElementColor BottleSprite::colorOfHit() const {
    const auto* candy = elementCast<CandyData>(getData()->getClearByElementData());
    return candy && candy->getElementColor() != ElementColor::Unset ? candy->getElementColor()
                                                                    : rules().randomCandyColor();
}

void BottleSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    BottleData& bottle = *getData();
    const int level = bottle.getBottleLevel();
    // Colouring leaves the level alone: a colourless bottle at level 1 plays "Color1" and stays at
    // 1, and the next hit plays "Clear1" and makes it 2.
    if (bottle.getElementColor() == ElementColor::Unset) {
        bottle.setElementColor(colorOfHit());
        // The check runs for every accepted hit on a coloured bottle, not just the last, though
        // its answer is used only when the bottle is full.
        change(format("Color%d", level));
    } else if (const bool taken = rules().checkElementCanBeCollected(this, getClearDelay()); level >= kFull) {
        leave(taken, 0);
    } else {
        bottle.setBottleLevel(level + 1);
        change(format("Clear%d", level));
    }
    reportBeginClear();
}

void BottleSprite::clearCompletely() {
    if (!beginHit(Jam::Ignored)) return;
    const int level = getData()->getBottleLevel();
    // "Clear3" fills it from level 1 in one go and "Clear2" from level 2. A full bottle has
    // nothing to fill and leaves without the extra half second.
    pendingClip = level == 2 ? "Clear2" : level == 1 ? "Clear3" : "";
    getData()->setBottleLevel(kFull);
    leave(rules().checkElementCanBeCollected(this, getClearDelay()), pendingClip.empty() ? 0 : kFillSeconds);
    reportBeginClear();
}

void BottleSprite::change(std::string clip) {
    setStatus(ElementStatus::Peeling);
    pendingClip = std::move(clip);
    runClear(delay(kFillSeconds), refreshStep());
}

void BottleSprite::leave(bool taken, float fillSeconds) {
    disappears = !taken;
    // A bottle that is not taken stays for its burst. Cleared completely from level 1, it takes
    // 0.5 + 0.7 = 1.2 seconds.
    runClear(delay(fillSeconds), taken ? shrinkAway() : delay(kBurstSeconds));
}

void BottleSprite::willClear() {
    MoveableSprite::willClear();
    // Emptying the name as it is read keeps a later hit from playing it again.
    const std::string clip = std::exchange(pendingClip, {});
    SkeletonAnimation* skeleton = getSkeleton();
    if (!skeleton) return;
    if (!clip.empty()) {
        // The record may have got its colour in this very hit, so the skin is set before the clip
        // starts.
        showColor();
        skeleton->setAnimation(clip, false);
        if (disappears) skeleton->addAnimation("Disappear", false);
    } else if (disappears) {
        skeleton->setAnimation("Disappear", false);
    }
}

}  // namespace game
