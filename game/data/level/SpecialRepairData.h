#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Prelude.h"
#include "game/config/Direction.h"
#include "game/config/ElementColor.h"
#include "game/config/SpecialRepairType.h"

namespace game {

class ElementsLayerData;
class SpecialRepairCfg;

/// The rule of a page or a tile that decides which specials and collectibles fall in among the candies.
class SpecialRepairData : public Ref {
public:
    using Table = std::map<SpecialRepairType, int>;

    /// Without a configuration: a rule that never makes anything.
    explicit SpecialRepairData(const SpecialRepairCfg* cfg = nullptr);

    /// Draws the kind of the next piece, weighing each by how many of it the layer's window holds.
    /// A matcha bottle or a drink is taken from its budget.
    SpecialRepairType randomSpecialType(const ElementsLayerData* layer);
    /// Hands out the next of the fixed colours; false once they are used up.
    bool useFixedColor(ElementColor& color);
    /// The picture of the rule's leading kind, or an empty name.
    std::string getDisplayFrameName() const;

    /// The kind's chance out of 100.
    int getRepairRate(SpecialRepairType type) const;
    /// The count at or below which the kind has its minimum rate instead.
    int getRepairMinCount(SpecialRepairType type) const;
    /// The count from which the kind is no longer made.
    int getRepairMaxCount(SpecialRepairType type) const;
    int getRepairMinRate(SpecialRepairType type) const;

    Table& getAllRepairRates() { return rates; }
    const Table& getAllRepairRates() const { return rates; }
    Table& getAllRepairMinCount() { return minCounts; }
    const Table& getAllRepairMinCount() const { return minCounts; }
    Table& getAllRepairMaxCount() { return maxCounts; }
    const Table& getAllRepairMaxCount() const { return maxCounts; }
    Table& getAllRepairMinRates() { return minRates; }
    const Table& getAllRepairMinRates() const { return minRates; }
    std::vector<ElementColor>& getRepairColors() { return colors; }
    const std::vector<ElementColor>& getRepairColors() const { return colors; }

    int getBottleLevel() const { return bottleLevel; }
    void setBottleLevel(int value) { bottleLevel = value; }
    ElementColor getBottleColor() const { return bottleColor; }
    void setBottleColor(ElementColor value) { bottleColor = value; }
    int getCompassLevel() const { return compassLevel; }
    void setCompassLevel(int value) { compassLevel = value; }
    /// None leaves the choice to the board.
    Direction getCompassDirection() const { return compassDirection; }
    void setCompassDirection(Direction value) { compassDirection = value; }
    /// How many matcha bottles the rule may still make.
    int getMatchaBottleCount() const { return matchaBottleCount; }
    void setMatchaBottleCount(int value) { matchaBottleCount = value; }
    /// How many drinks the rule may still make.
    int getDrinkCount() const { return drinkCount; }
    void setDrinkCount(int value) { drinkCount = value; }

private:
    int weightOf(SpecialRepairType type, const ElementsLayerData* layer) const;
    int* budgetOf(SpecialRepairType type);

    Table rates;
    Table minCounts;
    Table maxCounts;
    Table minRates;
    std::vector<ElementColor> colors;
    int bottleLevel = 1;
    ElementColor bottleColor = ElementColor::None;
    int compassLevel = 1;
    Direction compassDirection = Direction::None;
    int matchaBottleCount = 1;
    int drinkCount = 1;
    std::size_t nextColor = 0;
};

}  // namespace game
