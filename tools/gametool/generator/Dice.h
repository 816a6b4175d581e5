#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <vector>

namespace gametool {

/// The generator's chance. The same seeds give the same draws with any standard library.
class Dice {
public:
    Dice(std::initializer_list<int> seeds) {
        std::seed_seq sequence(seeds);
        engine.seed(sequence);
    }

    int below(std::ptrdiff_t limit) { return static_cast<int>(engine() % limit); }
    /// Both ends included.
    int between(int least, int most) { return least + below(most - least + 1); }
    bool chance(int percent) { return below(100) < percent; }
    /// From 0 up to 1.
    float share() { return below(1000) / 1000.0f; }

    template <class Range>
    auto pick(const Range& choices) {
        return *std::next(std::begin(choices), below(std::ssize(choices)));
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return pick<std::initializer_list<T>>(choices);
    }

    template <class Range>
    Range shuffled(Range items) {
        for (auto left = std::ssize(items); left > 1; --left) std::swap(items[left - 1], items[below(left)]);
        return items;
    }

private:
    std::mt19937 engine;
};

}  // namespace gametool
