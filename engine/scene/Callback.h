#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace engine {

/// A function that is offered one argument and is free to leave it out of its parameter list.
template <class Argument>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<F, Callback> && std::invocable<F&, Argument>) Callback(F callable)
        : function(std::move(callable)) {}

    template <class F>
    requires(!std::same_as<F, Callback> && !std::invocable<F&, Argument> && std::invocable<F&>) Callback(F callable) {
        if (std::function<void()> plain = std::move(callable))
            function = [plain = std::move(plain)](Argument) { plain(); };
    }

    explicit operator bool() const { return static_cast<bool>(function); }

    /// Does nothing when empty.
    void operator()(Argument argument) const {
        if (function) function(argument);
    }

private:
    std::function<void(Argument)> function;
};

}  // namespace engine
