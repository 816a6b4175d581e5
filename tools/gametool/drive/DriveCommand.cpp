/*
 * Runs one text script in one game session. The options point at the fields of the command, whose
 * initial values are the defaults, and `run` reads the whole script before it asks for the assets
 * or builds the session, so a mistake in the script's wording shows up first.
 */
#include <cstdio>
#include <optional>

#include "host/desktop/Environment.h"
#include "tools/gametool/Command.h"
#include "tools/gametool/drive/Script.h"
#include "tools/gametool/session/Selector.h"

namespace gametool {
namespace {

class DriveCommand : public Command {
    std::vector<Option> options() override {
        return {{"script", &path, "The script; docs/scripts.md describes the language", true},
                {"--save-dir", &saveFolder, "Where the game keeps its saves; by default a temporary folder"},
                {"--language", &language, "As in file suffixes: En, Ar, Zht"},
                {"--size", &size, "The screen, WxH"},
                {"--seed", &seed, "The seed of the game's random numbers"},
                {"--explain", &explain, "On a failure, also list what was on screen"}};
    }

    int run() override {
        const Script script(path);
        host::requireAssets();
        // Declared before the session and so destroyed after it: a given save folder stays locked
        // for as long as the session exists.
        std::optional<host::SaveFolderLock> lock;
        if (!saveFolder.empty()) lock.emplace(saveFolder);
        Session session({host::parseFrameSize(size), script.takesPictures(), parseLanguage(language),
                         static_cast<std::uint32_t>(seed), saveFolder});
        try {
            script.run(session);
        } catch (const std::exception&) {
            // The outline has to be printed here, while the session still has its scene. The
            // script may also fail before there is one, hence the checks.
            if (explain && session.isRunning() && session.getRoot())
                std::fputs(outline(*session.getRoot()).c_str(), stderr);
            throw;
        }
        return 0;
    }

    std::string path;
    std::string saveFolder;
    std::string language = "En";
    std::string size = "720x1280";
    int seed = 1;
    bool explain = false;
};

Registered<DriveCommand> command("drive", "Runs a text script against the whole game");

}  // namespace
}  // namespace gametool
