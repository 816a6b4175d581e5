/*
 * Runs a globe through a cycle of hits: take a colour, charge, strike. clear() changes the data
 * first and willClear then plays the clip for the new state. On a strike the base willClear must
 * run before the power flag and colour are reset, and the wait that follows uses the strike time
 * held by then.
 */
#include "game/elements/obstacles/GlobeSprite.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "game/board/GameController.h"
#include "game/data/level/elements/CandyData.h"

namespace game {

std::string GlobeSprite::getSkinAniName(ElementColor color) {
    switch (color) {
        case ElementColor::Red: return "Red";
        case ElementColor::Yellow: return "Yellow";
        case ElementColor::Blue: return "Blue";
        case ElementColor::Green: return "Green";
        case ElementColor::Purple: return "Purple";
        default: return {};
    }
}

bool GlobeSprite::hasColor() const { return getData()->getElementColor() != ElementColor::Unset; }

std::string GlobeSprite::getWaitAniName() const {
    // A colourless globe waits with Wait0 whatever its level.
    return format("Wait%d", hasColor() ? getData()->getGlobeLevel() : 0);
}

std::string GlobeSprite::getClearAniName() const {
    return format("Clear%d", getData()->getReleasePower() ? 3 : getData()->getGlobeLevel());
}

void GlobeSprite::refreshSprite() {
    showSkeleton(GameAnimation::Globe);
    wearColor();
    playClip(getWaitAniName(), true);
}

void GlobeSprite::wearColor() {
    // Without a colour there is no skin name, so the current skin stays.
    if (getSkeleton() && hasColor()) getSkeleton()->setSkin(getSkinAniName(getData()->getElementColor()));
}

void GlobeSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    GlobeData* globe = getData();
    setStatus(ElementStatus::Peeling);
    // From colourless at level 1, the first hit sets a colour and plays Clear1, the second raises
    // the level to 2 and plays Clear2, and the third drops it to 1, sets the power flag and plays
    // Clear3.
    if (!hasColor()) {
        globe->setElementColor(takeColorOfHit());
    } else if (globe->getGlobeLevel() > 1) {
        globe->setReleasePower(true);
        globe->setGlobeLevel(1);
    } else {
        globe->setGlobeLevel(globe->getGlobeLevel() + 1);
    }
    runWillClear();
    reportBeginClear();
}

// The colour of the candy that hit it comes first, then the poured colour, then a random one. The
// poured colour is used up when it is read, but stays if a candy decided.
ElementColor GlobeSprite::takeColorOfHit() {
    const CandyData* candy = elementCast<CandyData>(getData()->getClearByElementData());
    if (candy && candy->getElementColor() != ElementColor::Unset) return candy->getElementColor();
    const ElementColor poured = getData()->getFillColor();
    getData()->setFillColor(ElementColor::Unset);
    return poured != ElementColor::Unset ? poured : rules().randomCandyColor();
}

void GlobeSprite::willClear() {
    // The board releases the power from here, while the globe still has its colour, and tells it how long that takes.
    ClearableSprite::willClear();
    // clear() may just have given the globe its first colour, and no refresh has run since.
    wearColor();
    GlobeData* globe = getData();
    if (!globe->getReleasePower()) return playClipThenRest(getClearAniName());

    // The clip name depends on the power flag, so it is fetched before the flag is reset.
    playClip(getClearAniName(), false);
    if (getSkeleton()) getSkeleton()->addAnimation("Wait3", true);
    globe->setReleasePower(false);
    globe->setElementColor(globe->getInitColor());
    // The colour is tested when the strike ends, after the reset: a globe that starts with a
    // colour plays Explode1, another Explode0.
    runAction(after(releasePowerTime, [this] { playClipThenRest(hasColor() ? "Explode1" : "Explode0"); }));
}

}  // namespace game
