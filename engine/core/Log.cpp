/*
 * Sends each line to the innermost `LogCapture` or else to stderr, and remembers which missing
 * assets were reported. One mutex guards the current capture, the captured lines and that set.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace engine {
namespace {

std::mutex mutex;
LogCapture* capture = nullptr;
std::set<std::string> missingAssets;

}  // namespace

void logLine(std::string_view line) {
    const std::lock_guard lock(mutex);
    if (capture) {
        capture->captured.emplace_back(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void reportMissingAsset(std::string_view kind, std::string_view name) {
    const std::string asset = std::string(kind).append(" ").append(name);
    {
        // The lock must end with this block: `logLine` takes the same mutex, which is not
        // recursive.
        const std::lock_guard lock(mutex);
        if (!missingAssets.insert(asset).second) return;
    }
    logLine("Missing or unreadable " + asset);
}

std::vector<std::string> takeMissingAssets() {
    const std::lock_guard lock(mutex);
    const auto taken = std::exchange(missingAssets, {});
    return {taken.begin(), taken.end()};
}

// Captures form a chain through `outer`, so they must end in the reverse order of their making, as
// local variables do.
LogCapture::LogCapture() {
    const std::lock_guard lock(mutex);
    outer = std::exchange(capture, this);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(mutex);
    capture = outer;
}

std::vector<std::string> LogCapture::lines() const {
    const std::lock_guard lock(mutex);
    return captured;
}

int LogCapture::count(std::string_view text) const {
    const auto holdsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    // Searches the copy that `lines` makes, so the lock is not held meanwhile.
    return static_cast<int>(std::ranges::count_if(lines(), holdsText));
}

}  // namespace engine
