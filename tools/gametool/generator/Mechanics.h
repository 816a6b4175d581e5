#pragma once

#include <span>

#include "tools/gametool/generator/Stage.h"

namespace gametool {

/// What a stage's guest should ask for.
struct Order {
    game::TargetCollectType wants;
    int count = 0;
    /// The board never runs out of it, so its guest may come late.
    bool isEndless = false;
};

/// What keeps two mechanics from sharing a level.
enum Trait {
    kOnTheFloor = 1 << 0,    ///< At most one of these.
    kMakesJelly = 1 << 1,    ///< At most one of these.
    kEverywhere = 1 << 2,    ///< Has to reach every cell.
    kStaysForGood = 1 << 3,  ///< Keeps a cell from ever being cleared.
    kHides = 1 << 4,         ///< At most one of these.
    kHelps = 1 << 5,         ///< At most one of these.
};

/// A mechanic that gives a level an order.
struct Goal {
    Topic topic;
    Order (*lay)(Stage&);
    int traits = 0;
    /// How often it comes, beside the others.
    float weight = 1;
};

/// A mechanic that stands in the way of the orders, or helps with them. It is laid after the goals.
struct Twist {
    Topic topic;
    void (*lay)(Stage&);
    int traits = 0;
    float weight = 1;
};

std::span<const Goal> allGoals();
std::span<const Twist> allTwists();

/// An order for one of the colours that are kept for orders.
Order colorOrder(const Stage& stage, int index, float count);

/// Lays one or two belts. They come before anything else.
void layBelts(Stage& stage);

/// Goals that run down through all the windows of a page, of which each shares its last row with the next.
Order layWoolDescent(std::span<Stage> stages);
Order layDrinkDescent(std::span<Stage> stages);

}  // namespace gametool
