#pragma once

#include <vector>

#include "game/data/level/elements/ClearableElementData.h"

namespace game {

class LampsCfg;

/// A string of bulbs over two or three cells. Each bulb in turn is lit by a match of its own colour.
class LampsData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Lamps;

    explicit LampsData(const LampsCfg* cfg = nullptr);
    void initWithCfg(const LampsCfg* cfg);
    /// Gives each bulb without a colour one of the page's, repeating none before all have been used.
    void initColor(const std::vector<ElementColor>& pageColors);

    std::string getFrameName() const override;
    std::string getCollectFrameName() const override;
    TargetCollectType getCollectType() const override;

    /// Its own cell first, then those below it or to its right.
    std::vector<Cell> getOccupiedTiles() const;
    bool isOccupyTile(int cellRow, int cellCol) const;
    /// The colour of the next bulb; Unset when all are lit.
    ElementColor getCurrentNeedMatchColor() const;

    std::vector<ElementColor>& getBulbColors() { return bulbColors; }
    const std::vector<ElementColor>& getBulbColors() const { return bulbColors; }
    /// Whether the bulbs are laid out from the far end.
    bool getIsReverse() const { return isReverse; }
    void setIsReverse(bool value) { isReverse = value; }
    bool getIsVertical() const { return isVertical; }
    void setIsVertical(bool value) { isVertical = value; }
    int getBulbCount() const { return bulbCount; }
    void setBulbCount(int value) { bulbCount = value; }
    /// The index of the next bulb to light.
    int getCurrentBulb() const { return currentBulb; }
    void setCurrentBulb(int value) { currentBulb = value; }

private:
    std::vector<ElementColor> bulbColors;
    bool isReverse = false;
    bool isVertical = false;
    int bulbCount = 3;
    int currentBulb = 0;
};

}  // namespace game
