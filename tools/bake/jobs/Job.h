#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/bake/source/Statement.h"

namespace bake {

/// A baked file; its path is relative to the asset root.
struct Output {
    std::string path;
    std::string bytes;
};
using Outputs = std::vector<Output>;

/// What a job would do.
struct Work {
    /// Everything that decides the outputs, their paths included, and nothing else: no source path, no line number.
    /// It starts with a version of the job's kind ("sheet 1"), to be raised when the same source should bake otherwise.
    std::string key;
    /// Called only when neither the asset folder nor the cache has the outputs of the key.
    std::function<Outputs()> make;
};

/// A unit of baking. Both `prepare` and `make` run on a worker thread and may throw; that fails this job alone.
struct Job {
    /// Unique, and what `--only` matches: the main output's path, without the definition's folder.
    std::string name;
    Origin origin;
    std::function<Work()> prepare;
};

}  // namespace bake
