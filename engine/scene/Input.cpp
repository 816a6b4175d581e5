/*
 * Turns queued touches and key releases into calls on listening nodes, asking them in the reverse
 * of drawing order. A beginning touch picks its owners, the nodes that answered true, and its
 * later moves, end or cancellation go to those owners alone. `touch` is the shared record of where
 * the finger is, was and started. Nodes are held by reference while handlers run, because a
 * handler may remove them from the tree.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

using Listens = bool (Node::*)() const;

void collectFrontToBack(Node& node, Listens listens, std::vector<RefPtr<Node>>& found) {
    // Children are sorted by ascending z-order, so walking backwards meets the frontmost first.
    // With children at -1, 0 and 2 the order is 2, 0, the node itself, then -1.
    const auto& children = node.getOwnChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child) collectFrontToBack(**child, listens, found);
    if ((node.*listens)()) found.emplace_back(&node);
    for (; child != children.rend(); ++child) collectFrontToBack(**child, listens, found);
}

/// Asks the listeners, frontmost first, until one answers true. One that an earlier answer removed is passed over.
template <class Question>
void askListeners(Node& root, Listens listens, Question isTakenBy) {
    std::vector<RefPtr<Node>> listeners;
    collectFrontToBack(root, listens, listeners);
    for (const RefPtr<Node>& node : listeners)
        if (node->isRunning() && ((*node).*listens)() && isTakenBy(*node)) return;
}

}  // namespace

Input::Input() = default;

Input::~Input() = default;

void Input::deliverNext(Node* root) {
    // Copied and taken off the queue first, so a handler that posts another event cannot disturb
    // this one.
    const auto event = queue.front();
    queue.erase(queue.begin());
    if (root) std::visit([&](auto content) { deliver(*root, content); }, event);
}

void Input::deliver(Node& root, TouchSample sample) {
    if (sample.phase == TouchPhase::Began) return beginTouch(root, sample.location);
    if (sample.phase == TouchPhase::Cancelled) return cancelTouch();
    if (sample.phase == TouchPhase::Moved && sample.location == touch.location) return;

    touch.previousLocation = std::exchange(touch.location, sample.location);
    const bool ends = sample.phase == TouchPhase::Ended;
    tellOwners(ends ? &Node::onTouchEnded : &Node::onTouchMoved, ends);
}

void Input::deliver(Node& root, KeyCode code) {
    KeyEvent event{code};
    askListeners(root, &Node::isListeningToKeys, [&](Node& node) {
        node.onKeyReleased(event);
        return event.consumed;
    });
}

void Input::beginTouch(Node& root, Vec2 location) {
    // Must come before `touch` is overwritten: the old owners hear of the cancellation with their
    // own touch's points.
    cancelTouch();
    touch = {location, location, location};
    askListeners(root, &Node::isListeningToTouches, [this](Node& node) {
        if (!node.onTouchBegan(touch)) return false;
        owners.emplace_back(&node);
        // A node that claims without swallowing lets the search go on, so one touch can have
        // several owners.
        return node.swallowsTouches();
    });
}

void Input::cancelTouch() { tellOwners(&Node::onTouchCancelled, true); }

void Input::tellOwners(void (Node::*handler)(const Touch&), bool isLast) {
    // Both branches yield a temporary list, so handlers may change `owners` during the loop. On
    // the last call it is emptied beforehand, and a nested `cancelTouch` finds nobody to tell
    // twice.
    for (const RefPtr<Node>& node : isLast ? std::exchange(owners, {}) : owners)
        if (node->isRunning() && node->isListeningToTouches()) ((*node).*handler)(touch);
}

}  // namespace engine
