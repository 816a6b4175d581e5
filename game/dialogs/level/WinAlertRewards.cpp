// The coins and the silver of a won level, and their flight into the counters.

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/ParticleSystem.h"
#include "game/app/SoundManager.h"
#include "game/data/level/GameData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/dialogs/level/WinAlert.h"
#include "game/dialogs/level/WinCounter.h"
#include "game/ui/MoveActions.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

// From the side on which reading starts, in layout units.
constexpr float kLastCounterX = 365 + 976;
constexpr float kMiddleCounterX = 365 + 488;
/// From the middle to each of two rewards.
constexpr float kRewardOffset = 200;
constexpr int kFlierCount = 5;
// Used for the piece and for its trail alike, so that the trail's removal stays in step with the
// landing.
constexpr float kTakeOffSeconds = 0.01f;

}  // namespace

bool WinAlert::hasRewards() const { return gameData->getSilver() > 0 || gameData->getCoin() > 0; }

// Silver alone sits in the middle and uses the last counter place. When coins were won too, it
// moves 200 units towards the side where reading starts and uses the middle counter place, leaving
// the last one to the coins.
void WinAlert::addRewards() {
    const UserData* user = DataManager::currentUser();
    silver.amount = gameData->getSilver();
    coins.amount = gameData->getCoin();
    const bool both = silver.amount > 0 && coins.amount > 0;
    addReward(silver, both ? -kRewardOffset : 0, both ? kMiddleCounterX : kLastCounterX, user->getSilver());
    addReward(coins, kRewardOffset, kLastCounterX, user->getCoin());
}

void WinAlert::addReward(Reward& reward, float x, float counterX, int total) {
    // Leaves icon, countLabel and counter null, which is how the other methods recognise a reward
    // that was not won.
    if (reward.amount <= 0) return;
    reward.icon = addSprite(format("WinAlert/%s.png", reward.kind), fromMiddle(readingSign() * x, -550, -710));
    reward.icon->setScale(isSquat() ? 0.9f : 1);
    reward.icon->setOpacity(0);

    const Vec2 rest = containerNode->toLocal(counterPosition(px(counterX)));
    // The total already includes the reward, so the counter starts below it: a total of 1250 with
    // 50 won starts at 1200 and later counts up to 1250.
    auto* counter = make<WinCounter>(format("TopInfoNode/%s.png", reward.kind), total - reward.amount);
    reward.counter = add(counter, rest + px(0, 600));
    counter->runAction(sequence(delay(0.5f), easeSineIn(moveTo(0.4f, rest))));
}

void WinAlert::showRewardAmounts() {
    for (Reward* reward : {&silver, &coins}) {
        if (!reward->icon) continue;
        // Whether coins were won decides the place of both amounts: with coins they sit at the
        // icon's right edge, while silver on its own has its amount at half the width.
        const float width = reward->icon->getWidth();
        auto* label = make<VLLabelSpriteFrame>(std::to_string(reward->amount), "WinAlert/CoinNum/");
        label->setCascadeOpacity(true);
        reward->countLabel =
            reward->icon->addChildAt(label, coins.icon ? Vec2(width, px(60)) : Vec2(width / 2, px(40)));
    }
}

void WinAlert::showCollectAni() {
    for (const Reward* reward : {&coins, &silver}) {
        if (!reward->icon) continue;
        reward->icon->setVisible(false);
        Node* label = reward->countLabel;
        // The label is a child of the icon just hidden, so it moves to the container to stay
        // visible. Its world position is taken while it still has its parent, and the icon's scale
        // is copied because it no longer inherits it.
        const Vec2 point = containerNode->toLocal(label->getWorldPosition());
        label->removeFromParent();
        label->setScale(reward->icon->getScale());
        add(label, point, Z::Amounts)->runAction(fadeOut(0.4f));

        for (int i = 0; i < kFlierCount; ++i) flyToCounter(*reward, i);
        runAction(after(0.11f, [] { SoundManager::playEffect(SoundEffect::CoinsFly); }));
    }
    // Counting starts while the pieces are still in the air; the first one lands after 0.91 s. The
    // step then repeats with each frame's dt.
    runAction(after(0.6f, [this] { schedule("count", [this](float dt) { updateUserInfo(dt); }); }));
}

void WinAlert::flyToCounter(const Reward& reward, int index) {
    const Vec2 from = reward.icon->getPosition();
    const Vec2 to = containerNode->toLocal(reward.counter->getIcon()->getWorldPosition());
    // Pieces leave together but arrive one after another: the first flies for 0.9 s, the fifth for
    // 1.22 s.
    const float seconds = 0.9f + 0.08f * index;

    // Earlier pieces lie above later ones, from 9999 down to 9995. On landing a piece drops to
    // Z::Landed, below those still flying.
    Sprite* piece =
        add(frameSprite(format("WinAlert/fly%s.png", reward.kind)), from, static_cast<int>(Z::Fliers) - index);
    const auto land = [this, piece, to, counter = reward.counter, first = index == 0] {
        piece->setZOrder(Z::Landed);
        SoundManager::playEffect(SoundEffect::Coins);
        // Each landing makes a sound, but the flash and the pulse come once per reward, since
        // pulse must not be started again while it runs.
        if (!first) return;
        add(effects.skeleton(UISpineFileID::GetSilver, "GetSilverAni", Play::OnceAndRemove), to, Z::Trails);
        counter->pulse();
    };
    piece->runAction(sequence(delay(kTakeOffSeconds),
                              easeSineIn(bezierTo(seconds, from + px(300, 300), to + px(300, -300), to)), land,
                              fadeOut(0.2f), removeSelf()));
    piece->runAction(sequence(delay(kTakeOffSeconds), scaleTo(0.5f, 0.68f)));

    if (Node* trail = add(effects.particles(UIAnimationParticle::RewardStarsTail), from, Z::Trails)) {
        trail->runAction(make<FollowNode>(piece, containerNode->getAnchorInPoints()));
        // The trail goes when the piece lands. The piece needs another 0.2 s to fade, so it is
        // still there for as long as the trail follows it.
        trail->runAction(sequence(delay(kTakeOffSeconds + seconds), removeSelf()));
    }
}

void WinAlert::updateUserInfo(float dt) {
    const UserData* user = DataManager::currentUser();
    if (silver.counter) silver.counter->countTowards(user->getSilver(), dt);
    if (coins.counter) coins.counter->countTowards(user->getCoin(), dt);
}

}  // namespace game
