#pragma once

#include <string>

#include "tools/gametool/session/Session.h"

namespace gametool {

struct GeneratedLevel {
    /// The text of its source file.
    std::string file;
    /// One line: what it is about, and what the bots made of it.
    std::string summary;
};

/// Designs a level that carries no tutorial, anew until it passes the check and can be calibrated. The same number
/// and variant always give the same level, while the rules and the bot stay as they are. A design on which a bot gets
/// stuck is thrown, with its file, since that is a fault to be mended.
GeneratedLevel generateLevel(Session& session, int number, int variant = 0);

}  // namespace gametool
