#pragma once

// Every kind of element record, for code that deals with many of them.

#include "game/data/level/elements/BlasterData.h"
#include "game/data/level/elements/BlockerData.h"
#include "game/data/level/elements/CandyData.h"
#include "game/data/level/elements/CollectibleData.h"
#include "game/data/level/elements/CollectorData.h"
#include "game/data/level/elements/CoverData.h"
#include "game/data/level/elements/LampsData.h"
#include "game/data/level/elements/LinkedData.h"
#include "game/data/level/elements/LouversData.h"
