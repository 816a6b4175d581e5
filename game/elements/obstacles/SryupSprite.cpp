/*
 * Peels syrup a level at a time, with the wrapped element drawn behind it. clear() lowers the
 * level, or ends the sprite at level 1, while clearCompletely() goes straight to the end.
 * willClear() then chooses the effect from the level and from whether this is a barrier.
 */
#include "game/elements/obstacles/SryupSprite.h"

#include <algorithm>
#include <array>

#include "game/app/SoundManager.h"
#include "game/board/GameController.h"
#include "game/elements/EffectSprite.h"
#include "game/elements/ElementSpriteCreator.h"

namespace game {

namespace {

/// The splinters of a barrier, by the level that it has left.
GameAnimation barrierEffect(int level) {
    static constexpr std::array kEffects{GameAnimation::FrozenClear1, GameAnimation::FrozenClear3,
                                         GameAnimation::FrozenClear4, GameAnimation::FrozenClear5};
    // Levels beyond the table take its nearest end: 0 gives FrozenClear1, and 4 or more gives
    // FrozenClear5.
    return kEffects[std::clamp<int>(level, 1, kEffects.size()) - 1];
}

}  // namespace

bool SryupSprite::init(SryupData* data) {
    if (!SpriteKind::init(data)) return false;
    // Syrup with a cherry gets no inner sprite, so getElementSpriteInside() stays null for it, as
    // it does for empty syrup.
    if (data->getHasCherry() || !data->getElementInside()) return true;
    constexpr int kBehindSyrup = -1;
    elementSpriteInside =
        addCentered(ElementSpriteCreator::createElementSprite(data->getElementInside()), kBehindSyrup);
    if (auto* special = spriteCast<EffectSprite>(elementSpriteInside)) special->hideSparkle();
    return true;
}

void SryupSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    offerToCollectors();
    if (const int level = getData()->getSryupLevel(); level > 1) {
        setStatus(ElementStatus::Peeling);
        getData()->setSryupLevel(level - 1);
        runClear(refreshStep(), delay(0.2f));
    } else {
        // The level stays at 1 instead of falling to 0, so a barrier shows FrozenClear1 both for
        // the hit from 2 to 1 and for this last one.
        runClear();
    }
    reportBeginClear();
}

void SryupSprite::clearCompletely() {
    if (!beginHit(Jam::Ignored)) return;
    // willClear() reads this level, so a barrier cleared whole from level 4 splinters as one at
    // level 1 does.
    getData()->setSryupLevel(1);
    getData()->setIsClearCompletely(true);
    offerToCollectors();
    runClear(shrinkAway());
    reportBeginClear();
}

void SryupSprite::willClear() {
    ClearableSprite::willClear();
    const bool isBarrier = getData()->getIsBarrier();
    if (isBarrier) SoundManager::playEffect(SoundEffect::SryupHardClear);
    rules().playAnimation(isBarrier ? barrierEffect(getData()->getSryupLevel()) : GameAnimation::Sryup,
                          getWorldCenter());
}

}  // namespace game
