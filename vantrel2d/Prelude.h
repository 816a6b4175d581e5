#pragma once

#include "engine/core/Ref.h"

/// The framework speaks the engine's names without qualifying them.
namespace vantrel2d {
using namespace engine;
}
