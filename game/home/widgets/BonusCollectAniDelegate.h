#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/config/RewardType.h"

namespace game {

/// What flies, which decides where it goes.
enum class CollectAniType { Coins = 0, Lives = 1, Boosters = 2, Room = 3 };

/// How a reward flies; nothing for a kind that stays where it is.
std::optional<CollectAniType> collectAniTypeOf(RewardType reward);

/// A screen into whose counters and buttons rewards can fly. A dialog that grants something asks whether its parent is
/// one:
///
///     if (auto* screen = dynamic_cast<BonusCollectAniDelegate*>(getParent())) {
///         BonusCollectAniDelegate::holdCounters();
///         user->addCoin(100);
///         screen->playCollectAni(icon, CollectAniType::Coins, true);
///     }
class BonusCollectAniDelegate : public Layer {
public:
    /// Makes the counters keep their present values, whatever is granted, until a flight with `endTempShow` arrives.
    static void holdCounters();

    /// Swells, then flies. Coins fly as five coins and leave the node where it is; for anything else the node itself
    /// flies, without its child "BG". With `endTempShow`, and also without a node, the counters go on after a second.
    virtual void playCollectAni(Node* node, CollectAniType type, bool endTempShow);
    /// The same without the swelling, and quicker.
    virtual void playNewCollectAni(Node* node, CollectAniType type, bool endTempShow);

    /// Where a kind flies to, in the world, and what stands there, if anything.
    virtual Vec2 getDesPos(CollectAniType type) = 0;
    virtual Node* getDesNode(CollectAniType type) = 0;

    /// Lets the counters go on, since no flight will arrive any more. An override calls this.
    void onExit() override;

protected:
    /// Lets the counters go on in a second.
    void endTempShowSoon();

private:
    /// False if there is nothing to fly.
    bool prepareFlight(Node* node, bool endTempShow);
    Node* addCoin(Vec2 start, int index);
    /// Takes the node from where it is shown.
    void takeOver(Node* node, Vec2 start);
    Action* coinLanding(Vec2 destination, int index);
    Action* burstAt(Vec2 destination);
};

}  // namespace game
