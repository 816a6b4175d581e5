/*
 * Shows how far the player is on the way to the big bonus: a bar of steps, a gift button with a
 * tip, and a clock. Steps finished earlier are drawn whole when the dialog is built, and
 * grantResult() has the newest one grow in. Numbers and segments share stepPosition(), which also
 * takes care of mirrored layouts.
 */
#include "engine/action/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "game/data/player/RouletteData.h"
#include "game/store/StoreParts.h"
#include "game/store/roulette/RouletteAlert.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

// Keeps the numbers above the segments, even one that is added after them during a spin.
constexpr int kNumbersZOrder = 2;

const char* segmentFrame(int step) {
    if (step == 1) return "RouletteAlert/progress_left.png";
    return step == RouletteAlert::kSpinsForBigBonus ? "RouletteAlert/progress_right.png"
                                                    : "RouletteAlert/progress_mid.png";
}

}  // namespace

// The bar

void RouletteAlert::initBigBonus() {
    progressPlate = add(frameSprite("RouletteAlert/progress_bg.png"), fromCenter(px(0, 170 - 727)), Z::Bar);
    progressPlate->setFlippedX(isRightToLeft());
    for (int step = 1; step <= kSpinsForBigBonus; ++step) {
        progressPlate->addChildAt(make<VLLabelSpriteFrame>(std::to_string(step), "RouletteAlert/ProgressNum/"),
                                  stepPosition(step), kNumbersZOrder);
        // The number is drawn for each step, the segment only for finished ones: a count of 3
        // fills steps 1 to 3 and leaves 4 and 5 bare.
        if (step > record().getFinishedCount()) continue;
        Sprite* segment = progressPlate->addChildAt(frameSprite(segmentFrame(step)), stepPosition(step));
        segment->setFlippedX(isRightToLeft());
        segment->setName("segment");
    }

    // The place is measured on the bar but the button lives in alertMenu, so the point is
    // converted by way of world space.
    const Vec2 giftPlace = alertMenu->toLocal(progressPlate->toWorld(mirroredIn(progressPlate, px(1130, 111))));
    giftBoxButton = addButton("gift", "RouletteAlert/gift_box.png", giftPlace, [this] { showBigBonusTipsAction(); });
}

Vec2 RouletteAlert::stepPosition(int step) const {
    // Steps count from 1: the first lies at 158 and the fifth at 158 + 4 * 199.5 = 956, before
    // mirroring.
    return mirroredIn(progressPlate, px(158 + 199.5f * (step - 1), 115));
}

void RouletteAlert::showBigBonusProgressAni(int step) {
    auto* segment = make<ProgressTimer>(segmentFrame(step));
    if (!segment || step > kSpinsForBigBonus) return;
    // The segment fills from the side where reading starts, and in width only.
    segment->setBar(leadingAnchor(), {1, 0});
    segment->setFlippedX(isRightToLeft());
    segment->setName("segment");
    segment->runAction(progressTo(0.2f, 100));
    progressSegments.push_back(progressPlate->addChildAt(segment, stepPosition(step)));
}

void RouletteAlert::showBigBonusTipsAction() {
    if (giftTip) giftTip->removeFromParent();
    giftTip = add(frameSprite("RouletteAlert/gift_tip.png"), giftBoxButton->getPosition() + px(0, 230), Z::Bar);
    const TextLook look{.size = px(48), .color = Color(186, 86, 6)};
    const Vec2 middle = centeredIn(giftTip, px(95));
    giftTip->addChildAt(numberLabel("x30m", look), middle - px(87, 0));
    giftTip->addChildAt(numberLabel("x1", look), middle + px(87, 0));
    // giftTip is cleared before the node removes itself. Otherwise the next tap would call
    // removeFromParent() on a tip that is gone.
    giftTip->runAction(sequence(
        delay(2), fadeOut(0.5f), [this] { giftTip = nullptr; }, removeSelf()));
}

// The time that is left to fill it

void RouletteAlert::initBigBonusTime() {
    Node* plate = add(frameSprite("RouletteAlert/time_bg.png"), titlePlate->getPosition() - px(0, 71), Z::Title);
    bigBonusClock = plate->addChildAt(make<VLLabelSpriteFrame>(clockText(0, kColonGlyph), "RouletteAlert/BigBonusNum/"),
                                      px(284, 66));
    // Fills in the time at once, since the timer first fires after a second.
    updateBigBonusTime();
    schedule("big bonus", 1, [this] { updateBigBonusTime(); });
}

void RouletteAlert::updateBigBonusTime() {
    if (const double seconds = record().getBigRewardsCoolTime(); seconds > 0)
        bigBonusClock->setString(clockText(seconds, kColonGlyph));
}

}  // namespace game
