/*
 * Packs the configuration in two stages, so that a bad source leaves the baked assets as they
 * were. First the sources are checked and the game's own packer writes into a scratch folder, from
 * which the results are read into memory. Only then are they installed, and packages with no
 * counterpart among them removed. While the packer runs, the process-wide file lookup points at
 * the sources, and it is put back afterwards even when an exception is thrown.
 */
#include "tools/gametool/Pack.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/io/TemporaryFolder.h"
#include "game/config/ConfigFiles.h"
#include "game/config/DataConfig.h"
#include "tools/gametool/Command.h"
#include "tools/gametool/SourceAssets.h"
#include "vantrel2d/value/VLJson.h"

namespace gametool {

using namespace game;

namespace {

/// File contents by their path under the baked assets.
using Outputs = std::map<std::string, std::string>;

// Makes the path absolute and ends it with a slash, since the functions below append names to
// folders directly.
std::string asFolder(const std::string& path) { return (std::filesystem::absolute(path) / "").string(); }

/// The packer passes over what it cannot parse, which would ship a game with a table or a level missing.
void requireReadable(const std::string& folder) {
    for (const std::string& name : files::list(folder)) {
        const PoolScope pool;
        const std::string path = folder + name;
        if (files::isFolder(path)) {
            requireReadable(path + "/");
        } else if ((name.ends_with(".json") && !VLJson::parseFile(path)) ||
                   (name.ends_with(".plist") && plist::read(path).isNull())) {
            throw std::runtime_error("cannot parse " + path);
        }
    }
}

// Looks at the folder itself and not at those inside it. The key is the path under the baked
// assets, which install needs both to write the file and to recognise it as current.
void collect(const std::string& from, std::string_view suffix, const std::string& to, Outputs& outputs) {
    for (const std::string& name : files::list(from)) {
        if (!name.ends_with(suffix)) continue;
        auto bytes = files::read(from + name);
        if (!bytes) throw std::runtime_error("cannot read " + from + name);
        outputs[to + name] = std::move(*bytes);
    }
}

/// Points the file lookup at the sources and then the baked assets (where the baker puts the rooms' records), and the
/// writable folder at a scratch one, for as long as it lives.
class PackerFolders {
public:
    PackerFolders(const std::string& sources, const std::string& assets) {
        files::setAssetRoot(assets);
        files::setSearchPaths({sources});
        files::setWritablePath(scratch.path());
    }
    // The body runs before the members are destroyed, so the writable path has left the scratch
    // folder by the time that folder goes.
    ~PackerFolders() {
        files::setAssetRoot(assetRoot);
        files::setSearchPaths(searchPaths);
        files::setWritablePath(writablePath);
    }

    const TemporaryFolder scratch;

private:
    // These initialisers run before the constructor's body, and so catch the settings before it
    // changes them.
    const std::string assetRoot = files::assetRoot();
    const std::vector<std::string> searchPaths = files::searchPaths();
    const std::string writablePath = files::writablePath();
};

Outputs runPacker(const std::string& sources, const std::string& assets, PackSummary& summary) {
    const PoolScope pool;
    const PackerFolders folders(sources, assets);
    // Has to be in place before the packer runs, because some of its findings are read from its
    // log below.
    const LogCapture log;
    requireReadable(sources + configfiles::kFolder);
    requireReadable(sources + "ConfigDev/");
    if (const auto missing = DataConfig::missingTable(DataConfig().loadSources()))
        throw std::runtime_error(sources + *missing + " is missing or empty, and the game cannot run without it");
    const std::string& packed = folders.scratch.path();
    DataConfig packer;
    const bool written = packer.encrypt();
    // Comes before the general check for failure, so that the faults of the levels are named one
    // by one instead of a bare complaint about writing.
    if (const auto& refused = packer.getRefusedLevels(); !refused.empty()) {
        std::string lines;
        for (const std::string& line : refused) lines += "\n" + line;
        throw std::runtime_error("nothing is packed, since these levels break the level rule:" + lines);
    }
    if (!written) throw std::runtime_error("cannot write the packages into " + packed);
    // The packer's result does not tell of this case, so it is looked up in the log.
    if (log.contains("cannot find levelID")) {
        throw std::runtime_error("a file in " + sources + configfiles::kLevelSourcesB + " is not named Level_N.json");
    }
    // The packer logs a warning for each level or room it leaves out, and the rest are taken as
    // packed. The figures hang on the wording: if the warnings were phrased differently, every
    // level and room would be counted.
    summary.levels = kGameTotalLevelNum - log.count("Warning: Level ");
    summary.rooms = kGameTotalRoomNum - log.count("Warning: Room ");

    Outputs outputs;
    // Property lists are taken from the sources as they are, while the packages come from the
    // scratch folder and are filed under the folder names the game uses. All must be read before
    // this function returns, since the scratch folder goes with it.
    collect(sources + configfiles::kFolder, ".plist", configfiles::kFolder, outputs);
    collect(packed, ".bin", configfiles::kFolder, outputs);
    collect(packed + configfiles::kPackedLevelFolder, ".bin", configfiles::kLevelFolder, outputs);
    collect(packed + configfiles::kPackedRoomFolder, ".bin", configfiles::kRoomFolder, outputs);
    return outputs;
}

// Writes first and removes afterwards, so a failed write leaves the older packages in place.
void install(const Outputs& outputs, const std::string& assets) {
    for (const auto& [name, bytes] : outputs) {
        const std::string path = assets + name;
        // An unchanged file is not written again. A file that does not exist yet compares as
        // different.
        if (files::read(path) == bytes) continue;
        if (!files::createFolders(files::folderOf(path)) || !files::write(path, bytes)) {
            throw std::runtime_error("cannot write " + path);
        }
    }
    for (const std::string folder : {configfiles::kFolder, configfiles::kLevelFolder, configfiles::kRoomFolder}) {
        for (const std::string& name : files::list(assets + folder)) {
            // Only the two kinds of file that packing produces are candidates, so anything else in
            // these folders stays.
            const bool stale = (name.ends_with(".bin") || name.ends_with(".plist")) && !outputs.contains(folder + name);
            if (stale && !files::remove(assets + folder + name)) {
                throw std::runtime_error("cannot remove " + assets + folder + name);
            }
        }
    }
}

class Pack : public Command {
public:
    std::vector<Option> options() override {
        return {{"--sources", &sources, "The folder that holds ConfigDev/ and Config/"},
                {"--out", &assets, "The folder of baked assets"}};
    }

    int run() override {
        const PackSummary summary = packConfiguration(sources, assets);
        std::cout << format("Packed %d of %d levels and %d of %d rooms; Config/ holds %d files.\n", summary.levels,
                            kGameTotalLevelNum, summary.rooms, kGameTotalRoomNum, summary.files);
        return 0;
    }

private:
    std::string sources = kSourceAssets;
    std::string assets = files::assetRoot();
};

// Its constructor runs during static initialisation and adds the command to the list before main
// starts.
Registered<Pack> pack("pack", "Packs assets/ConfigDev into the configuration archive and the level and room packages");

}  // namespace

PackSummary packConfiguration(const std::string& sources, const std::string& assets) {
    if (!files::isFolder(asFolder(sources) + "ConfigDev"))
        throw std::runtime_error(sources + " has no ConfigDev folder");
    PackSummary summary;
    const Outputs outputs = runPacker(asFolder(sources), asFolder(assets), summary);
    install(outputs, asFolder(assets));
    // Counts the whole outcome, including files that install found unchanged.
    summary.files = static_cast<int>(outputs.size());
    return summary;
}

}  // namespace gametool
