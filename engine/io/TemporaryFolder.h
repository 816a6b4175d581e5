#pragma once

#include <string>

namespace engine {

/// A new, empty folder that is removed with all it holds when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Absolute, ending in "/".
    const std::string& path() const { return folder; }

private:
    std::string folder;
};

}  // namespace engine
