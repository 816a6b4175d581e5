#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Events.h"
#include "engine/scene/Id.h"
#include "engine/scene/Timers.h"

namespace engine {

class Action;
class Renderer;

/// Everything on screen: a box with a place in its parent, children of its own, actions, timers and input.
/// y is up, rotation is clockwise in degrees, and children are placed from the bottom left of the content box.
class Node : public Ref {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // Place and shape

    /// Every change of position comes through here, those of actions too.
    virtual void setPosition(Vec2 point);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(x, position.y); }
    void setPositionY(float y) { setPosition(position.x, y); }
    Vec2 getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }

    void setScale(float x, float y);
    void setScale(float factor) { setScale(factor, factor); }
    void setScaleX(float x) { setScale(x, scale.y); }
    void setScaleY(float y) { setScale(scale.x, y); }
    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }

    virtual void setRotation(float degrees);
    float getRotation() const { return rotation.x; }
    /// Turns the axes separately, which shears: x leans the node's upright edges, y tilts its level ones.
    void setRotationXY(Vec2 degrees);
    Vec2 getRotationXY() const { return rotation; }
    void setSkew(Vec2 degrees);
    Vec2 getSkew() const { return skew; }

    /// The point, as a fraction of the content size, that sits at the position and that the node turns and scales
    /// about.
    void setAnchorPoint(Vec2 fraction);
    void setAnchorPoint(float x, float y) { setAnchorPoint(Vec2{x, y}); }
    Vec2 getAnchorPoint() const { return anchor; }
    Vec2 getAnchorInPoints() const { return contentSize.at(anchor.x, anchor.y); }
    /// When ignored, as in layers, the position places the bottom left corner; the anchor is still the pivot.
    void setIgnoreAnchor(bool ignore);
    bool isAnchorIgnored() const { return anchorIgnored; }
    /// Puts the given anchor at the given position, also for a layer.
    void place(Vec2 anchorPoint, Vec2 point);

    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize; }
    float getWidth() const { return contentSize.width; }
    float getHeight() const { return contentSize.height; }
    /// The middle of the content box, in the node's own space: where to put a centred child.
    Vec2 getContentCenter() const { return contentSize.center(); }
    Size getScaledSize() const { return {contentSize.width * scale.x, contentSize.height * scale.y}; }

    // Spaces

    /// From the node's own space to its parent's.
    const Affine& getTransform() const;
    Affine getWorldTransform() const;
    Vec2 toWorld(Vec2 local) const;
    /// Gives the anchor for a node that is scaled to nothing.
    Vec2 toLocal(Vec2 world) const;
    /// The same conversions with local points measured from the anchor instead of the bottom left corner.
    Vec2 toWorldFromAnchor(Vec2 local) const { return toWorld(local + getAnchorInPoints()); }
    Vec2 toLocalFromAnchor(Vec2 world) const { return toLocal(world) - getAnchorInPoints(); }
    /// Where the node's position lies in the world.
    Vec2 getWorldPosition() const { return parent ? parent->toWorld(position) : position; }
    /// The upright box round the content, in the parent's space and in the world.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    /// Whether a world point lies in the content box. A node scaled to nothing is never hit.
    bool hitTest(Vec2 world) const;

    // Look

    virtual void setVisible(bool shown) { visible = shown; }
    bool isVisible() const { return visible; }
    /// Visible, and so are all its ancestors.
    bool isVisibleInTree() const;

    /// 0 to 255; other values are clamped.
    virtual void setOpacity(int value);
    int getOpacity() const { return opacity; }
    /// A tint; its alpha is ignored.
    virtual void setColor(Color value) { color = value.withAlpha(255); }
    Color getColor() const { return color; }
    /// Whether the node's opacity, or its colour, is multiplied into that of its children.
    void setCascadeOpacity(bool cascade) { cascadesOpacity = cascade; }
    void setCascadeColor(bool cascade) { cascadesColor = cascade; }
    void setCascade(bool cascade) { cascadesOpacity = cascadesColor = cascade; }
    bool isCascadingOpacity() const { return cascadesOpacity; }
    bool isCascadingColor() const { return cascadesColor; }
    /// What the node is drawn with, once cascading ancestors have had their say.
    int getDisplayedOpacity() const;
    Color getDisplayedColor() const;
    /// Both in one: the displayed colour, with the displayed opacity as its alpha.
    Color getDisplayedTint() const {
        return getDisplayedColor().withAlpha(static_cast<std::uint8_t>(getDisplayedOpacity()));
    }

    // Family

    /// Adds a child, in front of those with the same z-order, and hands it back. A null child is ignored.
    template <class T>
    T* addChild(T* child) {
        childHost().adopt(child);
        return child;
    }
    template <class T>
    T* addChild(T* child, Id z) {
        if (child) child->setZOrder(z);
        return addChild(child);
    }
    template <class T>
    T* addChild(T* child, Id z, Id childTag) {
        if (child) child->setTag(childTag);
        return addChild(child, z);
    }
    template <class T, class... Order>
    T* addChild(const RefPtr<T>& child, Order... zAndTag) {
        return addChild(child.get(), zAndTag...);
    }
    /// `addChild` with a position: `auto* icon = addChildAt(make<Sprite>(name), getContentCenter(), Z::Icon);`
    template <class T, class... Order>
    T* addChildAt(T* child, Vec2 point, Order... zAndTag) {
        if (child) static_cast<Node*>(child)->setPosition(point);
        return addChild(child, zAndTag...);
    }

    /// A removed node stays alive to the end of the step. Clean-up stops the actions and timers of its whole subtree;
    /// without it they wait until the node is added again.
    void removeFromParent(bool cleanUp = true);
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(Id childTag, bool cleanUp = true) { removeChild(getChildByTag(childTag), cleanUp); }
    void removeAllChildren(bool cleanUp = true);

    Node* getParent() const { return parent; }
    /// The nearest ancestor of a class, or null.
    template <class T>
    T* findAncestor() const {
        for (Node* node = parent; node; node = node->parent)
            if (auto* match = dynamic_cast<T*>(node)) return match;
        return nullptr;
    }

    /// The first direct child with that tag or name; with a class given, null also when it is of another class.
    Node* getChildByTag(Id childTag) const;
    Node* getChildByName(std::string_view childName) const;
    template <class T>
    T* getChildByTag(Id childTag) const {
        return dynamic_cast<T*>(getChildByTag(childTag));
    }
    template <class T>
    T* getChildByName(std::string_view childName) const {
        return dynamic_cast<T*>(getChildByName(childName));
    }
    /// The children (of a class) in drawing order. It is a copy, so the loop over it may add and remove.
    template <class T = Node>
    std::vector<T*> getChildren() const {
        std::vector<T*> found;
        for (const RefPtr<Node>& child : childHost().children)
            if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
        return found;
    }
    int getChildCount() const { return static_cast<int>(childHost().children.size()); }
    /// The real list in drawing order, whatever `childHost` says. Do not change the family while walking it.
    const std::vector<RefPtr<Node>>& getOwnChildren() const { return children; }

    /// Negative z-orders are drawn behind the parent. A change puts the node in front of its new equals.
    void setZOrder(Id z);
    int getZOrder() const { return zOrder; }
    void setTag(Id value) { tag = value.value; }
    template <class T = int>
    T getTag() const {
        return static_cast<T>(tag);
    }
    void setName(std::string value) { name = std::move(value); }
    const std::string& getName() const { return name; }

    // Stage

    /// Whether the node is on stage: part of a running scene. Off stage its actions, timers and input wait.
    bool isRunning() const { return running; }
    /// Hooks for every entry and exit, called after those of the children. The versions here do nothing.
    virtual void onEnter() {}
    /// Follows `onEnter`: when the transition into the scene ends, or at once if there is none.
    virtual void onTransitionFinished() {}
    virtual void onExit() {}
    /// Stops all actions and timers of the node and its descendants.
    void cleanUp();

    // Actions (engine/action/Actions.h)

    /// Starts an action, whose first effect comes with the next step, and hands it back. Null is ignored.
    Action* runAction(Action* action);
    Action* runAction(Action* action, Id actionTag);
    /// Stops the actions with that tag and runs this one under it.
    Action* replaceAction(Action* action, Id actionTag);
    void stopAction(Action* action);
    /// Stops the oldest action with that tag.
    void stopActionByTag(Id actionTag) { stopAction(getActionByTag(actionTag)); }
    void stopAllActionsByTag(Id actionTag);
    void stopAllActions();
    Action* getActionByTag(Id actionTag) const;
    bool hasAction(Id actionTag) const { return getActionByTag(actionTag) != nullptr; }
    int getActionCount() const { return static_cast<int>(actions.size()); }

    // Timers

    /// Called on every step between `scheduleUpdate` and `unscheduleUpdate`: after all actions, before all timers.
    virtual void update(float /*dt*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return static_cast<bool>(updateTimer); }

    /// Named timers, on every step, after every interval, or once. See `Timers` for a key that is already running.
    void schedule(std::string_view key, Tick tick) { timers.every(key, 0, std::move(tick)); }
    void schedule(std::string_view key, float interval, Tick tick) { timers.every(key, interval, std::move(tick)); }
    void scheduleOnce(std::string_view key, float delay, Tick tick) { timers.once(key, delay, std::move(tick)); }
    void unschedule(std::string_view key) { timers.cancel(key); }
    bool isScheduled(std::string_view key) const { return timers.has(key); }
    /// Stops the update and every timer; actions go on.
    void unscheduleAll();

    // Input: listeners are asked front to back, visible or not, wherever the touch is.

    void listenToTouches(Swallow swallow = Swallow::Yes);
    /// Listens with a function in place of `onTouchBegan`, for a node that needs no class of its own.
    void listenToTouches(std::function<bool(const Touch&)> began, Swallow swallow = Swallow::Yes);
    void stopListeningToTouches() { touchListening = false; }
    bool isListeningToTouches() const { return touchListening; }
    bool swallowsTouches() const { return swallowing; }
    /// Returns whether the node claims the touch and so hears the rest of it. By default it claims every touch.
    virtual bool onTouchBegan(const Touch& touch) { return !touchBegan || std::function(touchBegan)(touch); }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    void listenToKeys() { keyListening = true; }
    void stopListeningToKeys() { keyListening = false; }
    bool isListeningToKeys() const { return keyListening; }
    virtual void onKeyReleased(KeyEvent&) {}

    // Drawing: never happens without graphics, so no rule of the game may depend on it.

    /// Draws the node and its subtree, if visible. Clipping nodes wrap this.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    /// Draws the node itself; `world` leads from its own space to the world.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*world*/) {}

protected:
    /// The node that adding, finding and removing children act on. Scroll views answer with their container.
    virtual Node& childHost() { return *this; }
    /// Adds to the real list, whatever `childHost` says.
    void adopt(Node* child);
    /// The children behind, the node itself, then the children in front.
    void drawSubtree(Renderer& renderer, const Affine& world);

private:
    friend class Action;
    friend class Director;
    friend class Transition;

    const Node& childHost() const { return const_cast<Node*>(this)->childHost(); }
    void insertInOrder(RefPtr<Node> child);
    void enter();
    void finishEntering();
    void exit();
    template <class Visitor>
    void forEachChildSafely(Visitor visitor);

    Node* parent = nullptr;
    std::vector<RefPtr<Node>> children;

    Vec2 position;
    Vec2 scale{1, 1};
    Vec2 rotation;
    Vec2 skew;
    Vec2 anchor;
    Size contentSize;
    mutable Affine transform;
    mutable bool transformStale = true;
    bool anchorIgnored = false;

    bool visible = true;
    bool cascadesOpacity = false;
    bool cascadesColor = false;
    std::uint8_t opacity = 255;
    Color color;

    bool running = false;
    bool transitionFinished = false;
    bool touchListening = false;
    bool swallowing = true;
    bool keyListening = false;

    int zOrder = 0;
    int tag = kNoTag;
    std::string name;

    std::vector<Action*> actions;  // borrowed: the scheduler owns running actions
    RefPtr<Timer> updateTimer;
    Timers timers{this};
    std::function<bool(const Touch&)> touchBegan;
};

/// The usual anchor points.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}  // namespace Anchor

}  // namespace engine
