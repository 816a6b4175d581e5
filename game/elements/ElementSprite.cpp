/*
 * Draws one board element as a stack of pictures in a container: shadow, main picture, lock, lace,
 * wrapper and light. refreshSprite reads the element data again and updates the stack, making most
 * parts on first need and afterwards only changing or hiding them. Clips play on whatever main
 * picture is there, a skeleton or an armature. A portal passage runs from transferTo to
 * endTransfer, with isTransferring marking that one is open.
 */
#include "game/elements/ElementSprite.h"

#include <utility>

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/GameAnimationCache.h"
#include "game/elements/PortalPassage.h"
#include "game/ui/SpriteUtil.h"

namespace game {
namespace {

/// In the container. The overlays stay in front of a main picture that is replaced.
enum class Z { Behind = -1, Picture = 0, Overlay = 1 };

constexpr std::string_view kClipEndTimer = "clipEnd";

/// A frame that is not loaded leaves the picture as it is.
void showFrame(Sprite& picture, const std::string& name) {
    if (SpriteFrame* frame = spriteFrames().find(name)) picture.setFrame(frame);
}

}  // namespace

bool ElementSprite::init(ElementData* data) {
    if (!data) return false;
    elementData = data;

    const float tile = ConstantRes::getTileSize();
    setCascade(true);
    setContentSize({tile, tile});
    container = addChild(make<Node>());
    container->setContentSize(getContentSize());
    container->place(Anchor::Center, getContentCenter());
    container->setCascadeOpacity(true);

    // The container has to exist by now, since the refresh puts its pictures into it.
    refreshSprite();
    // Covered or shrubbed data can only add a lock here; one that is already set stays.
    isLock = isLock || data->getIsCovered() || data->getIsShrubed();
    return true;
}

// This also stops a portal passage midway. isTransferring stays set, so a later endTransfer still
// puts the sprite on its target and removes the mirror.
void ElementSprite::stopAllActionCauseSkip() {
    stopAllActions();
    container->stopAllActions();
}

void ElementSprite::refreshSprite() {
    refreshShadow();
    refreshPicture();
    refreshOverlays();
}

void ElementSprite::refreshOverlays() {
    refreshLock();
    refreshLace();
    refreshWrapper();
    refreshLight();
}

void ElementSprite::refreshShadow() {
    const std::string frame = elementData->getShadowFrameName();
    if (shadowSprite) {
        showFrame(*shadowSprite, frame);
    } else if (!frame.empty()) {
        shadowSprite = addPicture(frame, Z::Behind);
        shadowSprite->setVisible(false);
    }
}

void ElementSprite::refreshPicture() {
    const std::string frame = elementData->getFrameName();
    if (auto* picture = dynamic_cast<Sprite*>(mainSprite)) {
        showFrame(*picture, frame);
    } else {
        // A main picture that is not a plain Sprite is replaced by the still frame, so a kind that
        // shows an animation must not pass through here. EffectSprite overrides refreshSprite for
        // its own picture.
        setMainSprite(frameSprite(frame));
    }
}

void ElementSprite::refreshLock() {
    const int level = elementData->getLockLevel();
    if (lockSprite) lockSprite->setVisible(level > 0);
    // Level 0 has no frame of its own: the lock is hidden above, and the name is built only from
    // level 1 up, such as lock_2.png for level 2.
    if (level < 1) return;

    const std::string frame = format("GameLayer/lock_%d.png", level);
    if (lockSprite) {
        showFrame(*lockSprite, frame);
    } else {
        lockSprite = addPicture(frame, Z::Overlay);
    }
}

void ElementSprite::refreshLace() {
    const bool isLaced = elementData->isLaced();
    if (isLaced && !lacingTailBack) {
        lacingTailBack = addPicture("GameElement/HABalloon/tail_back.png", Z::Behind);
        lacingTailFront = addPicture("GameElement/HABalloon/tail_front.png", Z::Overlay);
    }
    for (Sprite* tail : {lacingTailBack, lacingTailFront}) {
        if (tail) tail->setVisible(isLaced);
    }
}

void ElementSprite::refreshWrapper() {
    const int level = elementData->getWrapperLevel();
    // The wrapper stands in for the main picture, so exactly one of them is meant to be seen. At
    // level 2 the picture is hidden and the wrapper loops "Wait2".
    if (mainSprite) mainSprite->setVisible(level < 1);
    if (level > 0 && !wrapperSpine) {
        wrapperSpine =
            addCentered(GameAnimationCache::sharedInstance()->createSpineAnimationWithType(GameAnimation::Wrapper));
    }
    if (!wrapperSpine) return;
    wrapperSpine->setVisible(level > 0);
    if (level > 0) wrapperSpine->mixTo(format("Wait%d", level), true);
}

void ElementSprite::refreshLight() {
    if (lightSprite) return;
    lightSprite = addPicture("GameLayer/element_light.png", Z::Overlay);
    lightSprite->setBlend(Blend::Additive);
    lightSprite->setVisible(false);
}

Sprite* ElementSprite::addPicture(const std::string& frame, Id z) { return addCentered(frameSprite(frame), z); }

void ElementSprite::resizeContainer(int rows, int cols) {
    const float tile = ConstantRes::getTileSize();
    container->setContentSize({tile * cols, tile * rows});
    container->setPosition(getContentCenter());
}

// The sprite's own cell is the lower left one of the container, with rows counted upwards. With a
// tile of 70 and the sprite at row 2, column 3, its own cell gives (35, 35), and row 1, column 4
// gives (105, 105).
Vec2 ElementSprite::cellInContainer(Cell cell) const {
    return Vec2{cell.col - getCol() + 0.5f, getRow() - cell.row + 0.5f} * ConstantRes::getTileSize();
}

void ElementSprite::setMainSprite(Node* picture) {
    if (mainSprite) mainSprite->removeFromParent();
    mainSprite = addCentered(picture, Z::Picture);
}

SkeletonAnimation* ElementSprite::getSkeleton() const { return dynamic_cast<SkeletonAnimation*>(mainSprite); }

Armature* ElementSprite::getArmature() const { return dynamic_cast<Armature*>(mainSprite); }

SkeletonAnimation* ElementSprite::showSkeleton(GameAnimation id) {
    // A skeleton that is already shown is kept whatever the id, so showing a different one takes
    // setMainSprite.
    if (!getSkeleton()) setMainSprite(GameAnimationCache::sharedInstance()->createSpineAnimationWithType(id));
    return getSkeleton();
}

Armature* ElementSprite::showArmature(GameAnimation id) {
    if (!getArmature()) setMainSprite(GameAnimationCache::sharedInstance()->createArmature(id));
    return getArmature();
}

void ElementSprite::playClip(std::string_view clip, bool loop) {
    if (SkeletonAnimation* skeleton = getSkeleton()) skeleton->mixTo(clip, loop);
    if (Armature* armature = getArmature()) armature->play(clip, loop, Armature::kDefaultBlend);
}

void ElementSprite::playClipThen(std::string_view clip, std::function<void()> done) {
    playClip(clip, false);
    // A timer and not a listener: the board waits for `done`, whatever becomes of the clip.
    const auto* animation = dynamic_cast<AnimationNode*>(mainSprite);
    // A main picture without clips gives a duration of 0, so `done` is still scheduled.
    scheduleOnce(kClipEndTimer, animation ? animation->getClipDuration(clip) : 0, std::move(done));
}

void ElementSprite::cancelClipEnd() { unschedule(kClipEndTimer); }

void ElementSprite::replaceMirror(ElementSprite* mirror) {
    if (mirrorSprite) mirrorSprite->removeFromParent();
    mirrorSprite = mirror;
}

void ElementSprite::transferTo(Vec2 target, Direction enterType, Direction exitType) {
    // Closes a passage that is still open, so its mirror is gone and the sprite stands on the old
    // target before the new one begins.
    endTransfer();
    isTransferring = true;
    transferTargetPos = target;

    // Without a mirror the sprite still leaves and turns up at the target; only the copy growing
    // on the far side is left out.
    if (ElementSprite* mirror = createAMirrorSprite()) {
        replaceMirror(mirror);
        sendMirrorIn(*mirror, *this, target, enterType, kConveySeconds);
    }
    runAction(sequence(leaveThroughPortal(exitType, kConveySeconds), [this] { endTransfer(); }),
              ElementActionTag::Transfer);
}

void ElementSprite::endTransfer() {
    // Clearing the flag first makes a second call harmless, whether it comes from the end of the
    // tagged sequence or from a new transferTo.
    if (!std::exchange(isTransferring, false)) return;
    stopActionByTag(ElementActionTag::Transfer);
    // The passage may have been cut short, so position and scale are set outright.
    setPosition(transferTargetPos);
    setScale(1);
    replaceMirror(nullptr);
}

}  // namespace game
