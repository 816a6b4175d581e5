// What each kind of step lights up and points at.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/render/Clips.h"
#include "engine/render/Sprite.h"
#include "game/config/ConfigConstants.h"
#include "game/config/GuideCfg.h"
#include "game/data/player/ConstantRes.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/room/SlotDetail.h"
#include "game/level/GuideLayer.h"
#include "game/ui/DashLine.h"
#include "game/ui/DeviceUtil.h"
#include "game/ui/Layout.h"
#include "game/ui/PropMenuItem.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

/// From the fingertip to the top left corner of the hand's picture, on a cell and on a button.
constexpr Vec2 kHandOnCell{-84, 32};
// The picture hangs from the fingertip, so this offset is added to the spot to be touched.
constexpr Vec2 kHandOnButton{-50, 0};
// Scale of the hand while it is lifted; a press shrinks it to 1, and letting go brings it back to
// this.
constexpr float kRaisedHand = 1.1f;

/// The outline walk's four headings, clockwise from "up": the corner that the heading leads to, and the cells ahead
/// and diagonally ahead on the outside. All are offsets from the current cell.
struct Heading {
    Cell corner;
    Cell ahead;
    Cell diagonal;
};
// The order is up, right, down, left, so the next entry is a right turn and the one before it a
// left turn. The walk keeps the group on its right-hand side: going up, it follows a cell's left
// edge and arrives at that cell's top left corner.
constexpr std::array kHeadings{Heading{{0, 0}, {-1, 0}, {-1, -1}}, Heading{{0, 1}, {0, 1}, {-1, 1}},
                               Heading{{1, 1}, {1, 0}, {1, 1}}, Heading{{1, 0}, {0, -1}, {1, -1}}};

Cell shifted(Cell cell, Cell offset) { return {cell.row + offset.row, cell.col + offset.col}; }

}  // namespace

// Has to run before the next step is built. `raiseHand` does not stop the hand's actions, so a
// loop left over from the old step would run on beside the new one. Arrows need no such care here,
// since `pointDown` stops the actions of the arrow it is given.
void GuideLayer::clearStep() {
    for (Node* prop : props) prop->removeFromParent();
    props.clear();
    buttonArea.reset();
    for (Node* pointer : {pointerArrow, bubbleArrow, hand}) pointer->setVisible(false);
    hand->stopAllActions();
}

// Whatever goes in through here lasts until `clearStep` takes it off the overlay, so callers need
// not keep the pointer for cleaning up.
Node* GuideLayer::addProp(Node* prop, Vec2 point, Z z) { return props.emplace_back(addChildAt(prop, point, z)); }

// The arrow sits at the origin until `pointDown` gives it a place, a direction and its motion.
Node* GuideLayer::addArrow() { return addProp(frameSprite("Guide/arrow.png"), {}, Z::Pointer); }

void GuideLayer::lightCells(const GuideStepCfg& step) {
    Node* holes = make<Node>();
    // The fresh stencil goes in before the callback is checked, so the holes of the previous step
    // vanish even when the host cannot tell where cells are.
    clip->setStencil(holes);
    if (!tilePositionCallback) return;
    const char* shape = isStep(kRoundLightGuide, 1) ? "Guide/round_4.png" : "TileBgLayer/1.png";
    for (const TilePosList& group : step.getAllLightPosArray()) {
        outline(group);
        for (const auto& cell : group)
            holes->addChildAt(frameSprite(shape), cellPosition(cell->getCell()))->setScale(gameTileScale);
    }
}

// Each group gets a line of its own. Collecting the cells by key drops duplicates and puts the
// smallest key first, which is where the walk starts.
void GuideLayer::outline(const TilePosList& group) {
    std::map<int, RefPtr<TilePos>> cells;
    for (const auto& cell : group) cells[GameKey::getKey(cell->getCell())] = cell;
    // Half a tile to the left and up, from the position the host gives for a cell to its top left
    // corner.
    const Vec2 toCorner = Vec2(-0.5f, 0.5f) * (ConstantRes::getTileSize() * gameTileScale);
    auto* line = make<DashLine>(px(15), px(20), px(10), -80.f);
    // Corners may be named by cells just outside the group, so the host is asked for their
    // positions too: the lone cell (2, 3) has its lower right corner at (3, 4).
    for (Cell corner : calculateMaskLineArea(cells)) line->addPath(cellPosition(corner) + toCorner);
    addProp(line, {}, Z::Outline);
    line->startAnimation();
}

// Walks along the edge cell by cell and notes a corner after every side, also on straight
// stretches. The lone cell (2, 3) gives (2, 3), (2, 4), (3, 4), (3, 3) and again (2, 3). Cells
// that touch the rest only by a corner are not reached, and holes inside the group get no line.
std::vector<Cell> GuideLayer::calculateMaskLineArea(const std::map<int, RefPtr<TilePos>>& cells) const {
    if (cells.empty()) return {};
    // The cell with the smallest key has nothing above it or to its left, so its top left corner is on the outline.
    Cell cell = cells.begin()->second->getCell();
    const auto inGroup = [&](Cell offset) { return cells.contains(GameKey::getKey(shifted(cell, offset))); };
    std::vector<Cell> corners;
    // The wrap happens between rounds: a right turn from "left" makes 4, which becomes 0, "up".
    for (size_t heading = 0;; heading %= kHeadings.size()) {
        const auto& [corner, ahead, diagonal] = kHeadings[heading];
        corners.push_back(shifted(cell, corner));
        // The size check keeps the very first corner from counting as the end, as it would equal
        // itself.
        if (corners.size() > 1 && corners.back() == corners.front()) return corners;
        // Nothing ahead means a convex corner: the walk stays on this cell and turns right to
        // follow its next side.
        if (!inGroup(ahead)) {
            ++heading;
        } else if (inGroup(diagonal)) {
            // Both cells ahead belong to the group, so the edge bends outwards. The walk goes on
            // along the diagonal cell and turns left; adding 3 instead of subtracting 1 keeps the
            // unsigned index from falling below 0.
            cell = shifted(cell, diagonal);
            heading += kHeadings.size() - 1;
        } else {
            // Only the cell straight ahead belongs to the group, so the edge runs on in the same
            // heading.
            cell = shifted(cell, ahead);
        }
    }
}

void GuideLayer::showPointers(GuideStepCfg& step) {
    // Comes first because it may take `pointerArrow` for the step's booster. In a step that uses a
    // booster, `pointAtLitCell` then moves that same arrow onto the board.
    showBoosters(step);
    switch (step.getGuideStepType()) {
        case GuideStepType::Tap: bubbleArrow->setVisible(true); break;
        case GuideStepType::Swap: showSwap(step); break;
        case GuideStepType::ChooseBooster: break;
        case GuideStepType::UseBooster: pointAtLitCell(step); break;
        case GuideStepType::SlotButton: showSlotButton(); break;
        case GuideStepType::SlotDetail: showSlotDetail(); break;
        case GuideStepType::Arrow:
            if (arrowPositionCallback) pointDown(pointerArrow, arrowPositionCallback() + px(0, 200));
            break;
        case GuideStepType::ThreeArrows: pointAtMarkers(); break;
        case GuideStepType::StartButton: showStartButton(); break;
    }
}

// One cell is tapped and two are dragged between; with any other number the hand stays hidden.
void GuideLayer::showSwap(GuideStepCfg& step) {
    if (!tilePositionCallback) return;
    if (swapHintCallback) swapHintCallback(&step);
    const TilePosList& cells = step.getSwapCandyPos();
    const auto handOn = [&](int index) { return cellPosition(cells[index]->getCell()) + px(kHandOnCell); };
    if (cells.size() == 1) tapWithHand(handOn(0), 0);
    if (cells.size() == 2) dragWithHand(handOn(0), handOn(1));
}

void GuideLayer::showBoosters(const GuideStepCfg& step) {
    if (!boosterPositionCallback) return;
    if (step.getGuideBoostID() != BoostID::None) {
        // The step's own booster takes the shared arrow and is the one that sets `buttonArea`; the
        // three below are merely shown, each with an arrow of its own.
        const Node* copy = showBooster(step.getGuideBoostID(), pointerArrow);
        buttonArea = Rect::around(copy->getPosition(), copy->getContentSize() * gameBottomScale);
    }
    if (getGuideID() == GuideID::RandomSpecials)
        for (BoostID booster : {BoostID::RandomSpecials, BoostID::SuperCake, BoostID::DoubleMissile})
            showBooster(booster, addArrow());
}

// Calls `boosterPositionCallback` unchecked, so the caller has to make sure that it is set, as
// `showBoosters` does.
Node* GuideLayer::showBooster(BoostID booster, Node* arrow) {
    auto* copy = make<PropMenuItem>(booster);
    copy->setName("guideBooster");
    copy->setToGuide(true);
    // Relies on the order of the `BoostID` values: those from `Hammer` on take the in-level scale.
    const float ownScale = booster >= BoostID::Hammer ? PropMenuItem::kInLevelScale : 1;
    copy->setScale(ownScale * gameBottomScale);
    addProp(copy, boosterPositionCallback(booster));
    const float lift = copy->getHeight() / 2 * ownScale + px(100) * gameBottomScale;
    pointDown(arrow, copy->getPosition() + Vec2(0, lift), gameBottomScale);
    return copy;
}

void GuideLayer::pointAtLitCell(const GuideStepCfg& step) {
    const std::vector<TilePosList>& lit = step.getAllLightPosArray();
    // The first cell of the first group is the target, so both the list and that group must hold
    // something.
    if (!tilePositionCallback || lit.empty() || lit[0].empty()) return;
    const float lift = ConstantRes::getTileSize() / 2 + px(100) * gameBottomScale;
    pointDown(pointerArrow, cellPosition(lit[0][0]->getCell()) + Vec2(0, lift), gameBottomScale);
}

void GuideLayer::pointAtMarkers() {
    if (!markerPositionCallback) return;
    // The first marker uses the lasting arrow, which `clearStep` hides; the other two get arrows
    // that go with the step.
    for (int marker : {1, 2, 3})
        pointDown(marker == 1 ? pointerArrow : addArrow(), markerPositionCallback(marker) + px(0, 300));
}

void GuideLayer::showSlotButton() {
    if (!slotButtonPositionCallback) return;
    Node* copy = addProp(frameSprite("BuildMainLayer/SlotButton/type_1.png"), toLocal(slotButtonPositionCallback()));
    Sprite* light = copy->addChildAt(frameSprite("BuildMainLayer/SlotButton/light.png"), copy->getContentCenter(), -1);
    light->setBlend(Blend::Additive);
    light->runAction(repeatForever(rotateBy(2, 360)));
    copy->setScale(0.001f);
    copy->runAction(sequence(delay(0.1f), easeBackOut(scaleTo(0.45f, buildLayerScale))));
    // Worked out from the final scale, because the copy is still at 0.001 here and its bounding
    // box would be next to nothing.
    buttonArea = Rect::around(copy->getPosition(), copy->getContentSize() * buildLayerScale);
    // The hand waits until the button has popped up: 0.1 s of delay and 0.45 s of growing make
    // 0.55 s.
    tapWithHand(copy->getPosition() + px(kHandOnButton), 0.55f);
}

void GuideLayer::showSlotDetail() {
    if (!slotDetailPositionCallback) return;
    Node* card = addProp(SlotDetail::makeCard("BuildItemName-Paper", 600), toLocal(slotDetailPositionCallback()));
    card->setScale(buildLayerScale);
    // Read after the scale is set, so that the area matches the card as it is shown.
    buttonArea = card->getBoundingBox();
    tapWithHand(card->getPosition() + px(kHandOnButton), 0);
}

void GuideLayer::showStartButton() {
    if (!startButtonPositionCallback) return;
    const Vec2 point = startButtonPositionCallback();
    Node* copy = addProp(frameSprite("BuildMainLayer/btn_start_1.png"), toLocal(point));
    // Caps the number for players who are through: with 500 levels and level 501 unlocked, the
    // button says 500.
    const int level = std::min(kGameTotalLevelNum, DataManager::currentUser()->getUnlockLevel());
    copy->addChildAt(make<VLLabelSpriteFrame>(std::to_string(level), "BuildMainLayer/StartNum/"), px(138, 158))
        ->setCharacterOffset(px(-10, 0));
    buttonArea = copy->getBoundingBox();
    if (DeviceUtil::isScaleForPad()) copy->setScale(0.8f);
    pointDown(pointerArrow, point + px(0, 260));
}

// The arrow bobs 20 up and back in a second, starting from `point`, so callers pass a spot above
// the target. Stopping the old motion before placing it matters: the moves are relative, and a
// second loop would add to the first.
void GuideLayer::pointDown(Node* arrow, Vec2 point, float scale) {
    arrow->stopAllActions();
    arrow->setVisible(true);
    arrow->setPosition(point);
    arrow->setRotation(180);
    arrow->setScale(scale);
    arrow->runAction(repeatForever(moveBy(0.5f, px(0, 20)), moveBy(0.5f, px(0, -20))));
}

// Leaves the hand fully transparent; it appears when the action that follows fades it in, and so
// stays unseen during a wait.
void GuideLayer::raiseHand(Vec2 point) {
    hand->setVisible(true);
    hand->setPosition(point);
    hand->setOpacity(0);
    hand->setScale(kRaisedHand);
}

void GuideLayer::tapWithHand(Vec2 point, float wait) {
    raiseHand(point);
    const auto keepTapping = [this] {
        Action* tap =
            sequence(together(easeSineOut(scaleTo(0.3f, 1)), fadeIn(0.3f)), easeSineIn(scaleTo(0.3f, kRaisedHand)));
        // Two taps of 0.6 s and a pause of 1 s make a round of 2.2 s.
        hand->runAction(repeatForever(repeat(2, tap), delay(1)));
    };
    hand->runAction(after(wait, keepTapping));
}

void GuideLayer::dragWithHand(Vec2 from, Vec2 to) {
    const Vec2 hover = px(20, -20);
    raiseHand(from);
    Action* press = easeSineOut(together(scaleTo(0.3f, 1), fadeIn(0.3f), moveTo(0.3f, from)));
    Action* release = easeSineIn(together(fadeOut(0.3f), scaleTo(0.3f, kRaisedHand), moveTo(0.3f, to + hover)));
    // Each round begins by putting the hand back to the start. The jump is not seen, because
    // `release` has faded it out by then and `press` fades it in again.
    hand->runAction(repeatForever(placeAt(from + hover), press, easeSineInOut(moveTo(1, to)), release, delay(0.5f)));
}

}  // namespace game
