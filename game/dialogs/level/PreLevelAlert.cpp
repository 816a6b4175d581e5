/*
 * Lets the player pick boosters, checks for a life and turns both into a new run. The booster
 * buttons report back through callbacks, which open the shop, show a tip or hide it; when the
 * dialog is shown again, the buttons are reloaded and a booster just bought is chosen. Starting
 * happens once: startGame takes the life, takeBoosters passes the choice to the run, the player's
 * data is saved, and the scene changes. A start that follows a video also carries its special.
 */
#include "game/dialogs/level/PreLevelAlert.h"

#include "engine/action/Actions.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "game/app/LoadingCloud.h"
#include "game/config/DataConfig.h"
#include "game/config/PropCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LevelData.h"
#include "game/data/player/PlayerConstants.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/dialogs/level/LevelLooks.h"
#include "game/level/GameLayer.h"
#include "game/platform/AdManager.h"
#include "game/platform/TAEvents.h"
#include "game/store/BuyLivesAlert.h"
#include "game/store/BuyPropAlert.h"
#include "game/ui/PropMenuItem.h"

namespace game {
namespace {

using enum Lang;

constexpr Sheet kBeginLevelSheet{"AlertLayer/LevelBegin/BeginLevelAlert"};
constexpr std::array kArmatures{UIAnimationID::FreeBoosterLight, UIAnimationID::PropSelectedEffect};
// The order is that of the buttons from first to last and of boosterItems, whose size has to
// match.
constexpr std::array kBoosters{BoostID::RandomSpecials, BoostID::SuperCake, BoostID::DoubleMissile};

// Unlimited lives count even when the stored number is 0.
bool hasLife(UserData& user) { return user.getLives() > 0 || user.checkIfUnlimitedLife(); }

// Chinese wraps the number in both words, as in "before 12 after". Other languages put one word,
// picked by writing direction, ahead of the number.
std::string levelTitle(int level) {
    const std::string before = uiText("FailAlert-level1");
    const std::string after = uiText("FailAlert-level2");
    if (isChinese()) return format("%s %d %s", before.c_str(), level, after.c_str());
    return format("%s %d", byDirection(before, after).c_str(), level);
}

}  // namespace

// The call is qualified because a virtual call from a destructor would not reach a derived class
// anyway. It gives back the animations that loadResources asked for.
PreLevelAlert::~PreLevelAlert() { PreLevelAlert::unloadResources(); }

// The level and its difficulty are stored before the base is initialised, so that anything built
// from then on can rely on them. After a failure levelData is not set, and getLevelID must not be
// called.
bool PreLevelAlert::init(LevelData* level) {
    // A level whose package is missing or damaged, which has been reported, cannot be played.
    if (!level || !level->getLevelCfg()) return false;
    levelData = level;
    difficulty = difficultyOf(level);
    listenVideoAds = true;
    loadResources();
    return AlertBase::init();
}

void PreLevelAlert::loadResources() {
    loadSheets({kBeginLevelSheet, kPropMenuItemSheet, kAlertBaseSheet});
    for (const UIAnimationID id : kArmatures) UIAnimationLoader::sharedInstance()->load(id);
}

void PreLevelAlert::unloadResources() {
    // Asks only for a loader that already exists, so that a dialog destroyed late does not bring
    // one into being just to unload from it.
    if (auto* loader = existingSingleton<UIAnimationLoader>()) {
        for (const UIAnimationID id : kArmatures) loader->unload(id);
    }
}

int PreLevelAlert::getLevelID() const { return levelData->getLevelID(); }

// A normal level uses the first height and the larger size; any other grade moves the number to
// the second height and shrinks it, for example from 130 to 110 in most languages, to leave room
// for the grade.
void PreLevelAlert::addLevelTitle(float aloneY, float aboveY, float gradeY) {
    const bool alone = difficulty == LevelDifficulty::Normal;
    const LanguageFitNumber size =
        alone ? pxByLanguage(130, {{SimpleChinese, 120}, {TraditionalChinese, 120}, {Russian, 120}, {Arabic, 140}})
              : pxByLanguage(110, {{SimpleChinese, 100}, {TraditionalChinese, 100}, {Russian, 100}});
    add(plainLabel(levelTitle(getLevelID()), {.size = size, .effect = titleEffect(difficulty), .fitWidth = px(820)}),
        centered(alone ? aloneY : aboveY));
    add(makeGradeLabel(difficulty, pxByLanguage(66, {{SimpleChinese, 56}, {TraditionalChinese, 56}, {Russian, 56}})),
        centered(gradeY));
}

bool PreLevelAlert::onTouchBegan(const Touch& touch) {
    hideUnlockTips();
    return AlertBase::onTouchBegan(touch);
}

// Boosters

void PreLevelAlert::addBoosters(float y, float pitch) {
    // Each button is reachable in two ways: by position in boosterItems, and by its tag, which
    // getBoosterItem and showUnlockTips look up. Both have to be set here.
    for (int i = 0; const BoostID booster : kBoosters) {
        auto* item = make<PropMenuItem>(booster, static_cast<int>(difficulty));
        item->buyCallback = [this](BoostID id) { showBuyItem(id); };
        item->lockedCallback = [this](BoostID id) { showUnlockTips(id); };
        item->selectedCallback = item->unselectedCallback = [this] { hideUnlockTips(); };
        item->setTag(booster);
        boosterItems[i] = alertMenu->addChildAt(item, centered(y, offsetInRow(i, kBoosters.size(), pitch)));
        ++i;
    }
}

PropMenuItem* PreLevelAlert::getBoosterItem(BoostID booster) const {
    auto* item = alertMenu->getChildByTag<PropMenuItem>(booster);
    return item ? item : boosterItems.front();
}

bool PreLevelAlert::isTaughtHere(BoostID booster) const {
    return DataManager::currentUser()->shouldGuideBoost(getLevelID(), booster);
}

// Also runs on the return from the shop, so every button is reloaded in case its stock has
// changed. The wish is cleared as it is read, which keeps a later showing from choosing the
// booster again, and it is fulfilled only if the player now owns at least one.
void PreLevelAlert::didShow() {
    AlertBase::didShow();
    for (PropMenuItem* item : boosterItems) item->reload();
    const BoostID wanted = std::exchange(pendingBuyBoostID, BoostID::None);
    if (wanted != BoostID::None && DataManager::currentUser()->getPropData(wanted)->getNumber() > 0) {
        getBoosterItem(wanted)->chooseAction();
    }
}

void PreLevelAlert::showBuyItem(BoostID booster) {
    hideUnlockTips();
    // Remembered before the shop opens, for didShow to pick up afterwards.
    pendingBuyBoostID = booster;
    auto* shop = make<BuyPropAlert>(booster, false);
    if (shop) shop->setGameData(getEndedRun());
    pushAlert(shop);
}

void PreLevelAlert::showUnlockTips(BoostID booster) {
    const PropCfg* cfg = DataConfig::shareInstance()->getPropCfg(booster);
    if (!cfg) return;
    if (unlockTipNode && unlockTipNode->getTag<BoostID>() == booster) return hideUnlockTips();
    // A tip for another booster goes at once, without folding, so that two are never open
    // together.
    if (unlockTipNode) std::exchange(unlockTipNode, nullptr)->removeFromParent();
    const Node* item = alertMenu->getChildByTag(booster);
    if (!item) return;

    Sprite* tip = frameSprite("PropMenuItem/bg_tips.png");
    tip->setName("unlockTip");
    const std::string text = format("%s %d %s", uiText("BeginLevelAlert-unlocktip1").c_str(), cfg->getUnlockLevel(),
                                    uiText("BeginLevelAlert-unlocktip2").c_str());
    tip->addChildAt(plainLabel(text, {.size = pxByLanguage(50, {{French, 40}, {Thai, 60}, {Indonesian, 55}}),
                                      .effect = TextEffect::Body,
                                      .fitWidth = tip->getWidth() - px(70)}),
                    centeredIn(tip, px(115)));
    // Anchored at its lower edge, the tip grows upwards from just above the button instead of
    // spreading over it.
    tip->setAnchorPoint(Anchor::Bottom);
    tip->setScale(0);
    tip->setOpacity(0);
    tip->runAction(together(easeBackOut(scaleTo(0.3f, 1)), easeSineOut(fadeIn(0.2f))));
    // The booster is stored as the tag, by which the next call tells a repeated tap from a tap on
    // another button.
    unlockTipNode = add(tip, item->getPosition() + px(0, 133), Z::Tip, booster);
}

// The pointer is given up before the animation starts, so a second call does nothing and a new tip
// can open while this one folds. Stopping the running actions keeps an unfinished unfolding from
// working against the folding. The node removes itself after 0.25 seconds, the longer of the two
// movements.
void PreLevelAlert::hideUnlockTips() {
    Node* tip = std::exchange(unlockTipNode, nullptr);
    if (!tip) return;
    tip->stopAllActions();
    tip->runAction(sequence(together(scaleTo(0.25f, 0), easeSineOut(fadeOut(0.15f))), removeSelf()));
}

// Starting

bool PreLevelAlert::isVideoOnOffer() const {
    UserData* user = DataManager::currentUser();
    // A life is part of the condition because watching leads straight into a run, which has to be
    // paid for.
    return user->canWatchVideoForPreBooster(getLevelID()) && AdManager::isAdVideoCached(true) && hasLife(*user);
}

// Lives are brought up to date before they are tested, so the shop does not open on an outdated
// number.
bool PreLevelAlert::requireLife() {
    hideUnlockTips();
    UserData* user = DataManager::currentUser();
    user->checkLives();
    if (hasLife(*user)) return true;
    pushAlert(make<BuyLivesAlert>(TAPayScene::LevelLives, getEndedRun()));
    return false;
}

void PreLevelAlert::startGame(bool fromVideo) {
    // The button and the delayed start after a video both lead here; the flag lets only the first
    // call take a life.
    if (std::exchange(hasStarted, true)) return;
    alertMenu->setEnabled(false);

    UserData* user = DataManager::currentUser();
    // Read once, so that the payment and the note in the run agree even if the unlimited time ends
    // in between.
    const bool unlimited = user->checkIfUnlimitedLife();
    if (!unlimited) {
        user->useLife();
        // True only when the player was full before this life was taken: the wait for the next one
        // begins now. With fewer lives a wait is already under way and must not be restarted.
        if (user->getLives() == kMaxLives - 1) user->resetLifeCoolTime();
    }
    const RefPtr<GameData> run = make<GameData>(levelData.get(), make<TAEventLevel>(TALevelType::Normal, getLevelID()));
    run->setIsUnlimitedLife(unlimited);
    if (fromVideo) run->setEffectFromPreVideo(videoEffect);
    takeBoosters(*run);
    // Saved after both the life and the boosters have been taken, so the stored data holds the
    // whole price.
    DataManager::saveUserData();

    willStartGame();
    // The function keeps its own reference to the run, which therefore outlives this dialog until
    // the level is made.
    LoadingCloud::goTo([run] { return make<GameLayer>(run.get()); });
}

void PreLevelAlert::takeBoosters(GameData& run) const {
    for (const PropMenuItem* item : boosterItems) {
        const BoostID booster = item->getBoostID();
        PropData* stock = DataManager::currentUser()->getPropData(booster);
        // A booster with unlimited use goes along even when it was not chosen, unless it is still
        // locked.
        if (!item->getIsSelected() && (!stock->isUnlimited() || stock->isLocked())) continue;
        // Only what has really left the stock is given back to a player who leaves before the first move.
        const bool isFree = isTaughtHere(booster) || stock->isUnlimited();
        // The stock is touched only if the booster is not free, as the test stops before use()
        // otherwise. The booster joins the run in each case; the flag tells only whether one was
        // really taken.
        run.selectBooster(booster, !isFree && stock->use());
    }
}

}  // namespace game
