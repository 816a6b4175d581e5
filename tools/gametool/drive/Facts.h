#pragma once

#include <functional>
#include <string>

#include "game/data/player/UserData.h"

namespace gametool {

/// Defined at namespace scope, this names a number of the player's state for the verbs `set` and `expect`.
struct Fact {
    using Getter = std::function<int(game::UserData&)>;
    using Setter = std::function<void(game::UserData&, int)>;

    Fact(const std::string& name, Getter get, Setter set = nullptr);

    Getter get;
    Setter set;
};

}  // namespace gametool
