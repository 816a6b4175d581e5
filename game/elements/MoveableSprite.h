#pragma once

#include <functional>

#include "game/config/TilePos.h"
#include "game/data/level/elements/ClearableElementData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// An element that lies loose among the candies: it is selected, swapped and hinted at, and it falls.
class MoveableSprite : public ClearableSprite {
public:
    using MoveCallback = std::function<void(MoveableSprite*)>;
    using PortalCallback = std::function<void(MoveableSprite* sprite, MoveableSprite* mirror)>;

    MoveableSprite();
    bool init(MoveableElementData* data) { return ClearableSprite::init(data); }
    MoveableElementData* getMoveableElementData() const { return static_cast<MoveableElementData*>(getElementData()); }
    MoveableSprite* createAMirrorSprite() override = 0;
    MoveableSprite* asMoveable() final { return this; }

    // Selecting and swapping

    void selected();
    void unselected();
    /// Ignored, with no callback, unless it is free, at rest and swappable. A hint or a push is stopped first.
    void runExchangeAction(Vec2 target, bool isFront);
    void exchangeDone();

    // Hints

    void runHintAction();
    /// The hint on the piece that should be moved.
    void runHintActionWithMove(Direction towards);
    /// Puts the piece back as it was; nothing without a hint.
    void stopHintAction();
    /// The glow with which a tutorial points at it.
    void runHintLightAction();
    void stopHintLightAction();

    // Bounces

    /// The landing, as hard as the fall was fast.
    void rebound(Vec2 fallDirection);
    /// A nudge from a clear next to it.
    void pushAndBack(float wait, Vec2 offset);
    void stopPushAndBack();
    bool getIsBoundingWithCheckAction() const;

    // Falling

    /// Starts or prolongs a fall. The path runs from the destination back to the present cell.
    void moveAlongPath(const TilePosList& path);
    /// One frame of the fall.
    void updateForMoving(float dt);
    void moveToNextTilePos();
    /// The cells still to pass, the next one first.
    TilePosList& getRepairPath() { return repairPath; }
    const TilePosList& getRepairPath() const { return repairPath; }
    /// The path has run out, but a new one may take the fall on at its present speed.
    void stopMoveWithoutResetData();
    /// The fall is over.
    void stopMoveAndResetMoveData();
    void pauseMoving();

    /// The direction of the present leg of a fall, in cells.
    Vec2 getDirection() const { return direction; }
    void setDirection(Vec2 value) { direction = value; }
    float getMoveVelocity() const { return moveVelocity; }
    void setMoveVelocity(float value) { moveVelocity = value; }
    /// Whether it is new, and on its way into its first cell.
    bool getIsMovingToEnter() const { return isMovingToEnter; }
    void setIsMovingToEnter(bool value) { isMovingToEnter = value; }
    /// The cell to swap back to, which the board keeps here.
    int getExchangeBackRow() const { return exchangeBackRow; }
    void setExchangeBackRow(int value) { exchangeBackRow = value; }
    int getExchangeBackCol() const { return exchangeBackCol; }
    void setExchangeBackCol(int value) { exchangeBackCol = value; }
    bool getIsBounding() const { return isBounding; }
    void setIsBounding(bool value) { isBounding = value; }
    Vec2 getOriginPosBeforeBound() const { return originPosBeforeBound; }
    bool getIsExchangeFront() const { return isExchangeFront; }
    void setIsExchangeFront(bool value) { isExchangeFront = value; }
    bool getIsMovingPaused() const { return isMovingPaused; }
    void setIsMovingPaused(bool value) { isMovingPaused = value; }

    MoveCallback exchangeDoneCallback;
    MoveCallback enterFinishedCallback;
    /// The layer adds the mirror to the board in the first and removes it in the second; the sprite moves it.
    PortalCallback beginPortalCallback;
    PortalCallback endPortalCallback;

private:
    void startHint(Action* motion);
    bool hasReached(Vec2 point, Vec2 target) const;
    void beginPortal();
    void placeMirror();
    void endPortal();
    void finishEntering();

    Sprite* selectedFrame = nullptr;
    Sprite* hintLightSprite = nullptr;
    TilePosList repairPath;
    RefPtr<TilePos> currentTilePos;
    RefPtr<TilePos> nextTilePos;
    Vec2 direction;
    /// Where the fall had got to when its path ran out, before it snapped onto the last cell.
    Vec2 pathEndPos;
    Vec2 hintOriginPos;
    Vec2 originPosBeforeBound;
    float moveVelocity;
    float lastMoveVelocity = 0;
    int exchangeBackRow = 0;
    int exchangeBackCol = 0;
    bool isMovingToEnter = false;
    bool isBounding = false;
    bool isExchangeFront = false;
    bool isMovingPaused = false;
};

}  // namespace game
