#pragma once

// The configuration classes of all element kinds.
#include "game/config/elements/CoverCfgs.h"
#include "game/config/elements/FixtureCfgs.h"
#include "game/config/elements/LinkedCfgs.h"
#include "game/config/elements/PieceCfgs.h"
#include "game/config/elements/SpanningCfgs.h"
