/*
 * Sets the piggy bank to an exact sum.
 */
#include "tools/gametool/session/Savings.h"

#include "game/data/player/Calendar.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"

namespace gametool {

void fillPiggyBank(int coins) {
    game::PigData* bank = game::DataManager::currentUser()->getPigData();
    bank->setPigOpened(true);
    // Adds the difference: from 300 to 1000 it is 700, from 300 to 100 it is -200.
    bank->addSavedCoins(coins - bank->getSavedCoins());
    bank->setLastAutoPopFullTime(game::currentTime());
}

}  // namespace gametool
