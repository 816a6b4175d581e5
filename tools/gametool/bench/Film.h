#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tools/gametool/session/Session.h"

namespace gametool {

/// Real time, while the game's clock is virtual.
class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

/// What one step and its drawing cost.
struct FrameCost {
    /// Until GL has finished.
    double wholeMs = 0;
    /// On the main thread, GL's own work aside.
    double logicMs = 0;
    /// Processor time of all threads, which other programs on the machine hardly disturb.
    double processorMs = 0;
    double drawCalls = 0;
};

/// The timed frames of one subject.
class Film {
public:
    /// With a folder, a picture of each second is saved there, outside the timing.
    Film(Session& session, std::string name, std::string pictureFolder);

    /// Draws and times every step that `act` takes, and calls `check` after each.
    void shoot(const std::function<void()>& act, const std::function<void()>& check = {});

    /// The value that this share of the frames stays within.
    double quantile(double FrameCost::*measure, double share) const;
    double median(double FrameCost::*measure) const { return quantile(measure, 0.5); }
    /// One line, for comparing runs on a busy machine.
    std::string describe() const;

private:
    FrameCost timeFrame(const std::function<void()>& step);

    Session& session;
    std::string name;
    std::string pictureFolder;
    std::vector<FrameCost> frames;
};

}  // namespace gametool
