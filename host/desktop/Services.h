#pragma once

#include "host/desktop/Answers.h"
#include "host/desktop/JavaClass.h"
#include "host/desktop/Prompts.h"

namespace host {

/// The facts of the device, the app's links, and the system's alerts.
void defineSystem(JavaClasses& classes, Prompts& prompts, const Answers& answers);
/// Remote configuration from "remote-config.json" in the save folder, and analytics that go nowhere.
void defineAnalysis(JavaClasses& classes, const Answers& answers);
/// Answers the placeholder time services from the wall clock; real addresses go to the network.
void installTimeService(const Answers& answers);

/// Whether an address is one of the build's placeholders, which all lie in the reserved domain ".invalid".
bool isPlaceholder(const std::string& address);
/// Whether an address may be handed to the system: a real one, for the web or for mail.
bool isOpenable(const std::string& address);

}  // namespace host
