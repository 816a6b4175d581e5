#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "game/config/RoleType.h"

namespace engine {
class SkeletonAnimation;
class Sprite;
}  // namespace engine

namespace game {

class RoleData;
class TargetSprite;

/// What a guest is doing.
enum class RoleStatus {
    None = -1,
    Waiting = 0,
    Turning = 1,
    Walking = 2,
    TurningSad = 3,
    Celebrating = 4,
    Leaving = 5,
    Idling = 6,
    Recovering = 7,
};

/// A guest at the counter, with a bubble that shows the order. Its position is at the guest's feet.
/// The head of a family also makes its companions, whom the guests layer walks in and out beside it.
class RoleSprite : public Node {
public:
    /// Fails without a guest.
    bool init(RoleData* guest);
    /// Reads the look of a kind of guest, and of its companions, ahead of the first of them.
    static void preload(RoleType type);

    RoleData* getRoleData() const { return roleData.get(); }
    RoleType getRoleType() const;
    RoleStatus getRoleStatus() const { return roleStatus; }
    /// Whether the guest looks sad because the moves are running out.
    bool getDepressing() const { return depressing; }
    /// The bubble, and the icon in it; a guest who wants nothing has no icon.
    Sprite* getTargetBG() const { return targetBG; }
    TargetSprite* getTargetSprite() const { return targetSprite; }
    const std::vector<RefPtr<RoleSprite>>& getCompanions() const { return companions; }
    RoleSprite* getChildRoleAnimation1() const { return companions.empty() ? nullptr : companions[0].get(); }
    RoleSprite* getChildRoleAnimation2() const { return companions.size() < 2 ? nullptr : companions[1].get(); }

    /// Starts walking on the spot.
    void move();
    /// Turns to the player and shows the order.
    void turn();
    void wait();
    /// Fidgets once.
    void idle();
    /// Cheers for a delivery. True only if this very guest starts to; in a family it may be a companion.
    bool achieve();
    /// Waves goodbye, then walks on the spot.
    void leave();
    /// Turns sad until `failToNormal`.
    void fail();
    void failToNormal();

    void showTarget();
    void hideTarget();
    /// Makes the bubble pulse and sparkle for a delivery.
    void doTargetBGCollectAni();

    /// Lets a guest who has waited for a while fidget now and then.
    void updateForIdle(float dt);

private:
    void buildBubble(Vec2 place, float scale);
    void pivotBubble(Vec2 anchor);
    /// Plays a clip once, and then waits again.
    void act(RoleStatus status, const std::string& clip);

    RefPtr<RoleData> roleData;
    SkeletonAnimation* skeleton = nullptr;
    Sprite* targetBG = nullptr;
    TargetSprite* targetSprite = nullptr;
    std::vector<RefPtr<RoleSprite>> companions;
    double lastWaitTime = 0;
    RoleStatus roleStatus = RoleStatus::None;
    bool depressing = false;
};

}  // namespace game
