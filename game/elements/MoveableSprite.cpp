/*
 * Plays the short motions of a piece that is not travelling: the selection frame, the swap, the
 * hints, the landing and the push from a neighbour. Swaps, hints and pushes move the sprite
 * itself, so a swap or a new hint first stops a hint or push and puts the piece back on its saved
 * place. The landing moves mainSprite instead and leaves the piece's own position alone. Landing
 * and push share isBounding, and while it is set a second one is refused.
 */
#include "game/elements/MoveableSprite.h"

#include "engine/render/Sprite.h"
#include "game/board/GameController.h"
#include "game/data/level/TileData.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/PortalPassage.h"
#include "game/elements/VLMoveBy.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {
namespace {

// Takes twice the given time: 0.19 makes 0.38 seconds. The way back uses VLMoveBy, so a piece
// whose resting place has changed meanwhile is not carried beyond it.
Action* outAndBack(float secondsEachWay, Vec2 offset) {
    return sequence(easeSineOut(moveBy(secondsEachWay, offset)), easeSineIn(make<VLMoveBy>(secondsEachWay, -offset)));
}

}  // namespace

MoveableSprite::MoveableSprite() : moveVelocity(ConstantRes::getElementStartMoveVelocity()) {}

void MoveableSprite::selected() {
    // A second call must not stack another frame whose pointer would replace the first.
    if (selectedFrame) return;
    selectedFrame = addChildAt(frameSprite("GameLayerUI/SelectedFrame.png"), getContentCenter());
    selectedFrame->runAction(repeatForever(fadeTo(0.5f, 128), fadeTo(0.5f, 255)));
}

void MoveableSprite::unselected() { removeChild(std::exchange(selectedFrame, nullptr)); }

void MoveableSprite::runExchangeAction(Vec2 target, bool isFront) {
    if (getIsLock() || !elementData->isIdle() || !elementData->getCanExchange()) return;
    stopHintAction();
    stopPushAndBack();

    // The lock turns away a second swap until exchangeDone. The scaling takes 0.1 + 0.1 seconds,
    // which matches the 0.2 of the move.
    setIsLock(true);
    setStatus(ElementStatus::Swapping);
    isExchangeFront = isFront;
    runAction(sequence(scaleTo(0.1f, isFront ? 1.3f : 0.7f), scaleTo(0.1f, 1)));
    runAction(sequence(moveTo(0.2f, target), [this] { exchangeDone(); }));
}

// Frees the piece before it reports, so that the callback may start the swap back, which a locked
// piece would refuse.
void MoveableSprite::exchangeDone() {
    setStatus(ElementStatus::Idle);
    unlock();
    if (exchangeDoneCallback) exchangeDoneCallback(this);
}

void MoveableSprite::runHintAction() {
    startHint(
        together(sequence(scaleTo(0.5f, 1.05f), scaleTo(0.5f, 1)),
                 sequence(rotateTo(0.1333f, -5), rotateTo(0.2667f, 5), rotateTo(0.2667f, -5), rotateTo(0.1333f, 0))));
}

void MoveableSprite::runHintActionWithMove(Direction towards) {
    // The four moves add up to nothing (1 - 0.2 + 0.2 - 1), so the piece does not drift as the
    // hint repeats. Both sequences last one second.
    const Vec2 lean = cellStep(towards) * 0.22f;
    startHint(together(
        sequence(scaleTo(0.4f, 1.05f), delay(0.2f), scaleTo(0.4f, 1)),
        sequence(moveBy(0.35f, lean), moveBy(0.15f, lean * -0.2f), moveBy(0.15f, lean * 0.2f), moveBy(0.35f, -lean))));
}

void MoveableSprite::startHint(Action* motion) {
    stopHintAction();
    stopPushAndBack();
    // Saved after the two stops, because they may move the piece back. Saved earlier, a leaning
    // position would become the place to return to.
    hintOriginPos = getPosition();
    runAction(repeatForever(motion, delay(1)), ElementActionTag::Hint);
}

void MoveableSprite::stopHintAction() {
    if (!hasAction(ElementActionTag::Hint)) return;
    stopActionByTag(ElementActionTag::Hint);
    // A hint can be cut off at any point of its cycle, so scale, place and turn are all reset by
    // hand.
    setScale(1);
    setPosition(hintOriginPos);
    setRotation(0);
}

void MoveableSprite::runHintLightAction() {
    container->removeChild(std::exchange(hintLightSprite, nullptr));
    const std::string frame = getMoveableElementData()->getGuideLightName();
    if (frame.empty()) return;
    hintLightSprite = addPicture(frame, 1);
    hintLightSprite->runAction(repeatForever(fadeOut(0.8f), fadeIn(0.8f)));
}

void MoveableSprite::stopHintLightAction() {
    if (hintLightSprite) hintLightSprite->setVisible(false);
}

void MoveableSprite::rebound(Vec2 fallDirection) {
    if (isBounding || !mainSprite) return;
    isBounding = true;
    originPosBeforeBound = getPosition();
    if (shadowSprite) shadowSprite->setVisible(true);

    const float slowest = ConstantRes::getElementStartMoveVelocity();
    // Runs from 0 at starting speed to 1 at top speed, and is squared for the depth. At 0.5 the
    // dip is a quarter of px(25), and the single bounce goes half of that. At 1 the three bounces
    // go 100, 30 and 9 percent of px(25).
    const float strength = (lastMoveVelocity - slowest) / (ConstantRes::getElementMaxMoveVelocity() - slowest);
    const Vec2 dip = fallDirection * (px(25) * strength * strength);
    const auto bounce = [dip](float share) { return outAndBack(0.075f, dip * share); };
    const auto settle = [this] {
        isBounding = false;
        if (shadowSprite) shadowSprite->setVisible(false);
    };
    Action* bounces = strength < 0.8f ? bounce(0.5f) : sequence(bounce(1), bounce(0.3f), bounce(0.09f));
    mainSprite->runAction(sequence(bounces, settle), ElementActionTag::Rebound);
}

void MoveableSprite::pushAndBack(float wait, Vec2 offset) {
    if (isBounding) return;
    isBounding = true;
    // Both VLMoveBy and stopPushAndBack bring the piece back to this place.
    originPosBeforeBound = getPosition();

    const TileData* tile = rules().getTileData(getRow(), getCol());
    if (tile && tile->getConveyType() != ConveyType::None) return;
    runAction(sequence(delay(wait), outAndBack(0.19f, offset), [this] { isBounding = false; }), ElementActionTag::Push);
}

void MoveableSprite::stopPushAndBack() {
    isBounding = false;
    // Only a push moves the sprite itself. Without one, the saved place may be a cell that it has long left.
    if (!hasAction(ElementActionTag::Push)) return;
    stopActionByTag(ElementActionTag::Push);
    setPosition(originPosBeforeBound);
}

// Counts the flag only while a push or a landing is really running.
bool MoveableSprite::getIsBoundingWithCheckAction() const {
    return isBounding &&
           (hasAction(ElementActionTag::Push) || (mainSprite && mainSprite->hasAction(ElementActionTag::Rebound)));
}

}  // namespace game
