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
constexpr Vec2 kTextPlace{240, 70};
constexpr double kSlowestCoinsPerSecond = 200;

Vec2 worldPositionOf(const Node* part) { return part ? part->getWorldPosition() : Vec2{}; }

int coinsToShow() {
    const UserData* user = DataManager::currentUser();
    return user->getIsShowTemp() ? user->getTempShowCoin() : user->getCoin();
}

TextLook fullLook() {
    return {.size = pxByLanguage(80, {{Lang::SimpleChinese, 70},
                                      {Lang::TraditionalChinese, 70},
                                      {Lang::Indonesian, 70},
                                      {Lang::Japanese, 65},
                                      {Lang::Portuguese, 50}}),
            .color = kInk,
            .shadow = {{kWhite.withAlpha(117), px(1, -4)}},
            .fitWidth = px(280)};
}

}  // namespace

bool MainCounterItem::initBar(MenuCallback onActivate) {
    kTopInfoSheet.loadInto(sheets);
    if (!ScaleMenuItem::init(frameSprite("TopInfoNode/bg_long.png"), nullptr, std::move(onActivate))) return false;
    setRestingScale(DeviceUtil::getAlertScaleForPad());
    scheduleUpdate();
    return true;
}

Vec2 MainCounterItem::placeOf(Vec2 units) const { return mirroredIn(this, px(units)); }

// Coins

bool MainCoinItem::init(MenuCallback onActivate) {
    if (!initBar(std::move(onActivate))) return false;
    ShineSprite* coin = addPart(ShineSprite::createWithSpriteFrameName("TopInfoNode/coin.png"), kIconPlace);
    if (coin) coin->startShine();
    coinIcon = coin;
    coinLabel = addPart(numberLabel("", {.size = px(66), .color = kInk}), kTextPlace);
    if (!coinLabel) return false;
    updateCoin();
    return true;
}

void MainCoinItem::updateCoin() { show(coinsToShow()); }

void MainCoinItem::update(float dt) {
    const double gap = coinsToShow() - shownCoins;
    if (gap == 0) return;
    const double step = std::max(std::max(std::abs(gap), kSlowestCoinsPerSecond) * dt, 1.0);
    show(step >= std::abs(gap) ? coinsToShow() : shownCoins + std::copysign(step, gap));
}

void MainCoinItem::show(double coins) {
    shownCoins = coins;
    coinLabel->setString(std::to_string(static_cast<int>(coins)));
    coinLabel->setScale(coins < 100000 ? 1 : 0.85f);
}

Vec2 MainCoinItem::getWorldCoinIconPosition() const { return worldPositionOf(coinIcon); }

Vec2 MainCoinItem::getWorldCoinNumberPosition() const { return worldPositionOf(coinLabel); }

// Lives

bool MainLiveItem::init(MenuCallback onActivate) {
    if (!initBar(std::move(onActivate))) return false;
    heartIcon = addPart(frameSprite("TopInfoNode/heart.png"), kIconPlace);
    unlimitedSign = addPart(frameSprite("TopInfoNode/HeartNum/wuqiong.png"), kIconPlace);
    fullLabel = addPart(localizedLabel("TopInfoNode-full", fullLook()), kTextPlace);
    timerLabel = addPart(numberLabel("00:00:00", {.size = px(60), .color = kInk}), kTextPlace);
    livesLabel = addPart(make<VLLabelSpriteFrame>("", "TopInfoNode/HeartNum/"), {3, 63});
    if (!fullLabel || !timerLabel || !livesLabel) return false;
    update(0);
    return true;
}

void MainLiveItem::update(float) {
    UserData* user = DataManager::currentUser();
    const bool frozen = user->getIsShowTemp();
    const bool isUnlimited = user->checkIfUnlimitedLife();
    const double unlimitedLeft =
        (frozen ? user->getTempLifeEndUnlimitedTime() : user->getLifeEndUnlimitedTime()) - currentTime();
    const bool showsUnlimited = isUnlimited && (!frozen || unlimitedLeft > 0);

    bool full = false;
    if (showsUnlimited) {
        showTime(unlimitedLeft);
    } else {
        user->checkLives();
        const int lives = frozen ? std::max(user->getTempShowLives(), 0) : user->getLives();
        full = lives >= kMaxLives;
        if (!full) showTime(user->getLifeBeginCoolTime() + kSecondsPerLife - currentTime());
        if (const std::string text = std::to_string(lives); text != livesLabel->getString())
            livesLabel->setString(text);
    }
    unlimitedSign->setVisible(showsUnlimited);
    livesLabel->setVisible(!showsUnlimited);
    fullLabel->setVisible(full);
    timerLabel->setVisible(!full);
}

void MainLiveItem::showTime(double seconds) {
    const int whole = static_cast<int>(std::max(seconds, 0.0));
    const int hours = whole / kSecondsPerHour;
    timerLabel->setString(DateUtils::getCountDownStringHoursMinutesSeconds(
        ":", hours, whole % kSecondsPerHour / kSecondsPerMinute, whole % kSecondsPerMinute, true));
    timerLabel->setScale(hours > 0 ? 0.9f : 1);
}

Vec2 MainLiveItem::getWorldLiveIconPosition() const { return worldPositionOf(heartIcon); }

Vec2 MainLiveItem::getWorldLiveNumberPosition() const { return worldPositionOf(livesLabel); }

}  // namespace game
