/*
 * Saves a picture of the opening board for each chosen level, read from its source file. The range
 * and step become job indexes, numberOf turns an index back into a level number, and shoot()
 * starts a session with graphics, loads the level and saves the image. Only failures are printed,
 * and one is enough to make run() return true.
 */
#include <cstdio>
#include <stdexcept>

#include "game/config/ConfigConstants.h"
#include "game/config/ConfigFiles.h"
#include "game/config/LevelCfg.h"
#include "host/desktop/Environment.h"
#include "tools/gametool/Command.h"
#include "tools/gametool/Jobs.h"
#include "tools/gametool/SourceAssets.h"
#include "tools/gametool/levels/LevelFile.h"
#include "tools/gametool/session/LevelRun.h"

namespace gametool {

namespace {

class PictureCommand : public Command {
    std::vector<Option> options() override {
        return {{"--levels", &levels, "The levels, A-B or one number", true},
                {"--every", &every, "Only every so many of them"},
                {"--sources", &sources, "The folder of asset sources"},
                {"--out", &folder, "The folder for the pictures", true}};
    }

    int run() override {
        const auto [first, last] = parseRange(levels, 1, kGameTotalLevelNum);
        // The step divides the range below, so zero must be stopped here, and a negative one would
        // walk away from the range.
        if (every < 1) throw std::runtime_error("--every must be at least 1");
        host::requireAssets();
        const auto numberOf = [&, first = first](int index) { return first + index * every; };
        bool failed = false;
        const auto deliver = [&](int index, const JobResult& result) {
            failed = failed || result.failed;
            if (result.failed) std::fprintf(stderr, "level %d: %s\n", numberOf(index), result.text.c_str());
        };
        // The division rounds down and the first level is added: 1 to 10 with a step of 4 gives 9
        // / 4 + 1 = 3 jobs, for levels 1, 5 and 9.
        runJobs(
            "picture", (last - first) / every + 1, [&](int index) { return shoot(numberOf(index)); }, deliver);
        return failed;
    }

    std::string shoot(int number) const {
        Session session({.graphics = true});
        session.start();
        const std::string path = sources + "/" + configfiles::levelSource(number);
        VLDictionary* record = readLevelFile(path);
        if (!record) throw std::runtime_error("cannot read " + path);
        startLevel(session, make<LevelCfg>(number, record));
        session.wait(1);
        // The number is padded to four digits, so level 7 becomes level0007.png and the files sort
        // by level.
        session.savePicture(format("%s/level%04d.png", folder.c_str(), number));
        return {};
    }

    std::string levels;
    int every = 1;
    std::string sources = kSourceAssets;
    std::string folder;
};

Registered<PictureCommand> command("picture", "Takes a picture of the first board of level source files");

}  // namespace

}  // namespace gametool
