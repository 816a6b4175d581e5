#pragma once

#include <vector>

#include "game/data/level/elements/CandyData.h"

namespace game {

/// Makes the record of any kind of element. What it returns is autoreleased.
class ElementDataCreator {
public:
    static ElementDataCreator* sharedInstance();

    /// The record that a configuration describes; null when its type has none, or is not that of its class.
    ElementData* createElementData(const ElementCfg* cfg);
    /// A record with its kind's defaults, for the caller to place and colour; null for an unknown type.
    ElementData* createElementData(ElementType type);

    /// Hands a candy back, to be given out again as it is before a new one is made.
    void recycleCandy(CandyData* candy);

private:
    CandyData* takeCandy();

    std::vector<RefPtr<CandyData>> candyPool;
};

}  // namespace game
