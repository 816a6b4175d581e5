#pragma once

#include "engine/action/Action.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "game/config/Direction.h"
#include "game/config/TileType.h"

namespace game {

class ConveyorData;
class TilePos;
class TilesLayer;

/// An arrow that walks round its belt for ever.
class ConveyorArrowSprite : public Node {
public:
    bool init();

    /// Turns the picture, not the node.
    void setRotation(float degrees) override;
    ConveyorArrowSprite* createAMirrorSprite() const;

    /// Starts the walk from a cell of the belt.
    void moveAlongConveyor(int row, int col, ConveyorData* belt, TilesLayer* tilesLayer);
    /// Passes a portal: shrinks away on this side while a copy grows on the other.
    void transferTo(Vec2 target, Direction enterType, Direction exitType);
    void endTransfer();

    bool getIsTranfer() const { return isTranfer; }
    ConveyorArrowSprite* getMirrorSprite() const { return mirrorSprite; }
    Direction getConveyorEnterType() const { return conveyorEnterType; }
    Direction getConveyorExitType() const { return conveyorExitType; }

    /// How far the arrow stands off its path, to round a corner. Whoever sets it moves the arrow by as much.
    Vec2 getOffsetForRound() const { return offsetForRound; }
    void setOffsetForRound(Vec2 offset) { offsetForRound = offset; }

private:
    Action* createStep(const TilePos& from, const TilePos& to, TilesLayer& tilesLayer);

    Node* container = nullptr;
    RefPtr<ConveyorArrowSprite> mirrorSprite;
    Vec2 transferTargetPos;
    Vec2 offsetForRound;
    Direction conveyorEnterType = Direction::None;
    Direction conveyorExitType = Direction::None;
    bool isTranfer = false;
};

/// Moves a belt arrow to a point, keeping its corner offset on top of the path. It moves no other node.
class MoveAlongPath : public Action {
public:
    MoveAlongPath(float seconds, Vec2 end) : Action(seconds), end(end) {}

private:
    void onStart() override;
    void update(float progress) override;

    ConveyorArrowSprite* arrow = nullptr;
    Vec2 origin;
    Vec2 end;
    Vec2 span;
    Vec2 previous;
};

}  // namespace game
