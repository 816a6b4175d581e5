/*
 * Steps a laser through a cycle of three hits and plays clips for its direction. Every hit counts
 * as a peel, the firing one too, so the laser stays on the board. The level changes before
 * willClear runs, which reads the new value to tell a charging hit from a shot.
 */
#include "game/elements/obstacles/LaserSprite.h"

#include "engine/core/Text.h"
#include "game/board/BoardEnums.h"

namespace game {

namespace {

constexpr int kHitsPerShot = 3;

}  // namespace

std::string LaserSprite::clipName(const std::string& suffix) const {
    // Without a direction the suffix is dropped as well, so the name is empty and not half a clip
    // name.
    switch (getData()->getDirection()) {
        case Direction::Up: return "Up_" + suffix;
        case Direction::Down: return "Down_" + suffix;
        case Direction::Left: return "Left_" + suffix;
        case Direction::Right: return "Right_" + suffix;
        default: return {};
    }
}

std::string LaserSprite::getWaitAniName() const { return clipName(format("Wait%d", getData()->getCurrentLevel())); }
std::string LaserSprite::getClearAniName(int number) const { return clipName(format("Clear%d", number)); }
std::string LaserSprite::getExplodeAniName() const { return clipName("Explode"); }

void LaserSprite::refreshSprite() {
    showSkeleton(GameAnimation::Laser);
    playClip(getWaitAniName(), true);
}

void LaserSprite::clear() {
    if (!beginHit()) return;
    offerToCollectors();
    setStatus(ElementStatus::Peeling);
    // Goes 1, 2, 3 and back to 1, so the level stays in that range.
    getData()->setCurrentLevel(getData()->getCurrentLevel() % kHitsPerShot + 1);
    runWillClear();
    reportBeginClear();
    hitOtherLayers();
}

void LaserSprite::willClear() {
    ClearableSprite::willClear();
    // A new level of 2 or 3 plays Clear1 or Clear2. Level 1 can only come from the wrap after 3,
    // which means a shot.
    if (const int level = getData()->getCurrentLevel(); level > 1) return playClipThenRest(getClearAniName(level - 1));
    // Raised for the length of the shot, so that neighbours do not cover it. The callback puts it
    // back and restores the waiting clip before it reports the end.
    setZOrder(BoardZ::Topmost);
    playClipThen(getExplodeAniName(), [this] {
        setZOrder(BoardZ::Laser);
        refreshSprite();
        didClear();
    });
}

}  // namespace game
