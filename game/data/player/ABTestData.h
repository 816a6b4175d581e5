#pragma once

#include "game/data/player/StoredRecord.h"
#include "game/platform/ABTestTypes.h"

namespace game {

/// The test groups that the player belongs to.
class ABTestData : public StoredRecord {
public:
    explicit ABTestData(ABTestTag tag = ABTestTag::None) : tag(tag) {}

    ABTestTag getTag() const { return tag; }
    void resetTag(ABTestTag newTag) { tag = newTag; }
    /// The plan of levels and boosters. The first call draws it, for good.
    ABTestLevel getABLevel();
    void resetABTestLevel(ABTestLevel level) { abTestLevel = level; }
    bool needEncode() const { return tag != ABTestTag::None || abTestLevel != ABTestLevel::NotDrawn; }

private:
    void store(StoredFields& fields) override;

    ABTestTag tag;
    ABTestLevel abTestLevel = ABTestLevel::NotDrawn;
};

}  // namespace game
