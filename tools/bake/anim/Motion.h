#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace bake {

/// The shape of the way from one key to the next.
enum class Ease { Smooth, Linear, Step, In, Out, Slow, Fast, Back, Windup, Spring, Bounce };

std::optional<Ease> easeNamed(std::string_view name);
/// How far the value has come when `progress` of the time has passed.
double applyEase(Ease ease, double progress);

/// When in its clip something happens: a stretch of time, perhaps repeated, within further such stretches.
class Timing {
public:
    Timing() = default;
    /// A whole clip.
    Timing(double seconds, bool loops) : clipSeconds(seconds), looping(loops), seconds(seconds) {}

    /// A stretch that starts `at` seconds into this one and runs `times` times. Without a `duration` it lasts as long
    /// as is `natural`, but no longer than there is room for.
    Timing within(double at, int times, std::optional<double> duration, std::optional<double> natural) const;

    /// Of one run.
    double duration() const { return seconds; }
    /// Seconds into the clip.
    double start() const;
    /// The seconds into the present run at a time of the clip: negative before the first, beyond `duration` after the
    /// last. With `wraps`, what runs over the end of a looping clip goes on at its start.
    double localTime(double clipTime, bool wraps = true) const;

    struct Window {
        double at = 0;
        double period = 0;
        int times = 1;
    };
    const std::vector<Window>& windows() const { return nesting; }

private:
    double clipSeconds = 0;
    bool looping = false;
    double seconds = 0;
    std::vector<Window> nesting;  ///< The outermost first.
};

/// Keys that change one thing about a piece. Motions pile up: moves and turns add, the others multiply.
struct Motion {
    enum class Channel { Move, Turn, Scale, Color };
    using Value = std::array<double, 4>;

    struct Key {
        double time = 0;
        Value value{};
        Ease arrival = Ease::Smooth;
    };

    int piece = 0;
    Channel channel = Channel::Move;
    Timing timing;
    std::vector<Key> keys;

    /// The value that changes nothing.
    static Value neutral(Channel channel);
    /// Before the first key and after the last, their values hold.
    Value at(double clipTime) const;
};

}  // namespace bake
