#pragma once

#include <functional>
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "vantrel2d/service/VLEventCenter.h"

// How nodes hear events. Call `stopListening` from `onExit`; a dialog does so by itself.

namespace game {

/// `[this] {}` or `[this](VLEvent* event) {}`
using EventHandler = Callback<VLEvent*>;

/// The wait between a video's event and the screen's answer, in which the host takes its own view away.
inline constexpr float kVideoEventDelay = 0.2f;

void listen(Node* node, const std::string& eventName, EventHandler handler);
/// The handler runs as an action of the node, so many seconds after the event; with 0, on the next step.
void listenLater(Node* node, const std::string& eventName, float seconds, EventHandler handler);
void stopListening(Node* node);

/// Runs work as an action of the node, on the next step that it is on stage.
void onNextStep(Node* node, std::function<void()> work);

}  // namespace game
