#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "tools/bake/source/Statement.h"

namespace bake {

/// Collects the faults of a run, from any thread.
class Report {
public:
    /// Runs `work`; false when it threw. A fault that names no source of its own is put down to `origin`.
    bool attempt(const Origin& origin, const std::function<void()>& work);

    /// One line each, sorted and without repeats.
    std::set<std::string> faults() const;

private:
    mutable std::mutex mutex;
    std::set<std::string> lines;
};

}  // namespace bake
