#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "game/config/Direction.h"
#include "game/data/level/elements/ElementData.h"
#include "game/elements/ElementActionTag.h"
#include "game/elements/GameAnimation.h"

namespace engine {
class Armature;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

namespace game {

class ClearableSprite;
class MoveableSprite;

/// The view of one board element: a node of one tile that shows what its record says, with the overlays that any
/// element can carry.
///
/// Like the records, the sprites are one chain (ElementSprite, ClearableSprite, MoveableSprite) with the kinds as its
/// leaves. A kind derives through SpriteKind; go down the chain with spriteCast.
class ElementSprite : public Node {
public:
    /// How long a belt takes to carry a piece one cell.
    static constexpr float kConveySeconds = 0.45f;

    /// Fails for null data. It calls `refreshSprite`.
    bool init(ElementData* data);

    ElementData* getElementData() const { return elementData; }
    int getRow() const { return elementData->getRow(); }
    void setRow(int row) { elementData->setRow(row); }
    int getCol() const { return elementData->getCol(); }
    void setCol(int col) { elementData->setCol(col); }
    Cell getCell() const { return elementData->getCell(); }
    ElementStatus getStatus() const { return elementData->getElementStatus(); }
    void setStatus(ElementStatus status) { elementData->setElementStatus(status); }
    /// Where the middle of the sprite is in the world.
    Vec2 getWorldCenter() const { return toWorld(getContentCenter()); }

    /// Rebuilds the look from the record.
    virtual void refreshSprite();
    /// A new sprite of the same kind on the same record.
    virtual ElementSprite* createAMirrorSprite() = 0;
    /// Stops the actions of the sprite and of its container, when the player skips the last bonus.
    virtual void stopAllActionCauseSkip();

    /// A locked sprite is busy with a swap, a fall, a clear or a belt, or lies under a cover.
    bool getIsLock() const { return isLock; }
    void setIsLock(bool value) { isLock = value; }
    void unlock() { isLock = false; }
    bool getIsConveyingEndTempMark() const { return isConveyingEndTempMark; }
    void setIsConveyingEndTempMark(bool value) { isConveyingEndTempMark = value; }

    /// Rides a belt through a portal: shrinks away on this side while a copy grows on the other.
    void transferTo(Vec2 target, Direction enterType, Direction exitType);
    void endTransfer();

    Node* getContainer() const { return container; }
    Node* getMainSprite() const { return mainSprite; }
    /// The copy on the far side of a portal, during a passage.
    ElementSprite* getMirrorSprite() const { return mirrorSprite; }

    virtual ClearableSprite* asClearable() { return nullptr; }
    virtual MoveableSprite* asMoveable() { return nullptr; }

protected:
    // The steps of `refreshSprite`, for kinds that put their own look together.

    void refreshShadow();
    /// Shows the record's frame as the main picture.
    void refreshPicture();
    void refreshLock();
    void refreshLace();
    /// Shows the wrapper in place of the main picture while there is one.
    void refreshWrapper();
    void refreshLight();
    /// Lock, lace, wrapper and light: all that follows the main picture.
    void refreshOverlays();

    /// Adds a node, or the picture of a frame, in the middle of the container.
    template <class T>
    T* addCentered(T* node, Id z = 0) {
        if (node) node->place(Anchor::Center, container->getContentCenter());
        return container->addChild(node, z);
    }
    Sprite* addPicture(const std::string& frame, Id z = 0);
    /// Makes the container that many cells large, still in the middle of the sprite.
    void resizeContainer(int rows, int cols);
    /// The middle of any cell of the board, in the space of a container of one cell.
    Vec2 cellInContainer(Cell cell) const;
    /// Puts a node, which may be null, in place of the main picture.
    void setMainSprite(Node* picture);

    // For kinds whose main picture is an animation. All of these do without one that could not be made.

    /// The main picture, made from the id unless it is an animation of that sort already.
    SkeletonAnimation* showSkeleton(GameAnimation id);
    Armature* showArmature(GameAnimation id);
    /// The main picture if it is of that sort, or null.
    SkeletonAnimation* getSkeleton() const;
    Armature* getArmature() const;
    /// Plays a clip of the main picture. A skeleton mixes into it from the present one.
    void playClip(std::string_view clip, bool loop);
    /// Plays a clip once and calls `done` once when its time is up, even if another clip has cut it short; on the
    /// next step if there is no such clip or animation. It replaces an earlier `done` that is still waiting.
    void playClipThen(std::string_view clip, std::function<void()> done);
    /// Drops a `done` that is still waiting.
    void cancelClipEnd();

    /// Takes the present mirror off the stage, and keeps this one, which may be null.
    void replaceMirror(ElementSprite* mirror);

    RefPtr<ElementData> elementData;
    RefPtr<ElementSprite> mirrorSprite;
    /// Holds every picture of the element, and scales about its middle.
    Node* container = nullptr;
    Node* mainSprite = nullptr;
    Sprite* lockSprite = nullptr;
    Sprite* lacingTailFront = nullptr;
    Sprite* lacingTailBack = nullptr;
    Sprite* shadowSprite = nullptr;
    Sprite* lightSprite = nullptr;
    SkeletonAnimation* wrapperSpine = nullptr;

private:
    Vec2 transferTargetPos;
    bool isTransferring = false;
    bool isLock = false;
    bool isConveyingEndTempMark = false;
};

/// What every kind of sprite has: `make<Kind>(record)`, its record by type, and its mirror.
///
///     class NutSprite : public SpriteKind<NutSprite, NutData, MoveableSprite> { ... };
template <class Kind, class Record, class Base>
class SpriteKind : public Base {
public:
    using Data = Record;

    bool init(Record* record) { return Base::init(record); }
    /// Never null.
    Record* getData() const { return static_cast<Record*>(this->getElementData()); }
    Base* createAMirrorSprite() override { return make<Kind>(getData()); }
};

/// The sprite as a T, which is a kind or one of the three bases; null when it is something else, or null itself.
template <class T>
T* spriteCast(ElementSprite* sprite) {
    if (!sprite) return nullptr;
    if constexpr (std::is_same_v<T, ElementSprite>) {
        return sprite;
    } else if constexpr (std::is_same_v<T, ClearableSprite>) {
        return sprite->asClearable();
    } else if constexpr (std::is_same_v<T, MoveableSprite>) {
        return sprite->asMoveable();
    } else {
        return sprite->getElementData()->is<typename T::Data>() ? static_cast<T*>(sprite) : nullptr;
    }
}

}  // namespace game
