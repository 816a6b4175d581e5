#pragma once

#include <string>

#include "tools/gametool/session/Session.h"

namespace gametool {

/// Starts the game with the tutorials, tables and levels of a folder of asset sources in place of the packed ones.
void startFromSources(Session& session, const std::string& sources);

/// Brings Config/Guide.plist in that folder up to date with the hand-made tutorials. No game may be running.
void writeGuides(const std::string& sources);

/// Calibrates the hand-made level of that number, following the tutorial that `writeGuides` wrote, and writes its
/// file. Returns what the calibration found; a level that breaks a rule or misses its band is thrown.
std::string writeTutorialLevel(int number, const std::string& sources);

}  // namespace gametool
