#pragma once

#include <filesystem>
#include <string>

namespace bake {

/// Where and how to bake.
struct Settings {
    std::filesystem::path sources, output, cache;
    /// The folder of the npm lock file and node_modules.
    std::filesystem::path packages;
    /// Bake only the jobs whose name holds this, in any case; * stands for anything.
    std::string only;
    unsigned threads = 1;
};

/// The folders of the build that made this program.
Settings defaultSettings();

}  // namespace bake
