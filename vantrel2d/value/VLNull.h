#pragma once

#include "engine/core/Ref.h"

namespace vantrel2d {

/// The null node of a value tree.
class VLNull final : public engine::Ref {};

}  // namespace vantrel2d
