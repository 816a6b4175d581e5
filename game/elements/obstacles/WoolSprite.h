#pragma once

#include <vector>

#include "game/data/level/elements/LinkedData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

enum class WoolAniStatus { Waiting = 0, Activated = 1, Moving = 2, Arrived = 3 };

/// A wool ball, which counts its hits, or the cup at the end of its line. The board does the rolling.
class WoolSprite : public SpriteKind<WoolSprite, WoolData, ClearableSprite> {
public:
    WoolData* getWoolData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void update(float dt) override;

    /// The cup takes in a ball that comes from a neighbouring cell and has no parent.
    void collectWool(int row, int col, WoolSprite* ball);
    void cupDisappear();
    /// Lets the matches that have hit the ball count again.
    void resetClearedNearGroupID() { clearedNearGroupIDs.clear(); }
    /// Counts a hit without showing it. The cause that counts is that of the wool's record.
    void addCountWhenHide(ClearCause);

    void playWaitAni();
    void playActivateAni();
    void playMovingAni();
    void playMoveEndAni();

    bool getIsRolling() const { return isRolling; }
    void setIsRolling(bool value) { isRolling = value; }
    /// Whether the ball has stopped on a cell that it cannot take yet.
    bool getIsWaitngForDes() const { return isWaitngForDes; }
    void setIsWaitngForDes(bool value) { isWaitngForDes = value; }
    /// Whether a hit is still on its way, so that the ball must not roll yet.
    bool getIsWaitngForCause() const { return isWaitngForCause; }
    void setIsWaitngForCause(bool value) { isWaitngForCause = value; }
    /// Whether its line goes on outside the window.
    bool getIsReachedEdge() const { return isReachedEdge; }
    void setIsReachedEdge(bool value) { isReachedEdge = value; }
    bool getIsBlocked() const { return isBlocked; }
    void setIsBlocked(bool value) { isBlocked = value; }
    WoolAniStatus getAniStatus() const { return aniStatus; }
    void setAniStatus(WoolAniStatus value) { aniStatus = value; }

private:
    void showCup();
    /// Notes the match next door that hits the ball; false when that match has counted already.
    bool countsAsNewHit();
    void playMovement(WoolAniStatus status);

    float causeWaitTime = 0.0f;
    std::vector<int> clearedNearGroupIDs;
    bool isRolling = false;
    bool isWaitngForDes = false;
    bool isWaitngForCause = false;
    bool isReachedEdge = false;
    bool isBlocked = false;
    WoolAniStatus aniStatus = WoolAniStatus::Waiting;
};

}  // namespace game
