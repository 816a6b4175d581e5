#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// What can cross to the Java side and back: void or null, boolean, int, long, float, double, String, String[], and a
/// map of strings (a HashMap over there).
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                               std::vector<std::string>, std::map<std::string, std::string>>;

/// A call of a static Java method, such as {"Ads/AdManager", "showVideo", "(I)V", {3}}.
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

    /// Makes the call; gives no value if the class or method is missing, or if it throws.
    virtual JavaValue call(const JavaCall& call) = 0;
};

/// The host lends its bridge, and takes it back with null. Without one, every call gives its fallback.
void setBridge(Bridge* bridge);
JavaValue callBridge(const JavaCall& call);

/// Calls a static Java method. One that fails gives `Result()`: false, zero or empty.
template <class Result = void, class... Args>
Result callJava(std::string_view className, std::string_view method, std::string_view signature, Args&&... args) {
    [[maybe_unused]] JavaValue answer = callBridge({std::string(className),
                                                    std::string(method),
                                                    std::string(signature),
                                                    {JavaValue(std::forward<Args>(args))...}});
    if constexpr (!std::is_void_v<Result>) {
        auto* result = std::get_if<Result>(&answer);
        return result ? std::move(*result) : Result();
    }
}

}  // namespace engine
