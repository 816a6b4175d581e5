#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationDocument.h"
#include "tools/bake/anim/Rig.h"
#include "tools/bake/picture/Image.h"

namespace bake {

/// An animation as the engine will play it. The region named "3" is `regions[3]`.
struct Assembly {
    engine::AnimationDocument document;
    std::vector<Image> regions;
};

/// Paints the pictures of all skins, with `density` pixels to the unit, and samples the clips. The first skin is also
/// the default one.
Assembly assemble(const std::vector<Rig>& skins, const Studio& studio, double density);

/// The text of a ".json" skeleton, or of an armature when the document has a name.
std::string toJson(const engine::AnimationDocument& document);

}  // namespace bake
