/*
 * Draws three home buttons that follow the player's data by asking for it on timers instead of
 * waiting to be told. The daily and roulette buttons share a plate on which a word and a clock
 * take turns, while the pig has a bubble with its coins. Each init builds the face, lets the base
 * class take it, then adds labels and sets the first state. The refresh methods can run again and
 * again, so they reuse stars and running actions.
 */
#include "game/home/widgets/BonusButtons.h"

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/DailyBonusData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/RouletteData.h"
#include "game/data/player/UserData.h"
#include "game/platform/AdManager.h"
#include "game/ui/Labels.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"
#include "game/ui/UISpineLoader.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {
namespace {

constexpr Color kPlateInk{190, 88, 18};
constexpr Color kPigInk{186, 86, 6};
/// What a plate has room for, in layout units.
constexpr float kPlateRoom = 216;
constexpr const char* kRefreshTimer = "refresh";
constexpr int kSpinTag = 1;

Node* plateWord(const std::string& key, const LanguageFitNumber& size) {
    return localizedLabel(key, {.size = size, .color = kPlateInk, .fitWidth = px(kPlateRoom)});
}

}  // namespace

// Both texts stand on the same point, so just one of them may be visible at a time. showCountdown
// and showWord keep to that and need both labels, so this has to run before either.
void CountdownButton::addPlateTexts(Node* word, float clockSize, Vec2 point) {
    nameLabel = addChildAt(word, point);
    timeLabel =
        addChildAt(numberLabel("00:00:00", {.size = clockSize, .color = kPlateInk, .fitWidth = px(kPlateRoom)}), point);
    showWord();
}

void CountdownButton::showCountdown(int seconds) {
    // 3725 seconds become 01:02:05. Hours are not turned into days, so 90000 seconds show as
    // 25:00:00.
    timeLabel->setString(format("%02d:%02d:%02d", seconds / kSecondsPerHour,
                                seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute));
    timeLabel->setVisible(true);
    nameLabel->setVisible(false);
}

void CountdownButton::showWord() {
    timeLabel->setVisible(false);
    nameLabel->setVisible(true);
}

// Daily bonus

bool DailyBonusButton::init(MenuCallback onTap) {
    if (!ReddotMenuItem::init(frameSprite("BuildMainLayer/btn_dailybonus.png"), nullptr, std::move(onTap), false))
        return false;
    addPlateTexts(plateWord("DailyBonusAlert-button", pxByLanguage(56, {{Lang::Japanese, 30}, {Lang::Arabic, 50}})),
                  px(52), px(136, 59));
    refreshReddotPos();
    return true;
}

void DailyBonusButton::refreshReddotPos() { setReddotPos(px(byDirection(246, 46), 254)); }

void DailyBonusButton::onEnter() {
    // Asked once at once, so that the plate is right before the timer's first turn half a second
    // later.
    updateTimeLabel();
    schedule(kRefreshTimer, 0.5f, [this] { updateTimeLabel(); });
}

void DailyBonusButton::onExit() { unschedule(kRefreshTimer); }

void DailyBonusButton::updateTimeLabel() {
    const DailyBonusData* bonus = DataManager::currentUser()->getDailyBonusData();
    if (const int seconds = bonus->getDailyBonusRemainSeconds(); seconds >= 1)
        showCountdown(seconds);
    else
        showWord();

    const bool available = bonus->checkDailyBonusAvailable();
    // The dot, the reminder and the stars follow this check, while the clock above follows the
    // seconds that remain.
    setReddotVisiable(available);
    if (available) {
        runRemindAction();
        runStarAction();
    } else {
        if (hasAction(ActionTag::Remind)) stopRemindAction();
        stopStarAction();
    }
}

void DailyBonusButton::runStarAction() {
    // The stars are made the first time they are needed and kept, since this runs twice a second
    // while the bonus is waiting. Waits of 0, 0.5 and 1 second keep them from twinkling in step.
    if (stars.empty()) stars = {addStar(0), addStar(0.5f), addStar(1)};
    for (Node* star : stars) star->setVisible(true);
}

void DailyBonusButton::stopStarAction() {
    // Hides the stars but keeps them, so the next call of runStarAction has only to show them.
    for (Node* star : stars) star->setVisible(false);
}

Node* DailyBonusButton::addStar(float wait) {
    Node* star = addChild(frameSprite("BuildMainLayer/button_star.png"));
    // Stays unseen through its wait and the first 1.8 seconds, until it has jumped to a place of
    // its own.
    star->setOpacity(0);
    const auto jump = [this, star] {
        const auto scatter = [](float side) {
            // A third of the side each way: a width of 300 gives -100 to 100 around the middle, so
            // stars keep off the edges.
            const int reach = static_cast<int>(side / 3);
            return static_cast<float>(VLRandom::randomIntBetween(-reach, reach));
        };
        star->setPosition(getContentCenter() + Vec2{scatter(getWidth()), scatter(getHeight())});
    };
    star->runAction(after(wait, [star, jump] {
        star->runAction(repeatForever(rotateBy(3, 180)));
        // A round takes 3.4 seconds. The jump comes while the star is faded out, so it is not seen
        // to move.
        star->runAction(repeatForever(delay(1.8f), jump, fadeIn(0.7f), delay(0.2f), fadeOut(0.7f)));
    }));
    return star;
}

// Piggy bank

bool PigButton::init(MenuCallback onTap) {
    auto* face = make<Node>();
    // The face gets a fixed size of its own, so the button's centre, on which refresh places the
    // pig, does not hang on the animation.
    face->setContentSize(px(Size(300, 250)));
    pig = face->addChild(UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::PigFull));
    if (!ReddotMenuItem::init(face, nullptr, std::move(onTap), false)) return false;

    addTip();
    refreshReddotPos();
    // Needs the bubble and its labels, so it comes after addTip.
    refresh();
    // The timer looks after the red dot alone. Coins, bubble and the pig's movement change only in
    // refresh, so whoever changes the bank has to call that.
    schedule(kRefreshTimer, 0.1f, [this] { updateForReddot(); });
    return true;
}

void PigButton::addTip() {
    tipBubble = addChildAt(frameSprite("BuildMainLayer/pig_button_tip.png"), px(150, 36));
    coinIcon = tipBubble->addChildAt(frameSprite("BuildMainLayer/pig_button_coin.png"), px(50, 58));
    coinLabel =
        tipBubble->addChildAt(numberLabel("", {.size = px(60), .color = kPigInk, .fitWidth = px(156)}), px(170, 60));
    const TextLook full{
        .size = pxByLanguage(56, {{Lang::SimpleChinese, 51}, {Lang::TraditionalChinese, 51}, {Lang::Portuguese, 41}}),
        .color = kPigInk,
        .shadow = {{kWhite.withAlpha(117), px(1, -4)}},
        .fitWidth = px(kPlateRoom)};
    fullLabel = tipBubble->addChildAt(localizedLabel("TopInfoNode-full", full), px(136, 60));
}

void PigButton::refresh() {
    const PigData* bank = DataManager::currentUser()->getPigData();
    const bool hasCoins = bank->getSavedCoins() >= 1;
    // A full bank that cannot be bought does not count as full here: it keeps showing its number
    // of coins, and the pig plays "Wait".
    const bool full = bank->canBuy() && bank->isFull();

    tipBubble->setVisible(hasCoins);
    coinIcon->setVisible(!full);
    coinLabel->setVisible(!full);
    coinLabel->setString(std::to_string(bank->getSavedCoins()));
    fullLabel->setVisible(full);
    // The animation may be missing, and the button then works with its bubble alone.
    if (pig) {
        pig->setAnimation(full ? "Full" : bank->canBuy() ? "Shake" : "Wait", true);
        // The pig moves up by 30 units to make room for the bubble, and back to the middle when
        // the bank is empty.
        pig->setPosition(getContentCenter() + px(0, hasCoins ? 30 : 0));
    }
    updateForReddot();
}

void PigButton::refreshReddotPos() { setReddotPos(px(byDirection(265, 50), 228)); }

void PigButton::updateForReddot() {
    PigData* bank = DataManager::currentUser()->getPigData();
    // All four must hold: the bank can be bought, a video is left for today, the wait between
    // videos is over, and an ad is ready to play.
    setReddotVisiable(bank->canBuy() && bank->getTodayWatchVideoForPigRemainTimes() >= 1 &&
                      bank->getWatchVideoForPigCoolTime() <= 0 && AdManager::isAdVideoCached());
}

// Roulette

bool RouletteButton::init(MenuCallback onTap) {
    Node* face = frameSprite("BuildMainLayer/btn_spin1.png");
    // The wheel lies behind the face, at -1, so that it turns beneath the frame.
    spinSprite = face->addChildAt(frameSprite("BuildMainLayer/btn_spin2.png"), face->getContentCenter(), -1);
    if (!ReddotMenuItem::init(face, nullptr, std::move(onTap), false)) return false;

    addPlateTexts(plateWord("RouletteAlert-button", pxByLanguage(56, {{Lang::Russian, 43}, {Lang::German, 50}})),
                  px(56), px(156, 64));
    refreshReddotPos();
    refreshButton();
    return true;
}

void RouletteButton::refreshReddotPos() { setReddotPos(px(byDirection(265, 50), 228)); }

void RouletteButton::startUpdateCoolTime() {
    // Entering twice without leaving must not set up a second timer.
    if (!isScheduled(kRefreshTimer)) schedule(kRefreshTimer, 1, [this] { refreshButton(); });
}

void RouletteButton::stopUpdateCoolTime() { unschedule(kRefreshTimer); }

void RouletteButton::refreshButton() {
    // A spin that is due is not enough, since it is paid for with a video: without a cached ad the
    // wheel stands still and the dot is off.
    if (DataManager::currentUser()->getRouletteData()->canWatchVideoNow() && AdManager::isAdVideoCached())
        showAndStartSpinAnimation();
    else
        showAndStopSpinAnimation();
    refreshTime();
}

void RouletteButton::showAndStartSpinAnimation() {
    // refreshButton comes by every second, while one turn takes 5.5 with its pause. Without the
    // tag the turns would pile up on each other.
    if (!spinSprite->hasAction(kSpinTag))
        spinSprite->runAction(repeatForever(easeBackInOut(rotateBy(5, 720)), delay(0.5f)), kSpinTag);
    setReddotVisiable(true);
}

void RouletteButton::showAndStopSpinAnimation() {
    spinSprite->stopAllActions();
    setReddotVisiable(false);
}

void RouletteButton::refreshTime() {
    const double seconds = DataManager::currentUser()->getRouletteData()->getWatchVideoForRouletteCoolTime();
    // The part of a second is cut off, so 59.8 shows as 00:00:59. From zero down the word is back.
    if (seconds > 0)
        showCountdown(static_cast<int>(seconds));
    else
        showWord();
}

}  // namespace game
