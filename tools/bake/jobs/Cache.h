#pragma once

#include <filesystem>

#include "tools/bake/jobs/Job.h"

namespace bake {

/// Baked results by the digest of their key. Any number of threads and processes may share the folder.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// The stored outputs of the work's key, made and stored first when they are missing or damaged.
    Outputs fetch(const Work& work) const;

private:
    std::filesystem::path folder;
};

}  // namespace bake
