/*
 * Settles what the game needs before it starts: save folder, locale, screen size and baked assets.
 * The values come from environment variables or command-line text, and one that cannot be used is
 * thrown as a runtime_error with a readable message. The lock object then keeps a file in the save
 * folder open for its whole life, which is what holds a second copy off.
 */
#include "host/desktop/Environment.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Ref.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "game/config/ConfigConstants.h"
#include "game/config/ConfigFiles.h"
#include "game/config/DataConfig.h"
#include "vantrel2d/value/VLKeyedArchiver.h"

namespace host {
namespace {

using namespace engine;

constexpr int kLeastSide = 120;
constexpr int kGreatestSide = 4096;
constexpr std::array kAssetFolders{"720P", "720P-R", "1080P", "Font", "Particle", "Shader", "Sound", "Text"};

// An unset variable reads as empty, so callers treat both alike.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

[[noreturn]] void refuseAsset(const std::string& name, const char* state) {
    const std::string root = files::assetRoot();
    throw std::runtime_error(format("%s%s is %s; remove %s and build it again with: cmake --build --preset release",
                                    root.c_str(), name.c_str(), state, root.c_str()));
}

void requireAsset(const std::string& name) {
    if (!files::exists(name)) refuseAsset(name, "missing");
}

// The folder itself is tested too, as a lock file from an earlier run might still open in a folder
// that is no longer writable. O_CLOEXEC keeps programs started by the game from inheriting the
// descriptor, which would hold the lock after the game has ended.
int openLockFile(const std::string& folder) {
    const bool writable = files::createFolders(folder) && access(folder.c_str(), W_OK) == 0;
    const int descriptor = writable ? open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1;
    if (descriptor < 0) throw std::runtime_error("cannot write to the save folder " + folder);
    return descriptor;
}

}  // namespace

std::string defaultSaveFolder() {
    // A relative path is passed over, as the XDG rules ask, and HOME is tried instead.
    if (const auto data = variable("XDG_DATA_HOME"); data.starts_with('/')) return data + "/rozevododu";
    if (const auto home = variable("HOME"); !home.empty()) return home + "/.local/share/rozevododu";
    throw std::runtime_error("HOME is not set; name a folder with --save-dir");
}

std::string chosenSaveFolder(const std::optional<std::string>& given) {
    if (!given) return defaultSaveFolder();
    if (given->empty()) throw std::runtime_error("--save-dir names no folder; give a path, or leave it out");
    return *given;
}

std::string systemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto locale = variable(name); !locale.empty()) return locale;
    }
    return "en";
}

Size parseFrameSize(const std::string& text) {
    int width = 0, height = 0;
    char rest = 0;
    // The %c catches trailing text: "720x1280p" fills three fields and is refused. At most five
    // digits are read, so the numbers fit an int. Since width must be below height, one lower and
    // one upper test bound both sides.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || width < kLeastSide || width >= height ||
        height > kGreatestSide) {
        throw std::runtime_error(
            format("the size \"%s\" is not a portrait WxH with sides from %d to %d, such as 720x1280", text.c_str(),
                   kLeastSide, kGreatestSide));
    }
    return Size(width, height);
}

void requireAssets() {
    using namespace game::configfiles;
    const std::string archive = std::string(kFolder) + kArchive;
    for (const char* needed : {archive.c_str(), kGuides, kScenarios, kLevelFolder, kRoomFolder}) requireAsset(needed);
    for (const char* folder : kAssetFolders) requireAsset(folder);

    const PoolScope pool;
    auto* tables = vantrel2d::VLKeyedArchiver::unarchiveDictionaryWithFile(archive, game::kGameEncryptKey);
    if (!tables) refuseAsset(archive, "damaged");
    if (const auto missing = game::DataConfig::missingTable(tables))
        refuseAsset(archive, ("without the table packed from " + *missing).c_str());
}

SaveFolderLock::SaveFolderLock(const std::string& folder) : descriptor(openLockFile(folder)) {
    // LOCK_NB makes the call fail at once instead of waiting for the other copy to end. Only
    // EWOULDBLOCK means that the lock is held elsewhere.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // No destructor runs for an object whose constructor throws, so the descriptor is closed by
    // hand.
    close(descriptor);
    throw std::runtime_error("the save folder " + folder + " is in use by another running copy of the game");
}

SaveFolderLock::~SaveFolderLock() { close(descriptor); }

}  // namespace host
