#include "host/desktop/Environment.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Text.h"
#include "engine/io/Files.h"

namespace host {
namespace {

using namespace engine;

constexpr int kLeastSide = 120;
constexpr int kGreatestSide = 4096;

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

int openLockFile(const std::string& folder) {
    const bool writable = files::createFolders(folder) && access(folder.c_str(), W_OK) == 0;
    const int descriptor = writable ? open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1;
    if (descriptor < 0) throw std::runtime_error("cannot write to the save folder " + folder);
    return descriptor;
}

}  // namespace

std::string defaultSaveFolder() {
    if (const auto data = variable("XDG_DATA_HOME"); data.starts_with('/')) return data + "/rozevododu";
    if (const auto home = variable("HOME"); !home.empty()) return home + "/.local/share/rozevododu";
    throw std::runtime_error("HOME is not set; name a folder with --save-dir");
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
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || width < kLeastSide || width >= height ||
        height > kGreatestSide) {
        throw std::runtime_error(
            format("the size \"%s\" is not a portrait WxH with sides from %d to %d, such as 720x1280", text.c_str(),
                   kLeastSide, kGreatestSide));
    }
    return Size(width, height);
}

void requireAssets() {
    for (const char* needed : {"Config/Config.bin", "720P", "1080P", "Font", "Text"}) {
        if (files::exists(needed)) continue;
        throw std::runtime_error(files::assetRoot() + needed +
                                 " is missing; build it with: cmake --build --preset release");
    }
}

SaveFolderLock::SaveFolderLock(const std::string& folder) : descriptor(openLockFile(folder)) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(descriptor);
    throw std::runtime_error("the save folder " + folder + " is in use by another running copy of the game");
}

SaveFolderLock::~SaveFolderLock() { close(descriptor); }

}  // namespace host
