#pragma once

#include <type_traits>

namespace engine {

/// A tag or a z-order: an integer or any enumerator, so that callers can name theirs without casting.
struct Id {
    int value = 0;

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr Id(T number) : value(static_cast<int>(number)) {}
};

/// The tag of a node or an action that was given none.
inline constexpr int kNoTag = -1;

}  // namespace engine
