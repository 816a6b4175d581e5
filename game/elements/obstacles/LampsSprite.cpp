/*
 * Builds a tray of glasses and serves them one by one. The tray and the bulbs are made once, and
 * later refreshes only change visibility and skins. Served bulbs are hidden but stay in the list,
 * so that an index means the same bulb here as in the data. A hit advances the current bulb first;
 * willClear then hides the served one and calls the next, and a delayed refresh shows its colour.
 */
#include "game/elements/obstacles/LampsSprite.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/GameAnimationCache.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {

namespace {

constexpr int kLongCount = 5;
// Keeps the front of the tray above the bulbs, whose own order is 0 or their slot.
constexpr int kFrontZ = 10000;

/// Where the first bulb stands and how far apart they are, in layout units. Upright trays centre them sideways.
struct BulbRow {
    Vec2 first;
    Vec2 step;
};

// Any count other than five uses the short layout. In a long level tray, slot 2 stands at x = 68 +
// 2 * 93 = 254; in a long upright one, at y = 464 - 2 * 86 = 292.
BulbRow bulbRowOf(const LampsData& lamps) {
    const bool isLong = lamps.getBulbCount() == kLongCount;
    if (lamps.getIsVertical()) return isLong ? BulbRow{{0, 464}, {0, -86}} : BulbRow{{0, 296}, {0, -87}};
    return isLong ? BulbRow{{68, 118}, {93, 0}} : BulbRow{{73, 118}, {96, 0}};
}

std::string skinOf(const LampsData& lamps, int bulb) {
    const std::vector<ElementColor>& colors = lamps.getBulbColors();
    // A bulb with no colour in the data gets skin 0, the same that hides the colour of later
    // bulbs.
    return std::to_string(bulb < std::ssize(colors) ? static_cast<int>(colors[bulb]) : 0);
}

SkeletonAnimation* makeGlass(const std::string& clip) {
    SkeletonAnimation* glass = GameAnimationCache::sharedInstance()->createSpineAnimationWithType(GameAnimation::Glass);
    if (glass) glass->setAnimation(clip, true);
    return glass;
}

void playThenWait(SkeletonAnimation* bulb, const char* clip) {
    bulb->setAnimation(clip, false);
    // Queued behind the clip above, so the bulb falls back to waiting by itself.
    bulb->addAnimation("Wait", true);
}

}  // namespace

bool LampsSprite::init(LampsData* data) {
    if (!SpriteKind::init(data)) return false;
    // The bulbs must exist before the refresh, which gives them their skins.
    initBulbs();
    refreshSprite();
    return true;
}

void LampsSprite::refreshSprite() {
    if (!mainSprite) buildTray();
    hideServedBulbs();
    // Only the bulb that is next shows its colour.
    const int current = getData()->getCurrentBulb();
    for (int i = current; i < std::ssize(bulbs); ++i) bulbs[i]->setSkin(i == current ? skinOf(*getData(), i) : "0");
}

void LampsSprite::buildTray() {
    const bool isVertical = getData()->getIsVertical();
    const bool isShort = getData()->getBulbCount() == 3;
    // Five glasses take three cells, and three take two.
    const int length = getData()->getBulbCount() == kLongCount ? 3 : 2;
    const float tile = ConstantRes::getTileSize();
    const Size size = isVertical ? Size{tile, tile * length} : Size{tile * length, tile};
    setContentSize(size);
    resizeContainer(isVertical ? length : 1, isVertical ? 1 : length);

    const int number = isShort ? 3 : kLongCount;
    setMainSprite(makeGlass(format(isVertical ? "lamp_%d_v" : "lamp_%d", number)));
    // The front is placed from half a tile, so this offset only adds the rest. An upright tray
    // uses front_1 for both lengths.
    const Vec2 frontOffset = isVertical ? px(0, 21) : px(isShort ? 84 : 168, 48);
    container->addChildAt(makeGlass(format("front_%d", isVertical ? 1 : number)), Vec2{tile / 2, 0} + frontOffset,
                          kFrontZ);
}

void LampsSprite::initBulbs() {
    // A second call must not add the bulbs again.
    if (!bulbs.empty()) return;
    const LampsData& lamps = *getData();
    const int count = lamps.getBulbCount();
    for (int i = 0; i < count; ++i) {
        SkeletonAnimation* bulb = makeGlass("Wait");
        // Leaves fewer bulbs than the data counts, which is why other methods compare against the
        // size of the list.
        if (!bulb) return;
        // Bulb 0 is served first. In a level tray it stands in slot 0, at the left; in an upright
        // tray of five it stands in slot 4, at the bottom. Reversing swaps the ends in both.
        const int slot = lamps.getIsVertical() == lamps.getIsReverse() ? i : count - 1 - i;
        bulb->setSkin(skinOf(lamps, i));
        // In an upright tray a lower glass is drawn over the one above it.
        bulbs.push_back(container->addChildAt(bulb, getBulbPos(slot), lamps.getIsVertical() ? slot : 0));
    }
}

Vec2 LampsSprite::getBulbPos(int slot) const {
    const BulbRow row = bulbRowOf(*getData());
    Vec2 place = px(row.first + row.step * static_cast<float>(slot));
    // The table holds 0 for this x. The tile size is used as it is, so it is set after the
    // conversion.
    if (getData()->getIsVertical()) place.x = ConstantRes::getTileSize() / 2;
    return place;
}

Vec2 LampsSprite::getBulbPosInWorld(int slot) const { return container->toWorld(getBulbPos(slot)); }

void LampsSprite::hideServedBulbs() {
    const int current = getData()->getCurrentBulb();
    if (current >= std::ssize(bulbs)) return;
    for (int i = 0; i < current; ++i) bulbs[i]->setVisible(false);
}

void LampsSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    offerToCollectors();
    LampsData* lamps = getData();
    // With five glasses, hits at bulbs 0 to 3 move on to the next; the hit at bulb 4 makes the
    // whole tray swell and fade.
    if (lamps->getCurrentBulb() < lamps->getBulbCount() - 1) {
        setStatus(ElementStatus::Peeling);
        lamps->setCurrentBulb(lamps->getCurrentBulb() + 1);
        // The wait matches the bounce in willClear, 0.17 + 0.16 + 0.17 seconds, so the redraw
        // comes once the tray is still.
        runClear(delay(0.5f), refreshStep());
    } else {
        runClear(scaleTo(0.1f, 1.1f), together(scaleTo(0.1f, 1), fadeOut(0.1f)));
    }
    reportBeginClear();
}

void LampsSprite::clearCompletely() {
    if (!beginHit(Jam::Ignored)) return;
    // Offers the tray once for each glass not yet served: at bulb 3 of five, twice.
    for (int i = getData()->getCurrentBulb(); i < getData()->getBulbCount(); ++i) offerToCollectors();
    runClear(shrinkAway());
    reportBeginClear();
}

void LampsSprite::willClear() {
    ClearableSprite::willClear();
    // The last hit clears the tray, so there is no next bulb to call.
    if (!isPeeling()) return;
    if (mainSprite) {
        // The moves add up to zero (-5 + 8 - 3), so repeated hits do not shift the tray.
        mainSprite->runAction(sequence(moveBy(0.17f, px(0, -5)), moveBy(0.16f, px(0, 8)), moveBy(0.17f, px(0, -3))));
    }
    hideServedBulbs();
    callNextBulb();
}

void LampsSprite::callNextBulb() {
    const int current = getData()->getCurrentBulb();
    const int count = static_cast<int>(bulbs.size());
    if (current >= count) return;
    for (int i = count - current; i < count; ++i) playThenWait(bulbs[i], "Shake");
    runAction(call([next = bulbs[current]] { playThenWait(next, "Straw"); }));
}

}  // namespace game
