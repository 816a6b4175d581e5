#pragma once

#include <string>

namespace gametool {

struct PackSummary {
    int levels = 0;
    int rooms = 0;
    int files = 0;
};

/// Packs the configuration under a folder of asset sources into "Config/" under a folder of baked assets, and removes
/// what an earlier packing left there. Levels and rooms without a source are left out; a source that cannot be read, a
/// level that breaks the level rule (each fault named by file and field) or a file that cannot be written is thrown.
PackSummary packConfiguration(const std::string& sources, const std::string& assets);

}  // namespace gametool
