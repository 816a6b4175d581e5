#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

/// The game's one Mersenne Twister, for the main thread. A seed gives the same draws with any standard library.
/// What happens only when there are graphics (particles, say) must not draw from it.
namespace engine::rng {

/// Until this is called the seed is the system's.
void seed(std::uint32_t value);
std::uint32_t next();
/// Both ends included, in either order.
int between(int low, int high);
/// From 0 up to, but not including, 1.
float unit();
float real(float low, float high);

/// One of the items, of which there must be some.
template <class Items>
decltype(auto) pick(Items& items) {
    return *std::next(std::begin(items), between(0, static_cast<int>(std::size(items)) - 1));
}

/// Removes one of the items, of which there must be some, and returns it.
template <class Items>
auto take(Items& items) {
    const auto chosen = std::next(std::begin(items), between(0, static_cast<int>(std::size(items)) - 1));
    auto item = std::move(*chosen);
    items.erase(chosen);
    return item;
}

template <class Items>
void shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[between(0, i)]);
}

}  // namespace engine::rng
