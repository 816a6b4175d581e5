#pragma once

namespace game {

/// The number of a story scene; 0 is none.
using ScenarioID = int;

}  // namespace game
