#pragma once

namespace game {

/// Names an experiment. No experiment is running at present.
enum class ABTestTag { None = -1 };

/// Which configuration of levels and boosters a player gets.
enum class ABTestLevel {
    NotDrawn = -1,
    Legacy = 0,  ///< Played before there were two plans, and stays with plan A.
    PlanA = 1,
    PlanB = 2,
};

}  // namespace game
