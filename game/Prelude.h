#pragma once

#include "vantrel2d/Prelude.h"

/// The game speaks the names of the framework and the engine without qualifying them.
namespace game {
using namespace vantrel2d;
}
