#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/bridge/Bridge.h"

namespace host {

/// The static methods of one stand-in Java class, each a C++ function whose parameters are those of the method.
class JavaClass {
public:
    using Arguments = std::vector<engine::JavaValue>;
    using Method = std::function<engine::JavaValue(const Arguments&)>;

    /// The function may leave out parameters at the end.
    template <class Function>
    void define(const std::string& name, Function function) {
        methods[name] = wrap(std::function(std::move(function)));
    }
    /// A method that always gives the same answer; by default, one that does nothing.
    void constant(const std::string& name, engine::JavaValue answer = {}) {
        methods[name] = [answer](const Arguments&) { return answer; };
    }

    const Method* find(const std::string& name) const {
        const auto found = methods.find(name);
        return found == methods.end() ? nullptr : &found->second;
    }

private:
    template <class Result, class... Params>
    static Method wrap(std::function<Result(Params...)> function) {
        return [function]([[maybe_unused]] const Arguments& arguments) {
            return [&]<std::size_t... I>(std::index_sequence<I...>)->engine::JavaValue {
                if constexpr (std::is_void_v<Result>) {
                    function(std::get<std::decay_t<Params>>(arguments.at(I))...);
                    return {};
                } else {
                    return function(std::get<std::decay_t<Params>>(arguments.at(I))...);
                }
            }
            (std::index_sequence_for<Params...>());
        };
    }

    std::map<std::string, Method> methods;
};

/// By class path, such as "Ads/AdManager".
using JavaClasses = std::map<std::string, JavaClass>;

}  // namespace host
