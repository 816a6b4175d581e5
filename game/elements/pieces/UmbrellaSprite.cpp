/*
 * Fills an umbrella with colours, one for each hit that gets past its lock and wrapper, and shows
 * them as panels over the piece. hit() picks the colour, stores it in the data and starts
 * willClear(), which pours it with a spine animation. finishPour() then redraws the panels and
 * ends the hit, with a collecting flight first if the umbrella is full and collects itself.
 */
#include "game/elements/pieces/UmbrellaSprite.h"

#include <vector>

#include "engine/action/Eases.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "game/board/GameController.h"
#include "game/data/level/elements/CandyData.h"
#include "game/elements/GameAnimationCache.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {

namespace {

enum class UmbrellaZ { Pour = 1, Lighting = 2 };

Vec2 pourPlace(ElementColor color) {
    switch (color) {
        case ElementColor::Red: return px(86, 122);
        case ElementColor::Yellow: return px(84, 124);
        case ElementColor::Green: return px(86, 121);
        default: return px(84, 120);
    }
}

// Picks at random among the colours that can still be filled. With Red and Blue already in, the
// choice is Yellow, Green or Purple; Red comes back only when nothing is missing.
ElementColor missingColor(const UmbrellaData& umbrella) {
    using enum ElementColor;
    std::vector colors{Red, Yellow, Blue, Green, Purple};
    std::erase_if(colors, [&](ElementColor color) { return !umbrella.canFillWithColor(color); });
    return colors.empty() ? Red : rng::pick(colors);
}

}  // namespace

void UmbrellaSprite::refreshSprite() {
    ElementSprite::refreshSprite();
    // Panels are hidden and reused rather than rebuilt, so a colour gets its picture once, on the
    // first refresh that finds it filled.
    for (const auto& [color, panel] : panels) panel->setVisible(false);
    for (const auto& [color, filled] : getData()->getFilledColor()) {
        Sprite*& panel = panels[color];
        if (!panel) panel = addPicture(format("GameElement/umbrella_%d.png", static_cast<int>(color)));
        panel->setVisible(true);
    }
    if (lighting) return;
    lighting = addPicture("GameElement/umbrella_lighting.png", UmbrellaZ::Lighting);
    lighting->setPosition(px(83, 125));
}

void UmbrellaSprite::hit(bool wantsNewColor) {
    if (!beginHit(Jam::Ignored)) return;
    // The first layer found takes the whole hit: a lock shields the wrapper, and either one
    // shields the colours.
    if (!peelLock() && !peelWrapper()) {
        currentColor = takeColorOfHit(wantsNewColor);
        getData()->fillColor(currentColor);
        if (getData()->isFull()) {
            // Decided only by the hit that fills the last colour, and before runWillClear(),
            // because finishPour() reads it at the end of the pour.
            collectsItself = !rules().checkElementCanBeCollected(this, getClearDelay() + 0.5f);
        } else {
            setStatus(ElementStatus::Peeling);
        }
        runWillClear();
    }
    reportBeginClear();
}

ElementColor UmbrellaSprite::takeColorOfHit(bool wantsNewColor) {
    UmbrellaData& umbrella = *getData();
    // A candy's own colour wins and leaves the waiting colour untouched for a later hit.
    if (const auto* candy = elementCast<CandyData>(umbrella.getClearByElementData())) return candy->getElementColor();
    const ElementColor waiting = umbrella.getFillColor();
    // The waiting colour is used up even if it is turned down below. If Red waits but is already
    // in, clearCompletely() pours a missing colour, while clear() pours Red again.
    umbrella.setFillColor(ElementColor::None);
    const bool usable = waiting != ElementColor::None && (!wantsNewColor || umbrella.canFillWithColor(waiting));
    return usable ? waiting : missingColor(umbrella);
}

void UmbrellaSprite::willClear() {
    const bool poured = !isLockPeeled && !isWrapperPeeled;
    MoveableSprite::willClear();
    showClearEffect(poured);
}

void UmbrellaSprite::showClearEffect(bool endsTheHit) {
    lighting->runAction(sequence(easeSineOut(scaleTo(0.35f, 1.5f)), easeSineIn(scaleTo(0.35f, 1))));
    runAction(sequence(easeSineOut(scaleTo(0.12f, 1.4f, 1.2f)), easeSineIn(scaleTo(0.12f, 1))));

    auto* pour = GameAnimationCache::sharedInstance()->createSpineAnimationWithType(GameAnimation::Umbrella);
    if (!pour) {
        // With no animation there is no listener to end the hit, so it ends at once.
        if (endsTheHit) finishPour();
        return;
    }
    container->addChildAt(pour, pourPlace(currentColor), UmbrellaZ::Pour);
    pour->setAnimation(format("Clear%d", static_cast<int>(currentColor)), false);
    pour->setCompleteListener([this, pour, endsTheHit](const std::string&) {
        pour->removeFromParent();
        if (endsTheHit) finishPour();
    });
}

void UmbrellaSprite::finishPour() {
    // The data was filled back in hit(), but the new panel appears only now, after the pour.
    refreshSprite();
    if (getData()->isFull() && collectsItself) return showCollectEffect();
    runAction(call([this] { didClear(); }));
}

void UmbrellaSprite::showCollectEffect() {
    setVisible(false);
    rules().playUmbrellaClearAni(container->toWorld(container->getContentCenter() + px(0, 33)));
    runAction(after(0.3f, [this] { didClear(); }));
}

}  // namespace game
