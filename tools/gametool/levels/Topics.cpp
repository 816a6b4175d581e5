// What each kind, refill and order belongs to in the syllabus.

#include <algorithm>

#include "game/config/LevelCfg.h"
#include "game/config/elements/ElementCfgs.h"
#include "tools/gametool/levels/PageView.h"
#include "tools/gametool/levels/Syllabus.h"

namespace gametool {

using namespace game;

namespace {

using enum Topic;

// clang-format off
/// By ElementType, from 1. Special candies go by their effect.
constexpr Topic kOfKind[] = {
    Candies, Jam, Chocolate, Ice, Ice, Syrup, Nut, Louvers, GiftBox, Tie,
    Wool, Balloon, Butter, Hat, Picnic, Candies, Umbrella, Crystal, Plane, Board,
    Lamps, Vacuum, Cloud, ToyBox, BlastCandy, Shrub, Bottle, Compass, Globe, Statue,
    Laser, Maltose, Maltose, HotAirBalloon, Cotton, Matcha, Dynamite, Puzzle, Puzzle, Toaster,
    Drink,
};
/// By TargetCollectType, from 1.
constexpr Topic kOfOrder[] = {
    Jelly, Jam, Chocolate, Ice, Syrup, Nut, Wool, Balloon, Butter, Umbrella,
    Lamps, ToyBox, Candies, Candies, Candies, Candies, Candies, Shrub, Bottle, Compass,
    Statue, Maltose, HotAirBalloon, Cotton, Puzzle, Toaster, Drink,
};
/// By SpecialRepairType, from 1.
constexpr Topic kOfRefill[] = {
    Jelly, Nut, Stripes, Stripes, Bombs, Missiles, SameColor, Wrapper, Wrapper, Balloon,
    Bottle, Compass, Matcha, Drink,
};
/// By EffectType, from 1.
constexpr Topic kOfEffect[] = {Stripes, Stripes, Bombs, Missiles, SameColor};
// clang-format on

template <class Enum>
void note(std::set<Topic>& topics, std::span<const Topic> table, Enum value) {
    // The tables start at value 1. Zero wraps round to the largest index and fails the test below,
    // as does a value past the end, so both add nothing: with 41 kinds, 1 reads the first entry
    // and 42 none.
    const auto index = static_cast<std::size_t>(value) - 1;
    if (index < table.size()) topics.insert(table[index]);
}

// One piece may bring several topics: a candy with jelly in a wrapper adds Jelly and Wrapper to
// the topic of its kind.
void noteElement(std::set<Topic>& topics, const ElementCfg& element) {
    const auto* syrup = dynamic_cast<const SryupCfg*>(&element);
    const auto* candy = dynamic_cast<const CandyCfg*>(&element);
    const auto* special = dynamic_cast<const EffectCfg*>(&element);
    // Barrier syrup shares its class with common syrup but has a lesson of its own, at level 251
    // instead of 16, so it must not be noted as both.
    if (syrup && syrup->getIsBarrier()) {
        topics.insert(Barrier);
    } else {
        note(topics, kOfKind, element.getElementType());
    }
    if (candy && candy->getEffectType() == CandyEffect::Jelly) topics.insert(Jelly);
    if (special) note(topics, kOfEffect, special->getEffectType());
    if (element.getLockLevel() > 0) topics.insert(Lock);
    if (element.getWrapperLevel() > 0) topics.insert(Wrapper);
}

void noteTile(std::set<Topic>& topics, const TileCfg& tile) {
    // Row 0 is a real exit, so only a negative row means that the tile has no portal.
    if (tile.getExitTileRow() >= 0) topics.insert(Portal);
    if (tile.getConveyType() != ConveyType::None) topics.insert(Belt);
    // One end is enough: a tile that takes pieces in downwards but lets them out sideways already
    // needs the lesson.
    if (tile.getInDirection() != Direction::Down || tile.getOutDirection() != Direction::Down) {
        topics.insert(TurnedGravity);
    }
    const SpecialRepairCfg* rule = tile.getSpecialRepairCfg();
    const auto isMade = [](const auto& chance) { return chance.second > 0; };
    // A rule may list types with a rate of zero, and one that makes nothing is no dispenser. The
    // topics of what refills make are noted in topicsOf.
    if (rule && std::ranges::any_of(rule->getAllRepairMinRates(), isMade)) topics.insert(Dispenser);
}

}  // namespace

// Gathers the topics page by page in a set, so repeats count once and the result comes in the
// order of the enum. Pages and checkpoints follow from counts: it takes a second page, or a second
// window on one page, to bring them in.
std::set<Topic> topicsOf(const LevelCfg& level) {
    std::set<Topic> topics;
    const std::vector<PageView> pages = pagesOf(level);
    if (pages.size() > 1) topics.insert(Pages);
    for (const PageView& page : pages) {
        if (page.windows.size() > 1) topics.insert(Checkpoints);
        for (const TileCfg* tile : page.tiles) noteTile(topics, *tile);
        for (const ElementCfg* element : page.elements) noteElement(topics, *element);
        for (const SpecialRepairCfg* rule : page.refillRules()) {
            for (const auto& [type, rate] : rule->getAllRepairMinRates()) {
                if (rate > 0) note(topics, kOfRefill, type);
            }
        }
    }
    // The count is not looked at: an order that is listed brings in its topic whatever its number.
    for (const auto& [order, count] : level.getAllTargetItemMap()) note(topics, kOfOrder, order);
    return topics;
}

}  // namespace gametool
