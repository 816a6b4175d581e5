#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Prelude.h"
#include "game/config/RewardType.h"

namespace vantrel2d {
class VLDictionary;
}

namespace game {

/// So many of one kind of reward.
class Reward : public Ref {
public:
    Reward(RewardType type, int count) : type(type), count(count) {}
    /// Reads "Type" and "Count"; null for a null dictionary.
    static Reward* create(VLDictionary* dictionary);

    RewardType getType() const { return type; }
    int getCount() const { return count; }
    void setCount(int newCount) { count = newCount; }

    /// The kind that the configuration calls by this name, or none.
    static RewardType parseRewardType(const std::string& name);
    /// Reads a list such as "9_100;7_2", skipping what is malformed or gives nothing.
    static std::vector<RefPtr<Reward>> parseRewards(const std::string& text);

    /// Labels for the log; the screens have texts of their own.
    static std::string getRewardName(RewardType type);
    std::string getRewardName() const { return getRewardName(type); }
    static std::string getRewardInfo(RewardType type, int count);

    static RewardType randomPreBoosterType();
    static RewardType randomGameBoosterType();
    static RewardType randomBoosterType();

private:
    RewardType type;
    int count;
};

}  // namespace game
