#pragma once

#include <string>

namespace vantrel2d {

/// File operations beyond the engine's.
class VLFileHelper {
public:
    VLFileHelper() = delete;

    /// Replaces the destination in one step. On any failure the result is false and the old destination is whole.
    static bool copyFile(const std::string& sourcePath, const std::string& destinationPath);
};

}  // namespace vantrel2d
