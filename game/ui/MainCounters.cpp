/*
 * Builds the counters for coins, silver and lives as menu items on a shared bar, and refreshes
 * them from the current user's data in update. While the user's getIsShowTemp flag is on, they
 * show the temporary values instead of the real ones. Coins and silver then count towards the new
 * amount, whereas the lives item works out its state anew each time.
 */
#include "game/ui/MainCounters.h"

#include <algorithm>
#include <cmath>

#include "game/data/player/Calendar.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerConstants.h"
#include "game/data/player/UserData.h"
#include "game/ui/DateUtils.h"
#include "game/ui/DeviceUtil.h"
#include "game/ui/Labels.h"
#include "game/ui/Layout.h"
#include "game/ui/Sheets.h"
#include "game/ui/ShineSprite.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

constexpr Color kInk{186, 86, 6};
constexpr Vec2 kIconPlace{5, 66};
constexpr double kSlowestCountPerSecond = 200;

// A part that does not exist gives the origin.
Vec2 worldPositionOf(const Node* part) { return part ? part->getWorldPosition() : Vec2{}; }

TextLook fullLook(CounterBar bar) {
    return {.size = pxByLanguage(80, {{Lang::SimpleChinese, 70},
                                      {Lang::TraditionalChinese, 70},
                                      {Lang::Indonesian, 70},
                                      {Lang::Japanese, 65},
                                      {Lang::Portuguese, 50}}),
            .color = kInk,
            .shadow = {{kWhite.withAlpha(117), px(1, -4)}},
            .fitWidth = px(bar == CounterBar::Long ? 280 : 230)};
}

}  // namespace

bool MainCounterItem::initBar(MenuCallback onActivate, CounterBar bar, const std::string& iconFrame) {
    kTopInfoSheet.loadInto(sheets);
    const bool isLong = bar == CounterBar::Long;
    Sprite* face = frameSprite(isLong ? "TopInfoNode/bg_long.png" : "TopInfoNode/bg.png");
    face->setFlippedX(isRightToLeft());
    if (!ScaleMenuItem::init(face, nullptr, std::move(onActivate))) return false;

    textPlace = {isLong ? 240.f : 215.f, 70};
    icon = addPart(make<ShineSprite>(), kIconPlace);
    icon->setPicture(iconFrame);
    setRestingScale(DeviceUtil::getAlertScaleForPad());
    scheduleUpdate();
    return true;
}

// Converts to points before mirroring, because the item's width is in points. With a width of 300,
// an x of 5 points becomes 295 in a mirrored layout.
Vec2 MainCounterItem::placeOf(Vec2 units) const { return mirroredIn(this, px(units)); }

// Coins and silver

bool MainAmountItem::initAmount(MenuCallback onActivate, CounterBar bar, const std::string& iconFrame) {
    if (!initBar(std::move(onActivate), bar, iconFrame)) return false;
    amountLabel = addPart(numberLabel("", {.size = px(66), .color = kInk}), getTextPlace());
    if (!amountLabel) return false;
    // Shows the current amount at once, so the counter does not run up from 0 when it is made.
    showAmount(amountToShow());
    return true;
}

void MainAmountItem::update(float dt) {
    const double gap = amountToShow() - shownAmount;
    if (gap == 0) return;
    // The speed follows the gap but is at least 200 a second, and a step is at least 1. With a dt
    // of 0.02, a gap of 1000 moves by 20 and a gap of 50 by 4. Large changes therefore slow down
    // as they near the goal.
    const double step = std::max(std::max(std::abs(gap), kSlowestCountPerSecond) * dt, 1.0);
    // A step that would reach or pass the goal lands exactly on it, so the gap becomes 0 and later
    // updates return early.
    showAmount(step >= std::abs(gap) ? amountToShow() : shownAmount + std::copysign(step, gap));
}

void MainAmountItem::showAmount(double amount) {
    shownAmount = amount;
    // The amount can have a fraction while it counts; the text drops it.
    amountLabel->setString(std::to_string(static_cast<int>(amount)));
    // Six digits or more are drawn smaller. This label has no width limit, so setString does not
    // touch the scale.
    amountLabel->setScale(amount < 100000 ? 1 : 0.85f);
}

bool MainCoinItem::init(MenuCallback onActivate, CounterBar bar) {
    if (!initAmount(std::move(onActivate), bar, "TopInfoNode/coin.png")) return false;
    getIcon()->startShine();
    return true;
}

int MainCoinItem::amountToShow() const {
    const UserData* user = DataManager::currentUser();
    // When the flag goes off, the real amount becomes the goal and update counts up or down to it.
    return user->getIsShowTemp() ? user->getTempShowCoin() : user->getCoin();
}

Vec2 MainCoinItem::getWorldCoinIconPosition() const { return worldPositionOf(getIcon()); }

Vec2 MainCoinItem::getWorldCoinNumberPosition() const { return worldPositionOf(amountLabel); }

bool MainSilverItem::init(MenuCallback onActivate, CounterBar bar) {
    return initAmount(std::move(onActivate), bar, "TopInfoNode/silver.png");
}

int MainSilverItem::amountToShow() const {
    const UserData* user = DataManager::currentUser();
    return user->getIsShowTemp() ? user->getTempShowSilver() : user->getSilver();
}

// Lives

bool MainLiveItem::init(MenuCallback onActivate, CounterBar bar) {
    if (!initBar(std::move(onActivate), bar, "TopInfoNode/heart.png")) return false;
    unlimitedSign = addPart(frameSprite("TopInfoNode/HeartNum/wuqiong.png"), kIconPlace);
    fullLabel = addPart(localizedLabel("TopInfoNode-full", fullLook(bar)), getTextPlace());
    timerLabel = addPart(numberLabel("00:00:00", {.size = px(60), .color = kInk}), getTextPlace());
    livesLabel = addPart(make<VLLabelSpriteFrame>("", "TopInfoNode/HeartNum/"), {3, 63});
    if (!fullLabel || !timerLabel || !livesLabel) return false;
    // Fills the labels and sets what is visible before the first frame; the time step is not used.
    update(0);
    return true;
}

void MainLiveItem::update(float) {
    UserData* user = DataManager::currentUser();
    const bool frozen = user->getIsShowTemp();
    const bool isUnlimited = user->checkIfUnlimitedLife();
    const double unlimitedLeft =
        (frozen ? user->getTempLifeEndUnlimitedTime() : user->getLifeEndUnlimitedTime()) - currentTime();
    // While the values are frozen, the temporary end time must also lie ahead. Unlimited lives
    // gained during that time stay hidden until the flag goes off.
    const bool showsUnlimited = isUnlimited && (!frozen || unlimitedLeft > 0);

    bool full = false;
    if (showsUnlimited) {
        showTime(unlimitedLeft);
    } else {
        // Runs before the lives are read, so this pass already shows whatever it changes.
        user->checkLives();
        const int lives = frozen ? std::max(user->getTempShowLives(), 0) : user->getLives();
        full = lives >= kMaxLives;
        // If the cooldown began 100 seconds ago, kSecondsPerLife - 100 seconds are left.
        if (!full) showTime(user->getLifeBeginCoolTime() + kSecondsPerLife - currentTime());
        // This runs on every update, so the text is set only when the number has changed.
        if (const std::string text = std::to_string(lives); text != livesLabel->getString())
            livesLabel->setString(text);
    }
    unlimitedSign->setVisible(showsUnlimited);
    livesLabel->setVisible(!showsUnlimited);
    // With unlimited lives, full stays false and the timer shows the time left. Otherwise the
    // timer gives way to the full label once the lives reach kMaxLives.
    fullLabel->setVisible(full);
    timerLabel->setVisible(!full);
}

void MainLiveItem::showTime(double seconds) {
    // A time that has run out shows as zero, never as negative. For example, 3725 seconds give 1
    // hour, 2 minutes and 5 seconds.
    const int whole = static_cast<int>(std::max(seconds, 0.0));
    const int hours = whole / kSecondsPerHour;
    timerLabel->setString(DateUtils::getCountDownStringHoursMinutesSeconds(
        ":", hours, whole % kSecondsPerHour / kSecondsPerMinute, whole % kSecondsPerMinute, true));
    timerLabel->setScale(hours > 0 ? 0.9f : 1);
}

Vec2 MainLiveItem::getWorldLiveIconPosition() const { return worldPositionOf(getIcon()); }

Vec2 MainLiveItem::getWorldLiveNumberPosition() const { return worldPositionOf(livesLabel); }

}  // namespace game
