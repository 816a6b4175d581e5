/*
 * Ties event handlers and postponed work to a node: the node is the key under which listeners are
 * added and removed, and delayed work runs as its actions.
 */
#include "game/ui/Events.h"

#include "engine/action/Actions.h"

namespace game {

void listen(Node* node, const std::string& eventName, EventHandler handler) {
    VLEventCenter::sharedInstance()->addListener(eventName, node, VLEventCallback(std::move(handler)));
}

void listenLater(Node* node, const std::string& eventName, float seconds, EventHandler handler) {
    listen(node, eventName, [node, seconds, handler](VLEvent* event) {
        // The RefPtr keeps the event alive until the delayed handler has used it.
        node->runAction(after(seconds, [handler, kept = RefPtr(event)] { handler(kept.get()); }));
    });
}

void stopListening(Node* node) { VLEventCenter::sharedInstance()->removeListener(node); }

void onNextStep(Node* node, std::function<void()> work) { node->runAction(call(std::move(work))); }

}  // namespace game
