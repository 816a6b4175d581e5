#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"

namespace engine {

/// Writes one line to the log, from any thread. Build it with `format`.
void logLine(std::string_view line);

/// Says that something was asked for and is missing or unreadable; `kind` is "picture", "frame", "clip" and the like.
/// The game carries on after one log line, which is not repeated until the report has been taken; tools fail on it.
void reportMissingAsset(std::string_view kind, std::string_view name);
/// What has been reported since the last call, each once, as "kind name".
std::vector<std::string> takeMissingAssets();

/// While it lives, the log goes here instead of to stderr. Of nested captures the innermost gets the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    /// How many lines hold this text.
    int count(std::string_view text) const;
    bool contains(std::string_view text) const { return count(text) > 0; }

private:
    friend void logLine(std::string_view line);

    std::vector<std::string> captured;
    LogCapture* outer;
};

}  // namespace engine
