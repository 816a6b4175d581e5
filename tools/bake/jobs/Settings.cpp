/*
 * Works out the default folders from where the running program lies, two levels below the build
 * folder for build/bin/bake.
 */
#include "tools/bake/jobs/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace bake {

Settings defaultSettings() {
    const std::filesystem::path build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    const std::filesystem::path project = (build / BAKE_PROJECT_FROM_BUILD).lexically_normal();
    const char* cache = std::getenv("BAKE_CACHE");
    return {.sources = project / "assets",
            .output = build / "assets",
            .cache = cache && *cache ? cache : project / ".cache/bake",
            .packages = project / "assets/vendor",
            .threads = std::max(1U, std::thread::hardware_concurrency())};
}

}  // namespace bake
