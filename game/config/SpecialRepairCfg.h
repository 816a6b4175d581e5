#pragma once

#include "game/config/Cfg.h"
#include "game/config/Direction.h"
#include "game/config/ElementColor.h"
#include "game/config/SpecialRepairType.h"

namespace game {

/// A refill rule of a page or an entry tile: how often, and within which counts, special pieces come in.
class SpecialRepairCfg : public Ref {
public:
    static constexpr const char* kCfgKeySpecialRepairRepairRates = "a";
    static constexpr const char* kCfgKeySpecialRepairRepairMaxCount = "b";
    static constexpr const char* kCfgKeySpecialRepairRepairMinCount = "c";
    static constexpr const char* kCfgKeySpecialRepairRepairMinRates = "d";
    static constexpr const char* kCfgKeySpecialRepairRepairColors = "e";
    static constexpr const char* kCfgKeySpecialRepairBottleLevel = "f";
    static constexpr const char* kCfgKeySpecialRepairBottleColor = "g";
    static constexpr const char* kCfgKeySpecialRepairCompassLevel = "h";
    static constexpr const char* kCfgKeySpecialRepairCompassDirection = "i";
    static constexpr const char* kCfgKeySpecialRepairMatchaBottleLevel = "j";
    static constexpr const char* kCfgKeySpecialRepairDrinkCount = "k";

    using PerType = std::map<SpecialRepairType, int>;

    explicit SpecialRepairCfg(VLDictionary* record = nullptr);
    static SpecialRepairCfg* createWithCfg(const SpecialRepairCfg* other);
    void initWithCfg(const SpecialRepairCfg* other) { copyFromCfg(other); }
    void copyFromCfg(const SpecialRepairCfg* other);

    /// Chances out of 100.
    const PerType& getAllRepairRates() const { return rates; }
    int getRepairRate(SpecialRepairType type) const { return valueOrEmpty(rates, type); }
    /// A kind does not come while the window holds this many; so one without a maximum never comes.
    const PerType& getAllRepairMaxCount() const { return maxCounts; }
    int getRepairMaxCount(SpecialRepairType type) const { return valueOrEmpty(maxCounts, type); }
    const PerType& getAllRepairMinCount() const { return minCounts; }
    int getRepairMinCount(SpecialRepairType type) const { return valueOrEmpty(minCounts, type); }
    /// The chances while the window holds no more than the minimum count.
    const PerType& getAllRepairMinRates() const { return minRates; }
    int getRepairMinRate(SpecialRepairType type) const { return valueOrEmpty(minRates, type); }
    /// Handed out in order, one per new piece, until used up.
    const std::vector<ElementColor>& getAllRepairColors() const { return colors; }

    int getBottleLevel() const { return bottleLevel; }
    void setBottleLevel(int value) { bottleLevel = value; }
    ElementColor getBottleColor() const { return bottleColor; }
    void setBottleColor(ElementColor value) { bottleColor = value; }
    int getCompassLevel() const { return compassLevel; }
    void setCompassLevel(int value) { compassLevel = value; }
    Direction getCompassDirection() const { return compassDirection; }
    void setCompassDirection(Direction value) { compassDirection = value; }
    int getMatchaBottleCount() const { return matchaBottleCount; }
    void setMatchaBottleCount(int value) { matchaBottleCount = value; }
    int getDrinkCount() const { return drinkCount; }
    void setDrinkCount(int value) { drinkCount = value; }

    /// Whether the rule has no chance above 0 and no colour.
    bool isEmpty() const;
    /// Whether this rule has the other's chances and counts, and makes the same bottles and compasses.
    bool isSame(const SpecialRepairCfg* other) const;
    /// Null for a rule with no value above 0 and no colour.
    VLDictionary* createCfgDic() const;

private:
    PerType rates;
    PerType maxCounts;
    PerType minCounts;
    PerType minRates;
    std::vector<ElementColor> colors;
    int bottleLevel = 1;
    ElementColor bottleColor = ElementColor::Unset;
    int compassLevel = 1;
    Direction compassDirection = Direction::None;
    int matchaBottleCount = 1;
    int drinkCount = 1;
};

}  // namespace game
