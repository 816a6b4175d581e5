/*
 * Keeps the node tree consistent while hooks and callbacks change it. `children` stays sorted by
 * z-order, and drawing, lookup and input order rest on that. A parent owns its children, while
 * `parent` is a plain pointer that has to be cleared when the tie ends. Entering and leaving the
 * stage spread from a node to its children before its own hook runs, and walks that call hooks go
 * over a copy of the list. Actions are only borrowed here, so they must be detached before the
 * node dies.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // These actions may outlive the node, so they must not keep a pointer to it.
    for (Action* action : actions) {
        action->playing = false;
        action->target = nullptr;
    }
    unscheduleUpdate();
    // A child that someone else still holds would otherwise point to a dead parent.
    for (const RefPtr<Node>& child : children) child->parent = nullptr;
}

// Look

bool Node::isVisibleInTree() const { return visible && (!parent || parent->isVisibleInTree()); }

// Clamped before the narrowing cast: 300 becomes 255 instead of wrapping to 44.
void Node::setOpacity(int value) { opacity = static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

int Node::getDisplayedOpacity() const {
    // With a cascading parent displayed at 128, an own opacity of 128 gives 128 * 128 / 255 = 64.
    // A parent that does not cascade also cuts off everything above it.
    return parent && parent->cascadesOpacity ? opacity * parent->getDisplayedOpacity() / 255 : opacity;
}

Color Node::getDisplayedColor() const {
    return parent && parent->cascadesColor ? color * parent->getDisplayedColor() : color;
}

// Family

void Node::adopt(Node* child) {
    if (!child) return;
    // Moving from another parent skips the clean-up, so actions and timers carry over.
    if (child->parent) child->removeFromParent(false);
    child->parent = this;
    insertInOrder(child);
    // A child that joins late catches up with the stages its parent has already passed.
    if (running) child->enter();
    if (transitionFinished) child->finishEntering();
}

void Node::insertInOrder(RefPtr<Node> child) {
    // The upper bound puts a newcomer after its equals: a 0 added to 0, 0, 1 lands at index 2, in
    // front of the other zeros.
    const auto place = std::ranges::upper_bound(children, child->zOrder, {}, [](const auto& n) { return n->zOrder; });
    children.insert(place, std::move(child));
}

void Node::removeFromParent(bool cleanUpToo) {
    if (!parent) return;
    // Callbacks remove their own node, or its whole dialog, and then read on.
    retain();
    // Paired with the `retain` above, this puts off the release until the pool is drained, so the
    // node outlives its removal from the list.
    autorelease();

    Node* const formerParent = parent;
    exit();
    if (cleanUpToo) cleanUp();
    if (parent != formerParent) return;  // an exit hook has moved it already
    std::erase_if(parent->children, [this](const RefPtr<Node>& child) { return child.get() == this; });
    parent = nullptr;
}

void Node::removeChild(Node* child, bool cleanUpToo) {
    if (child && child->parent == &childHost()) child->removeFromParent(cleanUpToo);
}

void Node::removeAllChildren(bool cleanUpToo) {
    childHost().forEachChildSafely([=](Node& child) { child.removeFromParent(cleanUpToo); });
}

Node* Node::getChildByTag(Id childTag) const {
    for (const RefPtr<Node>& child : childHost().children)
        if (child->tag == childTag.value) return child.get();
    return nullptr;
}

Node* Node::getChildByName(std::string_view childName) const {
    for (const RefPtr<Node>& child : childHost().children)
        if (child->name == childName) return child.get();
    return nullptr;
}

void Node::setZOrder(Id z) {
    if (zOrder == z.value) return;
    zOrder = z.value;
    if (!parent) return;
    // Erasing drops the parent's reference, which may be the last one, so the node is held until
    // it is back in the list.
    RefPtr<Node> self = this;
    std::erase_if(parent->children, [this](const RefPtr<Node>& child) { return child.get() == this; });
    parent->insertInOrder(std::move(self));
}

// Stage

/// Visits the present children; the visitor may add and remove any of them.
template <class Visitor>
void Node::forEachChildSafely(Visitor visitor) {
    // Walks a copy that also keeps the children alive; a child that has left this parent in the
    // meantime is skipped.
    for (const RefPtr<Node>& child : std::vector(children))
        if (child->parent == this) visitor(*child);
}

void Node::enter() {
    if (running) return;
    // Set before the children are visited, so a child added by one of their hooks enters at once
    // through `adopt`.
    running = true;
    forEachChildSafely([this](Node& child) {
        // A child's hook may take this node off stage; the remaining children and `onEnter` are
        // then skipped.
        if (running) child.enter();
    });
    if (running) onEnter();
}

void Node::finishEntering() {
    if (!running || transitionFinished) return;
    transitionFinished = true;
    forEachChildSafely([](Node& child) { child.finishEntering(); });
    if (running) onTransitionFinished();
}

void Node::exit() {
    if (!running) return;
    // Both flags fall before any hook runs, so a nested `exit`, as from a hook that removes this
    // node, returns at once.
    running = transitionFinished = false;
    forEachChildSafely([](Node& child) { child.exit(); });
    onExit();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    forEachChildSafely([](Node& child) { child.cleanUp(); });
}

// Actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    if (action->playing) {
        logLine("Warning: an action that is still playing cannot be run again");
        return action;
    }
    actions.push_back(action);
    director().getScheduler().addAction(*action);
    action->start(*this);
    return action;
}

Action* Node::runAction(Action* action, Id actionTag) {
    if (action) action->setTag(actionTag);
    return runAction(action);
}

Action* Node::replaceAction(Action* action, Id actionTag) {
    // Must come first, since the new action gets the same tag and would be stopped along with the
    // old ones.
    stopAllActionsByTag(actionTag);
    return runAction(action, actionTag);
}

void Node::stopAction(Action* action) {
    // An action that is not in this node's list, such as one already stopped, is left alone.
    if (std::erase(actions, action) > 0) action->stop();
}

void Node::stopAllActionsByTag(Id actionTag) {
    // Loops over a copy because `stopAction` erases from the list.
    for (Action* action : std::vector(actions))
        if (action->tag == actionTag.value) stopAction(action);
}

void Node::stopAllActions() {
    for (Action* action : std::exchange(actions, {})) action->stop();
}

Action* Node::getActionByTag(Id actionTag) const {
    const auto found = std::ranges::find(actions, actionTag.value, &Action::getTag);
    return found == actions.end() ? nullptr : *found;
}

// Timers

void Node::scheduleUpdate() {
    if (updateTimer) return;
    updateTimer = makeOwned<Timer>();
    updateTimer->node = this;
    director().getScheduler().addUpdate(*updateTimer);
}

void Node::unscheduleUpdate() {
    // Marks the timer instead of searching the scheduler for it, then lets go of the node's own
    // reference.
    if (updateTimer) updateTimer->cancelled = true;
    updateTimer = nullptr;
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    timers.cancelAll();
}

// Input

void Node::listenToTouches(Swallow swallow) {
    touchListening = true;
    swallowing = swallow == Swallow::Yes;
}

void Node::listenToTouches(std::function<bool(const Touch&)> began, Swallow swallow) {
    touchBegan = std::move(began);
    listenToTouches(swallow);
}

// Drawing

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (visible) drawSubtree(renderer, parentToWorld * getTransform());
}

void Node::drawSubtree(Renderer& renderer, const Affine& world) {
    std::size_t i = 0;
    // Relies on the sorting: negative z-orders come first in the list, so a single index serves
    // both loops, with the node drawn between them.
    for (; i < children.size() && children[i]->zOrder < 0; ++i) children[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children.size(); ++i) children[i]->visit(renderer, world);
}

}  // namespace engine
