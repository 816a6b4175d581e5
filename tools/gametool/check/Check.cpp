/*
 * Runs the registered checks on a folder of asset sources and gathers their problems in one list.
 * runChecks selects the checks, and runAlone sets up a game around each and clears it away again.
 * The command prints the problems to the standard output and their number to the error output, and
 * returns 1 if there are any.
 */
#include "tools/gametool/check/Check.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "game/config/DataConfig.h"
#include "game/data/player/ABTestData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "tools/gametool/Command.h"
#include "tools/gametool/SourceAssets.h"

namespace gametool {

using namespace game;

namespace {

std::vector<Check> select(const std::vector<std::string>& names) {
    // A copy, so that sorting leaves the registry alone. The sorting makes a full run independent
    // of the order of registration; named checks run in the order given, and a name given twice
    // runs twice.
    std::vector<Check> known = checks();
    std::ranges::sort(known, {}, &Check::name);
    if (names.empty()) return known;

    std::vector<Check> chosen;
    for (const std::string& name : names) {
        const auto found = std::ranges::find(known, name, &Check::name);
        if (found == known.end()) {
            std::string choices;
            for (const Check& check : known) choices += " " + check.name;
            throw std::runtime_error("there is no check \"" + name + "\"; choose from" + choices);
        }
        chosen.push_back(*found);
    }
    return chosen;
}

/// Each check gets a game of its own, so that none depends on what ran before it.
void runAlone(const Check& check, const std::string& sources, const Findings& findings) {
    const std::string assets = files::assetRoot();
    // Lives until the function ends, so the folder is still there while the singletons are
    // destroyed.
    const TemporaryFolder saves;
    files::setWritablePath(saves.path());
    files::addSearchPath(sources, true);
    DataManager::currentUser()->getABTestData()->resetABTestLevel(ABTestLevel::PlanA);
    DataConfig::shareInstance()->loadSources();

    check.run(findings);

    // Taken right after the run, so that missing assets are charged to this check and not to the
    // next.
    for (const std::string& asset : takeMissingAssets()) findings.add("missing " + asset);
    destroySingletons();
    files::setAssetRoot(assets);
}

class CheckCommand : public Command {
public:
    std::vector<Option> options() override {
        return {{"--sources", &sources, "The folder of asset sources"}, {"--only", &names, "The checks to run"}};
    }

    int run() override {
        const auto problems = runChecks(sources, names);
        for (const std::string& problem : problems) std::cout << problem << '\n';
        std::cerr << "Problems found: " << problems.size() << '\n';
        return problems.empty() ? 0 : 1;
    }

private:
    std::string sources = kSourceAssets;
    std::vector<std::string> names;
};

Registered<CheckCommand> command("check", "Validates the game's data, and names the file and reason of each problem");

}  // namespace

std::vector<Check>& checks() {
    // Checks register from the constructors of static objects in other files, and the order of
    // those across files is not fixed. A local static is built on the first call, whichever file
    // makes it.
    static std::vector<Check> registered;
    return registered;
}

std::vector<std::string> runChecks(const std::string& sources, const std::vector<std::string>& names) {
    const std::string folder = (std::filesystem::absolute(sources) / "").string();
    if (!files::isFolder(folder)) throw std::runtime_error("there is no folder " + sources);
    std::vector<std::string> problems;
    for (const Check& check : select(names)) runAlone(check, folder, Findings(problems));
    return problems;
}

}  // namespace gametool
