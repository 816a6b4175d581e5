/*
 * Shows what a spin has won and lets the player collect it. playIconAni and playBoxAni put the
 * rewards on the stage through addReward, which records them in rewardPictures, and then call
 * allowCollecting to set collectReady after a delay. collectAction uses that flag up and sends the
 * recorded pictures off with flyRewards. If bigBonusWon is set, a second round follows through
 * revealBigBonus; otherwise the dialog closes.
 */
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/ColorLayer.h"
#include "game/app/SoundManager.h"
#include "game/config/DataConfig.h"
#include "game/config/RouletteBonusCfg.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/RouletteData.h"
#include "game/data/player/UserData.h"
#include "game/store/roulette/RouletteAlert.h"

namespace game {
namespace {

constexpr const char* kAmountName = "Num";
constexpr float kTiny = 0.001f;
constexpr float kJumpSeconds = 0.5f;
/// When the rewards leave the opened box.
constexpr float kUnpackSeconds = 2.09f;
/// The unlimited lives of the big bonus.
constexpr int kBigBonusLifeSeconds = 1800;

Action* jumpOnto(const Node* stage) { return easeSineIn(jumpTo(kJumpSeconds, stage->getPosition(), px(600))); }

// Without a config the table is empty, and playBoxAni then opens a box with no rewards and no
// light, but still allows collecting.
RewardTable bigBonusRewards() {
    const RouletteBonusCfg* cfg = DataConfig::shareInstance()->getRouletteBonusCfg();
    return cfg ? cfg->getBigRouletteBonusReward() : RewardTable{};
}

}  // namespace

// A timed count is in minutes: 45 gives "45m", 90 gives "1h30m". Adding 3 before the division
// rounds up late minutes, so 116 gives "1h56m" but 117 gives (117 + 3) / 60 = 2, "2h".
std::string RouletteAlert::amountText(RewardType type, int count) {
    if (!isTimedReward(type)) return format("x%d", count);
    if (count < 60) return format("%dm", count);
    // The last three minutes of an hour count as the whole of it.
    const int hours = (count + 3) / 60;
    // Negative when the hours were rounded up, as in 117 - 120 = -3, which is why the test below
    // is for less than 1 and not for 0.
    const int minutes = count - 60 * hours;
    return minutes < 1 ? format("%dh", hours) : format("%dh%dm", hours, minutes);
}

// Revealing

RewardTable RouletteAlert::wonRewards() const { return valueOrEmpty(record().getTodaysRewards(false), resultSlot); }

Vec2 RouletteAlert::wonSlotPosition() const {
    const Node* slotPicture = wheel->getChildByTag(resultSlot);
    return slotPicture ? placeOf(slotPicture) : wheelBackground->getPosition();
}

void RouletteAlert::playIconAni() {
    addDarkLayer();
    if (const auto* slotPicture = wheel->getChildByTag<Sprite>(resultSlot)) {
        for (const auto& [type, count] : wonRewards()) {
            auto* picture = make<Sprite>();
            picture->setFrame(slotPicture->getFrame());
            addReward(picture, type, count, wonSlotPosition(), kJumpSeconds);
            picture->runAction(together(scaleTo(0.3f, 1), jumpOnto(wheelBackground)));
        }
        showBonusLight(kJumpSeconds);
    }
    // Outside the test, so that a slot without a picture can still be collected; collectAction
    // does nothing until this has run.
    allowCollecting(kJumpSeconds);
}

void RouletteAlert::playBoxAni(bool bigBonus) {
    // The big bonus follows a first reveal that has already laid its dark layer, and a second one
    // would darken the stage further.
    if (!bigBonus) addDarkLayer();
    // Forgets the pictures of the first reveal, or flyRewards would send them off again with the
    // big bonus.
    rewardPictures.clear();
    if (boxArmature) boxArmature->removeFromParent();

    const std::string paper = bigBonus ? "_Green" : "";
    Armature* box = effects.armature(UIAnimationID::RouletteBoxAni, "Show" + paper, Play::Once);
    boxArmature = add(box, bigBonus ? placeOf(giftBoxButton) : wonSlotPosition(), Z::Rewards);
    if (box) {
        box->setName(bigBonus ? "big-bonus" : "jackpot");
        box->runAction(jumpOnto(wheelBackground));
        box->runAction(after(1.25f, [box, paper] { box->play("Open" + paper, false); }));
    }

    const Vec2 hub = wheelBackground->getPosition();
    const RewardTable rewards = bigBonus ? bigBonusRewards() : wonRewards();
    for (int index = 0; const auto& [type, count] : rewards) {
        const Vec2 target = hub + px(rewards.size() > 1 ? offsetInRow(index++, 2, 450) : 0, 0);
        Sprite* picture = frameSprite(getRewardIconFrameName(type, count));
        // The picture appears at 2.09 s and settles 0.25 + 0.17 s later, at 2.51 s; its number
        // starts to grow at 2.49 s, just as it comes to rest.
        addReward(picture, type, count, hub, kUnpackSeconds + 0.4f);
        picture->setVisible(false);
        picture->runAction(
            sequence(delay(kUnpackSeconds), showSelf(),
                     together(easeSineIn(moveTo(0.25f, target)), sequence(scaleTo(0.25f, 1.3f), scaleTo(0.17f, 1)))));
    }
    if (!rewards.empty()) showBonusLight(2.15f);
    allowCollecting(2.6f);
}

// Leaves the picture tiny, so the caller must run the action that grows it. The number is a child
// of the picture and waits for its own delay.
void RouletteAlert::addReward(Sprite* picture, RewardType type, int count, Vec2 point, float amountDelay) {
    rewardPictures[type] = add(picture, point, Z::Rewards);
    picture->setCascadeOpacity(true);
    picture->setScale(kTiny);

    const TextLook look{
        .size = px(100), .outline = {{Color(95, 0, 202), px(5)}}, .shadow = {{Color(0, 0, 0, 51), px(5, -8)}}};
    Node* amount = picture->addChildAt(numberLabel(amountText(type, count), look), centeredIn(picture, px(30)));
    amount->setName(kAmountName);
    amount->setVisible(false);
    amount->setScale(kTiny);
    amount->runAction(
        sequence(delay(amountDelay), showSelf(), easeSineOut(scaleTo(0.2f, 1.1f)), easeSineIn(scaleTo(0.2f, 1))));
}

void RouletteAlert::addDarkLayer() {
    // Undoes the scale of the container: at 0.8 the layer gets 1.25, and the two multiply to 1.
    containerNode->addChild(make<ColorLayer>(Color(0, 0, 0, 204)), Z::Dark)->setScale(1 / alertContainerScale());
}

void RouletteAlert::showBonusLight(float delaySeconds) {
    if (!bonusLight) {
        bonusLight = add(effects.armature(UIAnimationID::RouletteBonusLight, "RouletteBonusLight"),
                         wheelBackground->getPosition(), Z::Collect);
    }
    if (!bonusLight) return;
    bonusLight->setVisible(false);
    bonusLight->runAction(sequence(delay(delaySeconds), showSelf()));
}

void RouletteAlert::allowCollecting(float delaySeconds) {
    runAction(after(delaySeconds, [this] {
        collectReady = true;
        refresh();
    }));
}

// Collecting

void RouletteAlert::collectAction() {
    // Using the flag up makes a second tap do nothing until allowCollecting sets it again.
    if (!std::exchange(collectReady, false)) return;
    SoundManager::playButtonEffect();
    flyRewards();
    releaseCountersSoon();
    // The first collection clears the flag and goes on to the big bonus; the second finds it false
    // and closes the dialog.
    if (!std::exchange(bigBonusWon, false)) return close(0.2f);

    refresh();
    if (bonusLight) bonusLight->setVisible(false);
    runAction(after(2, [this] { revealBigBonus(); }));
}

void RouletteAlert::flyRewards() {
    BonusCollectAniDelegate* screen = getCollectingScreen();
    for (const auto& [type, picture] : rewardPictures) {
        Node* amount = picture->getChildByName(kAmountName);
        // After a box, collecting opens at 2.6 s while the number still grows until 2.49 + 0.4 =
        // 2.89 s, so its actions are stopped before it is hidden.
        amount->stopAllActions();
        amount->setVisible(false);
        picture->setVisible(false);
        if (const auto flight = flightOf(type); flight && screen) screen->playCollectAni(picture.get(), *flight, false);
    }
}

void RouletteAlert::revealBigBonus() {
    holdCounters();
    // Its lives were granted with the spin, but are not to show before the box has opened.
    UserData* user = DataManager::currentUser();
    // Only the temporary end is set back, by the half hour of the bonus: an end of 10000 is
    // entered as 8200.
    if (user->checkIfUnlimitedLife())
        user->setTempLifeEndUnlimitedTime(static_cast<int>(user->getLifeEndUnlimitedTime()) - kBigBonusLifeSeconds);
    playBoxAni(true);
}

}  // namespace game
