#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// What can cross to the Java side and back: void or null, boolean, int, long, float, double, String, String[], int[].
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                               std::vector<std::string>, std::vector<int>>;

/// A call of a static Java method, such as {"Ads/AdManager", "staticPrepareAdVideo", "(Z)V", {true}}.
struct JavaCall {
    std::string className;
    std::string method;
    std::string signature;
    std::vector<JavaValue> arguments;
};

/// The one door to the host.
class Bridge {
public:
    virtual ~Bridge() = default;

    /// Makes the call; gives nothing if the class or method is missing, or if it throws.
    virtual std::optional<JavaValue> call(const JavaCall& call) = 0;
};

/// The host lends its bridge, and takes it back with null. Without one, every call fails.
void setBridge(Bridge* bridge);
std::optional<JavaValue> callBridge(const JavaCall& call);

/// Calls a static Java method; the result is empty if it could not be called.
template <class... Args>
std::optional<JavaValue> tryCallJava(std::string_view className, std::string_view method, std::string_view signature,
                                     Args&&... args) {
    return callBridge({std::string(className),
                       std::string(method),
                       std::string(signature),
                       {JavaValue(std::forward<Args>(args))...}});
}

/// Calls a static Java method. One that fails gives `Result()`: false, zero or empty.
template <class Result = void, class... Args>
Result callJava(std::string_view className, std::string_view method, std::string_view signature, Args&&... args) {
    auto answer = tryCallJava(className, method, signature, std::forward<Args>(args)...);
    if constexpr (!std::is_void_v<Result>) {
        auto* result = answer ? std::get_if<Result>(&*answer) : nullptr;
        return result ? std::move(*result) : Result();
    }
}

}  // namespace engine
