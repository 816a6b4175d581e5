/*
 * Finds the value of a motion at a time of its clip. Motion::at has its timing turn the clip time
 * into the time within the present run, looks up the keys on either side and blends them by the
 * ease of the later one. Timings are built from the outside in: within() adds a window, and
 * localTime() takes the windows off in the same order.
 */
#include "tools/bake/anim/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double kPi = std::numbers::pi;
/// Keeps rounding from putting a sample on the wrong side of a key that lies exactly on it.
constexpr double kNudge = 1e-6;

// Goes from 0 to 1 by way of a peak of about 1.13 near t = 0.56.
double overshoot(double t) {
    constexpr double kReach = 2;
    return 1 + (kReach + 1) * std::pow(t - 1, 3) + kReach * std::pow(t - 1, 2);
}

/// A fall and three ever smaller hops.
double bounce(double t) {
    const double x = t * 2.75;
    if (x < 1) return x * x;
    const auto hop = [x](double middle, double halfWidth) {
        // A parabola that is 1 at both ends and dips between them: to 0.75 in the first hop, then
        // 0.9375 and 0.984.
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    return x < 2 ? hop(1.5, 0.5) : x < 2.5 ? hop(2.25, 0.25) : hop(2.625, 0.125);
}

}  // namespace

std::optional<Ease> easeNamed(std::string_view name) {
    // Must keep the order of Ease, because the index is cast to it.
    constexpr std::string_view kNames[] = {"smooth", "linear", "step",   "in",     "out",   "slow",
                                           "fast",   "back",   "windup", "spring", "bounce"};
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return std::nullopt;
    return static_cast<Ease>(found - kNames);
}

double applyEase(Ease ease, double t) {
    switch (ease) {
        case Ease::Smooth: return (1 - std::cos(kPi * t)) / 2;
        case Ease::Linear: return t;
        // The new value appears once its key is reached, as Motion::at then starts from that key.
        case Ease::Step: return 0;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::Slow: return std::pow(t, 4);
        case Ease::Fast: return 1 - std::pow(1 - t, 4);
        case Ease::Back: return overshoot(t);
        case Ease::Windup: return 1 - overshoot(1 - t);
        case Ease::Spring: return 1 - std::pow(1 - t, 4) * std::cos(t * 5 * kPi);
        case Ease::Bounce: return bounce(t);
    }
    return t;
}

Timing Timing::within(double at, int times, std::optional<double> duration, std::optional<double> natural) const {
    // What lies directly in a looping clip may run over its end and so has the whole length for
    // room: from 1.5 in a 2 s clip that is 2 s, but 0.5 without the loop.
    const bool goesRound = looping && seconds == clipSeconds;
    const double room = std::max(0.0, goesRound ? seconds : seconds - at) / times;
    Timing inner = *this;
    inner.seconds = duration.value_or(std::min(natural.value_or(room), room));
    if (at != 0 || times > 1) inner.nesting.push_back({at, inner.seconds, times});
    return inner;
}

double Timing::start() const {
    double sum = 0;
    for (const Window& window : nesting) sum += window.at;
    return sum;
}

double Timing::localTime(double clipTime, bool wraps) const {
    double time = clipTime + kNudge;
    // Folds the time into the clip length that begins at start(). In a 2 s loop with a start of
    // 1.5, clip time 0.3 becomes 2.3, which is 0.8 into the run.
    if (wraps && looping && clipSeconds > 0) time -= std::floor((time - start()) / clipSeconds) * clipSeconds;
    for (const Window& window : nesting) {
        time -= window.at;
        if (window.times > 1 && window.period > 0) {
            time -= std::clamp(std::floor(time / window.period), 0.0, window.times - 1.0) * window.period;
        }
    }
    return time;
}

Motion::Value Motion::neutral(Channel channel) {
    return channel == Channel::Move || channel == Channel::Turn ? Value{} : Value{1, 1, 1, 1};
}

Motion::Value Motion::at(double clipTime) const {
    const double time = timing.localTime(clipTime);
    // Keys must be sorted and not empty. `next` is strictly later than `time`, so the division
    // below is not by zero even where two keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    const double share = applyEase(next->arrival, (time - last.time) / (next->time - last.time));
    Value value{};
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = std::lerp(last.value[i], next->value[i], share);
    return value;
}

}  // namespace bake
