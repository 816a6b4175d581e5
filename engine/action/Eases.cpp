#include "engine/action/Eases.h"

#include <cmath>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace engine {
namespace {

/// Makes a back ease overshoot by a tenth.
constexpr float kBackTension = 1.70158f;

class Ease final : public Action {
public:
    Ease(Action& action, std::function<float(float)> pace)
        : Action(action.getExactDuration()), inner(&action), curve(std::move(pace)) {}

    void seek(double seconds) override {
        const double length = getExactDuration();
        // An outer ease may overshoot, and curves are only defined between the ends.
        const bool inside = seconds > 0 && seconds < length && std::isfinite(length);
        if (!inside) return inner->seek(seconds);
        const double eased = curve(static_cast<float>(seconds / length)) * length;
        // The exact duration means "the end" to a combination, which a bounce that touches it has not come to yet.
        inner->seek(eased == length ? std::nextafter(length, 0.0) : eased);
    }

private:
    void onStart() override { inner->start(*getTarget()); }
    void onStop() override { inner->stop(); }

    RefPtr<Action> inner;
    std::function<float(float)> curve;
};

/// Every family is given by its ease-in; the other two are that curve mirrored.
auto out(auto in) {
    return [in](float t) { return 1 - in(1 - t); };
}

auto inOut(auto in) {
    return [in](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

auto power(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

auto back(float tension) {
    return [tension](float t) { return t * t * ((tension + 1) * t - tension); };
}

float sine(float t) { return 1 - std::cos(t * kPi / 2); }

float exponential(float t) { return (std::exp2(10 * t) - 1) / 1023; }

/// A fall and three rebounds, each half as long and a quarter as high as the one before.
float bounce(float t) {
    const float time = t * 2.75f;  // in units of the first fall
    if (time < 1) return time * time;
    float halfSpan = 0.5f;
    float peak = 1.5f;
    while (time > peak + halfSpan && halfSpan > 0.125f) {
        peak += 1.5f * halfSpan;
        halfSpan /= 2;
    }
    return 1 - halfSpan * halfSpan + (time - peak) * (time - peak);
}

}  // namespace

Action* ease(Action* action, std::function<float(float)> curve) {
    return action ? make<Ease>(*action, std::move(curve)) : nullptr;
}

// clang-format off
Action* easeIn(Action* action, float rate) { return ease(action, power(rate)); }
Action* easeOut(Action* action, float rate) { return ease(action, power(1 / rate)); }
Action* easeInOut(Action* action, float rate) { return ease(action, inOut(power(rate))); }

Action* easeSineIn(Action* action) { return ease(action, sine); }
Action* easeSineOut(Action* action) { return ease(action, out(sine)); }
Action* easeSineInOut(Action* action) { return ease(action, inOut(sine)); }

Action* easeExponentialIn(Action* action) { return ease(action, exponential); }
Action* easeExponentialOut(Action* action) { return ease(action, out(exponential)); }
Action* easeExponentialInOut(Action* action) { return ease(action, inOut(exponential)); }

Action* easeBackIn(Action* action) { return ease(action, back(kBackTension)); }
Action* easeBackOut(Action* action) { return ease(action, out(back(kBackTension))); }
Action* easeBackInOut(Action* action) { return ease(action, inOut(back(1.525f * kBackTension))); }

Action* easeBounceOut(Action* action) { return ease(action, bounce); }
// clang-format on

Action* easeElasticOut(Action* action, float period) {
    return ease(action, [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period); });
}

}  // namespace engine
