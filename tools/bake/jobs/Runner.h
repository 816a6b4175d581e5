#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/bake/jobs/Job.h"
#include "tools/bake/jobs/Settings.h"

namespace bake {

class Report;

struct Tally {
    int written = 0, unchanged = 0, removed = 0;
};

/// Brings the asset folder up to date with the sources. Faults go to the report, and the other jobs still bake.
Tally bakeAssets(const Settings& settings, Report& report, std::ostream& progress);

/// Whether a name holds a pattern, as `Settings::only` means it.
bool matches(const std::string& name, const std::string& pattern);

/// Calls `work(0)` to `work(count - 1)` on several threads. It must not throw.
void inParallel(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work);

}  // namespace bake
