#pragma once

#include <string_view>

namespace game {

/// The one event name that the host asks for.
inline constexpr const char* kUmengEventLevelExit = "Level_Exit";

/// The front of a second analytics service, which is not used on this platform.
class UmengManager {
public:
    static void setUserLevel(int /*level*/) {}
    static void startLevel(int /*level*/) {}
    static void finishLevel(int /*level*/) {}
    static void failLevel(int /*level*/) {}
    static void exitLevel(int /*level*/) {}
    static void pay(double /*cash*/, std::string_view /*item*/, int /*amount*/, double /*price*/) {}
    static void buy(std::string_view /*item*/, int /*amount*/, double /*price*/) {}
    static void use(std::string_view /*item*/, int /*amount*/, double /*price*/) {}
    static void bonus(std::string_view /*item*/, int /*amount*/, double /*price*/) {}
    static void event(std::string_view /*name*/, std::string_view /*label*/ = {}) {}
};

}  // namespace game
