#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/bake/anim/Assembly.h"
#include "tools/bake/jobs/Planners.h"
#include "tools/bake/source/Recipes.h"

namespace bake {

/// The pixels that one unit of the 1620-wide layout has in the texture of an animation, unless its source says
/// otherwise.
inline constexpr double kAnimationDensity = 1080.0 / 1620;
/// The screen is 480 points wide.
inline constexpr double kPointsPerUnit = 480.0 / 1620;

/// A `skeleton` or `armature` statement of the sources.
struct AnimationSource {
    const Statement* statement = nullptr;
    Scope scope;
    std::shared_ptr<const Recipes> recipes;
    /// The path of its files, without their endings.
    std::string prefix;

    bool isArmature() const { return statement->head == "armature"; }
    double density() const { return numberOption(*statement, scope, "density", kAnimationDensity); }
    std::vector<Rig> read(const Studio& studio) const { return readRigs(*statement, scope, studio, *recipes); }
};

std::vector<AnimationSource> findAnimations(const Sources& sources, Report& report);

/// Skeletons with their atlases, and armatures.
void planAnimations(Plan& plan);
/// Particle plists with their pictures.
void planParticles(Plan& plan);

}  // namespace bake
