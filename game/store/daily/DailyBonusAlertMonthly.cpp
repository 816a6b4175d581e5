/*
 * Draws the month's progress as a bar with four gift boxes along it, and shows in a tip what a box
 * holds. The first refresh builds the track; later ones set the bar's length and swap reached
 * boxes for their marks, at once or animated. After a claim a spark flies to the bar's tip, and
 * its landing sets off the animated refresh. The length is worked out from the widths of the bar,
 * the boxes and the marks, so these must exist before it is asked for.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/ProgressTimer.h"
#include "game/config/DataConfig.h"
#include "game/data/player/DailyBonusData.h"
#include "game/store/daily/DailyBonusAlert.h"
#include "game/store/daily/DailyRewards.h"
#include "game/ui/MoveActions.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {
namespace {

// In layout units.
constexpr Vec2 kTrackStart{63, 115};
// One for each box, in the order of the array. The claimed marks all use the first.
constexpr std::array<float, 4> kBoxLifts{6, 6, 8, 10};
/// The last box stands this much short of the bar's end.
constexpr float kLastBoxInset = 10;
constexpr float kSparkSpeed = 1500;
/// A box's rewards lie over the arrow of its tip.
constexpr int kTipIconZ = 12;

float randomLength(float from, float to) { return VLRandom::randomFloatBetween(px(from), px(to)); }

void addTipRewards(Node* tip, const RewardTable& rewards) {
    const int total = static_cast<int>(rewards.size());
    // Up to three rewards stand 240 apart. From four on the pitch is 180 at most and shrinks to
    // keep the row within 900: six stand 150 apart.
    const float pitch = px(total <= 3 ? 240 : std::min(180, 900 / total));
    for (int index = 0; const auto& [type, count] : rewards) {
        const float x = tip->getWidth() / 2 + offsetInRow(index++, total, pitch);
        tip->addChildAt(makeDailyRewardIcon(type, count), {x, px(144)}, kTipIconZ)->setScale(0.5f);
        tip->addChildAt(makeDailyAmount(count, isTimedReward(type)), {x, px(48)})->setScale(0.6f);
    }
}

}  // namespace

// The track

void DailyBonusAlert::buildMonthlyTrack() {
    progressBackground = addSprite("DailyBonusAlert/Progress/progress_bg.png", fromCenter(px(0, 917)));
    progressBackground->setFlippedX(isRightToLeft());
    boxMenu = progressBackground->addChild(make<Menu>(), Z::BoxMenu);

    // The boxes stand along the bar, which is therefore kept, empty, if its picture is missing.
    progressBar = progressBackground->addChildAt(make<ProgressTimer>(), mirroredIn(progressBackground, px(742, 116)));
    progressBar->setPicture("DailyBonusAlert/Progress/progress.png");
    progressBar->setBar(leadingAnchor(), {1, 0});
    // The boxes come after the bar, whose width places them.
    for (int index = 0; index < std::ssize(boxes); ++index) addMonthlyBox(index);
}

void DailyBonusAlert::addMonthlyBox(int index) {
    MonthlyBox& box = boxes[index];
    // On a bar 900 wide, day 15 stands at 450 from the track's start and day 30 at 890, after the
    // inset of 10.
    const float inset = box.day == kMonthlyGift_Day4 ? px(kLastBoxInset) : 0;
    const Vec2 spot = mirroredIn(
        progressBackground, px(kTrackStart) + Vec2{progressBar->getWidth() * box.day / kMonthlyGift_Day4 - inset, 0});

    box.button = makeButton(format("box%d", index + 1), format("DailyBonusAlert/Progress/box_%d.png", index + 1),
                            [this, day = box.day] { showMonthlyBonusTips(day); });
    boxMenu->addChildAt(box.button, spot + px(0, kBoxLifts[index]));
    // Shares the spot of its box and stays hidden until a refresh finds the box reached.
    box.claimedMark = progressBackground->addChildAt(frameSprite("DailyBonusAlert/Progress/claimed.png"),
                                                     spot + px(0, kBoxLifts.front()));
    box.claimedMark->setVisible(false);
}

const DailyBonusAlert::MonthlyBox* DailyBonusAlert::boxOf(int day) const {
    const auto found = std::ranges::find(boxes, day, &MonthlyBox::day);
    return found == boxes.end() ? nullptr : &*found;
}

void DailyBonusAlert::refreshMonthlyBonus(bool animate) {
    // Built on demand, so a refresh may be the first call made to the track.
    if (!progressBackground) buildMonthlyTrack();
    const int claims = record().getMonthlyBonusDay();
    for (const MonthlyBox& box : boxes) {
        const bool reached = claims >= box.day;
        // The swap waits the 0.2 s in which the bar grows. For boxes reached earlier it changes
        // nothing, as they are hidden already.
        if (reached && animate) {
            box.button->runAction(sequence(delay(0.2f), hideSelf()));
            box.claimedMark->runAction(sequence(delay(0.2f), showSelf()));
        } else {
            box.button->setVisible(!reached);
            box.claimedMark->setVisible(reached);
        }
    }

    // The lower limit of 1 avoids a division by zero when the bar has no picture and so no width.
    const float percent = 100 * filledLength(claims) / std::max(progressBar->getWidth(), 1.f);
    if (animate)
        progressBar->runAction(progressTo(0.2f, percent));
    else
        progressBar->setPercentage(percent);
}

// The days between two boxes share the part of the bar that these leave in sight, so that every claim shows.
float DailyBonusAlert::filledLength(int claims) const {
    // Take a bar 900 wide, boxes 100 and marks 80. Day 8 is centred on 240, so its mark ends at
    // 280; the box of day 15 begins at 400. The six claims from 9 to 14 share those 120, which
    // puts 10 claims at 320 and 14 at 400, right against the box. The divisor is 6 or 7 for the
    // days in use; two boxes on successive days would make it zero.
    const float width = progressBar->getWidth();
    int firstDay = 0;
    float start = 0;
    for (const MonthlyBox& box : boxes) {
        const float middle = width * box.day / kMonthlyGift_Day4;
        if (claims < box.day) {
            const float inset = box.day == kMonthlyGift_Day4 ? px(kLastBoxInset) : 0;
            const float end = middle - box.button->getWidth() / 2 - inset;
            return start + (claims - firstDay) * (end - start) / (box.day - firstDay - 1);
        }
        // With exactly 8 claims the bar ends at the far edge of the mark, not hidden behind it.
        firstDay = box.day;
        start = middle + box.claimedMark->getWidth() / 2;
    }
    return width;
}

Vec2 DailyBonusAlert::getCurrentProgreePos() const {
    // The tip is measured along the bar, mirrored for right-to-left reading, and brought into the
    // container's space, where the spark flies.
    const Vec2 end{progressBar->getWidth() * progressBar->getPercentage() / 100, progressBar->getHeight() / 2};
    return containerNode->toLocal(progressBar->toWorld(mirroredIn(progressBar, end)));
}

float DailyBonusAlert::playProgressParticle(Vec2 from, Vec2 to) {
    const float side = VLRandom::randomBool() ? 1 : -1;
    const Vec2 control1 = from + Vec2{side * randomLength(50, 100), randomLength(50, 100)};
    const Vec2 control2 = to + Vec2{randomLength(-50, 50), randomLength(50, 100)};
    // The time follows from the length of the curve, so the spark keeps one average speed: a path
    // of 1500 layout units takes a second.
    const float seconds = BezierUtil::getBezierLength(from, control1, control2, to) / px(kSparkSpeed);

    ParticleSystem* spark = add(effects.particles(UIAnimationParticle::EnergyLight1), from, Z::Sparks);
    if (!spark) return seconds;
    ParticleSystem* trail = spark->addChild(effects.particles(UIAnimationParticle::EnergyLight2));
    // The record is read on landing, and by then claimMenuItemAction() has recorded the claim, so
    // the bar shows the new count.
    const auto arrive = [this, spark, trail] {
        refreshMonthlyBonus(true);
        spark->stopEmitting();
        if (trail) trail->stopEmitting();
    };
    // The fade and the pause after it give the last particles time to die out before the node
    // goes.
    spark->runAction(sequence(easeInOut(bezierTo(seconds, control1, control2, to), 1.1f), arrive, fadeOut(0.3f),
                              delay(0.3f), removeSelf()));
    return seconds;
}

// What a box holds

void DailyBonusAlert::showMonthlyBonusTips(int day) {
    // The tag holds the day of the open tip, so a second tap on the same box closes it.
    if (boxTip && boxTip->getTag() == day)
        hideBonusTip();
    else
        showBonusTip(day);
}

void DailyBonusAlert::showBonusTip(int day) {
    if (boxTip) boxTip->removeFromParent();
    // The later two boxes have their tip on the far side of the track, the earlier two on the near
    // side; readingSign() fits this to the reading direction.
    const float side = readingSign() * (day >= kMonthlyGift_Day3 ? 1 : -1);
    boxTip = add(frameSprite("DailyBonusAlert/Progress/tips_bg.png"), fromCenter(px(side * 305, 656)), Z::Tip, day);
    boxTip->setName("tip");

    // The button of a reached box is hidden, so the number stays above zero: with 9 claims, the
    // box of day 15 shows 6.
    const std::string daysLeft = std::to_string(day - record().getMonthlyBonusDay());
    const TextLook look{.size = pxByLanguage(38, {{Lang::Indonesian, 33}}),
                        .color = Color(146, 62, 254),
                        .fitWidth = boxTip->getWidth() - px(90)};
    boxTip->addChildAt(plainLabel(replaceAll(uiText("DailyBonusAlert-MonthlyBonus"), "{0}", daysLeft), look),
                       centeredIn(boxTip, px(258)));
    addTipRewards(boxTip, DataConfig::shareInstance()->getMonthlyBonusReward(day));
    // Box and tip have different parents, so the arrow finds its place by way of world
    // coordinates. This must happen before the tip is scaled to 0, as such a transform cannot be
    // inverted.
    if (const MonthlyBox* box = boxOf(day)) {
        boxTip->addChildAt(frameSprite("DailyBonusAlert/Progress/tips_arrow.png"),
                           {boxTip->toLocal(box->button->getWorldPosition()).x, px(305)});
    }

    boxTip->setScale(0);
    boxTip->setOpacity(0);
    boxTip->runAction(together(easeBackOut(scaleTo(0.3f, 1)), easeSineOut(fadeIn(0.2f))));
}

void DailyBonusAlert::hideBonusTip() {
    // The member is cleared first, so that a new tip can open while this one is still shrinking,
    // and a second call does nothing.
    Node* tip = std::exchange(boxTip, nullptr);
    if (!tip) return;
    tip->stopAllActions();
    tip->runAction(sequence(easeSineOut(together(scaleTo(0.25f, 0), fadeOut(0.15f))), removeSelf()));
}

}  // namespace game
