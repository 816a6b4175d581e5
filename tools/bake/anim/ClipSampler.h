#pragma once

#include <vector>

#include "engine/anim/AnimationDocument.h"
#include "tools/bake/anim/Rig.h"

namespace bake {

/// Flattens the piled-up motions of a clip into the few straight keys that stay close to them at every frame.
/// Bone i is piece i; `slotOfPiece` is kNoIndex for a group. Look i of any piece is picture i.
engine::Clip sampleClip(const Rig& rig, int clipIndex, const std::vector<int>& slotOfPiece);

/// What a piece shows before any clip; colour and hiding pass down from its ancestors.
engine::Tint setupTint(const Rig& rig, int piece);
bool isShownAtSetup(const Rig& rig, int piece);

}  // namespace bake
