/*
 * Kills a process at random moments while it saves, and checks what is left on disk. A forked
 * child adds a coin, saves and reports its coins through a pipe, over and over; the parent kills
 * it and keeps the last number reported. The test then looks for damaged files and loads the same
 * folder in a session of its own. The folder is kept from round to round, so each child goes on
 * from the previous one's saves.
 */
#include <csignal>
#include <random>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/data/player/AppInfo.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "tools/gametool/session/Saves.h"
#include "tools/gametool/session/Session.h"

namespace gametool {
namespace {

/// Writes all four kinds of file over and over, and reports each number of coins once it is saved.
[[noreturn]] void saveForEver(const std::string& folder, int report) {
    Session session({.saveFolder = folder});
    session.start();
    UserData& user = *DataManager::currentUser();
    user.getLevelData(1);
    while (true) {
        const PoolScope pool;
        user.addCoin(1);
        DataManager::sharedAppInfo()->setGDPRTime(user.getCoin());
        user.saveLevel(1);
        user.saveRoom(1);
        DataManager::saveDataManager();
        const int coins = user.getCoin();
        // Reported only after the save has returned, so a number in the pipe stands for a finished
        // save. So small a write to a pipe is never split.
        if (write(report, &coins, sizeof coins) != sizeof coins) _exit(1);
    }
}

/// The coins of the last save that the process reported before it was killed.
int killWhileSaving(const std::string& folder, int microseconds) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) saveForEver(folder, ends[1]);
    // The parent must give up its own writing end. Otherwise the pipe would never report its end
    // after the kill, and the last reading loop would hang.
    close(ends[1]);

    int coins = -1;
    const auto readReport = [&] { return read(ends[0], &coins, sizeof coins) == sizeof coins; };
    // Waits for the first finished save, so that the kill falls into the saving and not into the
    // start of the game.
    readReport();
    usleep(microseconds);
    kill(child, SIGKILL);
    // The numbers still in the pipe are read after the child is gone. The read that meets the end
    // leaves the last number in place.
    waitpid(child, nullptr, 0);
    while (readReport()) continue;
    close(ends[0]);
    return coins;
}

TEST(WholeGame, AProcessKilledWhileItSavesLeavesEveryFileWholeAndLosesNoFinishedSave) {
    const TemporaryFolder saves;
    std::mt19937 dice(1);
    for (int round = 0; round < 200; ++round) {
        const int reported = killWhileSaving(saves.path(), dice() % 8000);
        ASSERT_GT(reported, 0);
        ASSERT_EQ(damagedSaves(saves.path()), std::vector<std::string>()) << "round " << round;

        Session session({.saveFolder = saves.path()});
        session.start();
        const int found = DataManager::currentUser()->getCoin();
        // The kill can fall between a save and its report, which leaves one coin more than was
        // reported. Fewer would mean that a finished save was lost.
        ASSERT_TRUE(found == reported || found == reported + 1) << found << " coins after " << reported;
    }
}

}  // namespace
}  // namespace gametool
