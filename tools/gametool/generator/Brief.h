#pragma once

#include <string>
#include <vector>

#include "tools/gametool/generator/Mechanics.h"

namespace gametool {

/// What a level is to be about.
struct Brief {
    int level = 1;
    /// The first is the main one.
    std::vector<const Goal*> goals;
    std::vector<const Twist*> twists;
    /// Of portals, belts, turned gravity, pages and checkpoints.
    std::vector<Topic> settings;

    bool has(Topic topic) const;
    int countMechanics() const;
    std::string describe() const;
};

/// The brief of a level that carries no tutorial. Briefs are planned for the whole game at once, so that what has
/// been taught keeps coming back, what has just been taught is practised, and neighbours differ. Each `version` is
/// another such plan.
Brief briefOf(int level, int version = 0);

}  // namespace gametool
