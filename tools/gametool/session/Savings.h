#pragma once

namespace gametool {

/// Gives the player a piggy bank that holds so many coins and does not open by itself today.
void fillPiggyBank(int coins);

}  // namespace gametool
