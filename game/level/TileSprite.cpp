/*
 * Builds the look of one board cell from its tile data and flashes its portals. init does all the
 * building: a hole gets its size and nothing else, while other cells get a background and then
 * whatever belt, arrows, portals and marker the data calls for. The background is the sprite's own
 * child; the other pieces are kept alive by RefPtr members and positioned in the cell's
 * coordinates, so whoever shows them must allow for the cell's position.
 */
#include "game/level/TileSprite.h"

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/level/TilesLayerData.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/GameAnimationCache.h"
#include "game/level/BeltShape.h"
#include "game/ui/DirectionToVec2.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {
namespace {

// How long a portal flash lasts before the idle animation is started again.
constexpr float kPortalPassSeconds = 1.2f;

/// The two ends of a portal: where pieces go in, and where they come out.
struct PortalLook {
    GameAnimation idle;
    const char* frame;
    const char* sparks;
};
constexpr PortalLook kPortalIn{
    GameAnimation::PortalInIdle, "GameLayer/PortalIn_Bottom.pvr.z",
    "GameLayer/GameAnimations/PortalInEffect/Effect_PortalExit/Effect_PortalEnter_Lizi1.plist"};
constexpr PortalLook kPortalOut{
    GameAnimation::PortalOutIdle, "GameLayer/PortalOut_Top.pvr.z",
    "GameLayer/GameAnimations/PortalOutEffect/Effect_PortalEnter/Effect_PortalEnter_Lizi1.plist"};

/// How the picture of a bend, which turns from rightwards to downwards, is laid for each of the eight bends.
struct BendLook {
    Direction entry;
    Direction exit;
    float rotation;
    bool flipX = false;
    bool flipY = false;
};
// Entry and exit are directions of travel, and flips apply before the rotation. For Left to Down,
// the vertical flip turns the picture into rightwards then up, and the half turn makes that
// leftwards then down. Straight runs have no row here.
constexpr BendLook kBendLooks[] = {
    {Direction::Down, Direction::Left, 90},         {Direction::Up, Direction::Left, 270, false, true},
    {Direction::Down, Direction::Right, 270, true}, {Direction::Up, Direction::Right, 270},
    {Direction::Right, Direction::Up, 180, true},   {Direction::Left, Direction::Up, 180},
    {Direction::Right, Direction::Down, 0},         {Direction::Left, Direction::Down, 180, false, true},
};

Vec2 vectorOf(Direction direction) { return DirectionToVec2::getVec2WithDirection(direction); }

/// The rotation that makes a picture which points down point that way.
float turnFromDown(Direction direction) {
    // Positive angles turn clockwise, so -90 swings a picture from down to right.
    return direction == Direction::Up ? 180 : direction == Direction::Right ? -90 : direction == Direction::Left ? 90 : 0;
}

bool isVertical(Direction direction) { return rowStep(direction) != 0; }

Sprite* makeGate(Vec2 point, float rotation) {
    Sprite* gate = frameSprite("GameElement/conveyor_gate.png");
    // The middle of the picture's right side is pinned to the point, and the rotation turns the
    // gate about it.
    gate->place(Anchor::Right, point);
    gate->setRotation(rotation);
    return gate;
}

void playIdle(const PortalLook& look, Armature* glow) {
    if (glow) GameAnimationCache::sharedInstance()->playAnimation(look.idle, glow, false, 0);
}

}  // namespace

TileSprite::TileSprite() = default;

// Constructor and destructor stay out of the header, which only forward-declares the types that
// the RefPtr members hold.
TileSprite::~TileSprite() = default;

bool TileSprite::init(TileData* tile, TilesLayerData* layer) {
    if (!tile || !layer) return false;
    tileData = tile;
    tilesLayerData = layer;
    setAnchorPoint(Anchor::Center);
    setContentSize({ConstantRes::getTileSize(), ConstantRes::getTileSize()});
    // A hole succeeds with its size and data set, but every decoration stays null, and so does
    // backgroundSprite.
    if (tile->isHole()) return true;

    // Gives a checkerboard: cells (0, 0) and (1, 1) share a picture, and (0, 1) gets the other.
    const bool even = (tile->getRow() + tile->getCol()) % 2 == 0;
    backgroundSprite = addChildAt(frameSprite(even ? "TileBgLayer/1.png" : "TileBgLayer/2.png"), getContentCenter());
    // A cell is no whole number of pixels, and its picture must leave no gap.
    backgroundSprite->setContentSize(getContentSize());

    if (tile->getConveyType() != ConveyType::None) buildBelt();
    if (tile->getTileType() == TileType::DrinkExit) buildOutArrows();
    // The names cross over: a portal tile that leads into this cell means that pieces come out
    // here, so it gets the out end.
    if (tile->getEnterPortalTileData()) portalOut = buildPortal(false);
    if (tile->getExitPortalTileData()) portalIn = buildPortal(true);
    buildSpawnMarker();
    return true;
}

// Starts from the straight piece, then lets a bend and after it the gates replace the picture. The
// order matters, because later steps override earlier ones.
void TileSprite::buildBelt() {
    const Direction flow = directionOf(tileData->getConveyType());
    conveyorSprite = frameSprite("Conveyor/conveyor_1.png");
    conveyorSprite->setRotation(beltRotation(flow));
    // The straight piece hides the background; showPiece brings it back for the other pictures.
    backgroundSprite->setVisible(false);
    const auto showPiece = [this](const char* frame) {
        conveyorSprite->setPicture(frame);
        backgroundSprite->setVisible(true);
    };

    for (const BendLook& bend : kBendLooks) {
        // A bend needs both the right exit and a neighbouring belt that feeds this cell from the
        // side. If the feed comes from straight behind, no row matches and the straight piece
        // stays.
        if (bend.exit != flow || !isFedByBelt(*tilesLayerData, tileData->getCell(), bend.entry)) continue;
        showPiece("Conveyor/conveyor_2.png");
        conveyorSprite->setRotation(bend.rotation);
        if (bend.flipX) conveyorSprite->setFlippedX(true);
        if (bend.flipY) conveyorSprite->setFlippedY(true);
    }

    const Vec2 toExit = vectorOf(flow) * (getWidth() / 2);
    // A row of -1 means that the belt has no such link. The gate of an incoming link stands on the
    // edge where the flow enters.
    if (tileData->getEnterConveyTileRow() != -1) {
        showPiece("Conveyor/conveyor_3.png");
        conveyorSprite->setFlippedX(false);
        // The extra half turn makes this gate face the opposite way to one at the exit edge.
        portalConveyInSprite = makeGate(getContentCenter() - toExit, beltRotation(flow) + 180);
    }
    if (tileData->getExitConveyTileRow() != -1) {
        showPiece("Conveyor/conveyor_3.png");
        conveyorSprite->setFlippedX(true);
        portalConveyOutSprite = makeGate(getContentCenter() + toExit, beltRotation(flow));
    }
    // Done after the last change of picture, so that whichever piece was chosen fills the cell.
    conveyorSprite->setContentSize(getContentSize());
    conveyorSprite->setPosition(getContentCenter());
}

void TileSprite::buildOutArrows() {
    const Direction out = tileData->getOutDirection();
    // Both arrows start alike, transparent and on the same spot, px(40) inside the exit edge.
    for (RefPtr<Sprite>* slot : {&tileOutSprite, &tileOutSprite2}) {
        Sprite* arrow = frameSprite("GameLayer/out.png");
        arrow->setPosition(getContentCenter() + vectorOf(out) * (getWidth() / 2 - px(40)));
        arrow->setRotation(turnFromDown(out));
        arrow->setOpacity(0);
        *slot = arrow;
    }
}

TileSprite::Portal TileSprite::buildPortal(bool isIn) const {
    const PortalLook& look = isIn ? kPortalIn : kPortalOut;
    const Direction flow = isIn ? tileData->getOutDirection() : tileData->getInDirection();
    // Pieces leave through the edge they move towards, but arrive through the edge behind them.
    // With an in direction of Down, the out portal therefore sits on the top edge.
    const Vec2 outwards = isIn ? vectorOf(flow) : -vectorOf(flow);
    const Vec2 edge = getContentCenter() + outwards * (getWidth() / 2);
    const float turnFromUp = turnFromDown(flow) + 180;

    auto* animations = GameAnimationCache::sharedInstance();
    const Portal portal{animations->createArmature(look.idle), SpriteUtil::create(look.frame),
                        make<ParticleSystem>(animations->getCachedParticleData(look.sparks))};
    if (portal.glow) {
        portal.glow->setPosition(edge + outwards * px(2));
        portal.glow->setRotation(turnFromUp);
        playIdle(look, portal.glow);
    }
    portal.frame->setPosition(edge);
    // The frame's turn depends on the axis: for Down the frame gets 0 and the glow 180, while for
    // Right both get 90.
    portal.frame->setRotation(isVertical(flow) ? turnFromDown(flow) : turnFromUp);
    if (portal.sparks) portal.sparks->setPosition(edge - outwards * px(50));
    return portal;
}

void TileSprite::buildSpawnMarker() {
    const SpecialRepairData* rule = tileData->getSpecialRepairData();
    if (!rule || !tileData->getShowSpecialRepair()) return;
    // A rule without any rates has no effect to announce, so it gets no marker.
    if (rule->getAllRepairRates().empty() && rule->getAllRepairMinRates().empty()) return;

    const Direction in = tileData->getInDirection();
    Sprite* marker = frameSprite("GameLayer/effectenter.png");
    marker->setCascadeOpacity(true);
    // The marker's foot stands 3/8 of a cell from the centre, which is 1/8 inside the edge where
    // pieces enter, and the picture extends outwards from there.
    marker->place(Anchor::Bottom, getContentCenter() - vectorOf(in) * (0.375f * getWidth()));
    marker->setRotation(turnFromDown(in));
    if (const std::string piece = rule->getDisplayFrameName(); !piece.empty()) {
        marker->addChildAt(frameSprite(piece), marker->getContentCenter())->setScale(0.4f);
    }
    // Added after the piece so that it lies over it; the leaf follows and comes on top.
    marker->addChildAt(frameSprite("GameLayer/effectenter_front.png"), marker->getContentCenter());
    effectEnterLeafSprite =
        marker->addChildAt(frameSprite("GameLayer/effectenter_leaf.png"), {marker->getWidth() / 2, px(30)});
    effectEnterSprite = marker;
}

void TileSprite::playPortalAnimation(bool isIn) {
    Armature* glow = isIn ? portalIn.glow : portalOut.glow;
    // Both ends share one flag, so a call during a flash is dropped even if it is for the other
    // portal.
    if (isPlayingPortal || !glow) return;
    isPlayingPortal = true;
    glow->play("Level2", false);
    // The timer runs on this node, whose members keep the glow alive, so the bare pointer stays
    // valid in the callback.
    runAction(after(kPortalPassSeconds, [this, isIn, glow] {
        isPlayingPortal = false;
        playIdle(isIn ? kPortalIn : kPortalOut, glow);
    }));
}

}  // namespace game
