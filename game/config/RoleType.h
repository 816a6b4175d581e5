#pragma once

namespace game {

/// The look of a guest. Any other value is drawn as the dog.
enum class RoleType {
    None = 0,
    Dog = 2,
    Rabbit = 3,
    Panda = 4,
    BossBear = 5,
    MaleLion = 6,
    FemaleLion = 7,
    LittleLion = 8,
    ServantBear = 9,
    LionFamily = 10,
    BearFamily = 11,
    Chick = 12,
};

}  // namespace game
