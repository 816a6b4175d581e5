#pragma once

#include <functional>
#include <string>

namespace gametool {

struct JobResult {
    /// What the job returned, or why it failed.
    std::string text;
    bool failed = false;
};

/// Runs independent jobs on all cores (or on $GAMETOOL_JOBS of them), each in a process of its own, since a process
/// holds one game. An exception, a crash or a missing asset fails that job alone. Results are delivered in order, and
/// progress is shown on stderr under the given name. The caller must have no game running.
void runJobs(const std::string& name, int count, const std::function<std::string(int index)>& job,
             const std::function<void(int index, const JobResult&)>& deliver);

/// Throws, naming them, if the game has asked for assets that it did not get.
void requireNoMissingAssets();

/// Reads "7" or "1-20" as the first and the last number of a range that lies within the given bounds.
std::pair<int, int> parseRange(const std::string& text, int least, int greatest);

}  // namespace gametool
