/*
 * Makes rewards from dictionaries and from compact text, and builds their log labels. Names and
 * random draws come from RewardCfg, with a few cases decided here first.
 */
#include "game/data/player/Reward.h"

#include "game/config/RewardCfg.h"
#include "vantrel2d/value/VLDictionary.h"
#include "vantrel2d/value/VLString.h"

namespace game {

Reward* Reward::create(VLDictionary* dictionary) {
    if (!dictionary) return nullptr;
    return make<Reward>(dictionary->tryToGetEnum<RewardType>("Type"), dictionary->tryToGetIntValue("Count"));
}

RewardType Reward::parseRewardType(const std::string& name) {
    // A decoration item takes more than a count to describe, so only a configured reward can be one.
    const RewardType type = RewardCfg::parseRewardType(name);
    return type == RewardType::BuildItem ? RewardType::None : type;
}

std::vector<RefPtr<Reward>> Reward::parseRewards(const std::string& text) {
    std::vector<RefPtr<Reward>> rewards;
    // Of "9_100;7;_4;7_0" only the first item survives, as type 9 with count 100: the second has
    // no count, the third no type, and the last gives nothing.
    for (const std::string& item : VLString::componentsSeparatedByStringV(text, ";", true)) {
        const auto parts = VLString::componentsSeparatedByStringV(item, "_", false);
        if (parts.size() < 2 || parts[0].empty()) continue;
        const int count = VLString::intValue(parts[1]);
        // The first number is cast straight to RewardType, so renumbering that enum would change
        // the meaning of existing texts.
        if (count > 0)
            rewards.push_back(makeOwned<Reward>(static_cast<RewardType>(VLString::intValue(parts[0])), count));
    }
    return rewards;
}

std::string Reward::getRewardName(RewardType type) {
    // These two types have labels of their own here, which take precedence over the names in
    // RewardCfg.
    if (type == RewardType::Booster1) return "局外道具-炸弹";
    if (type == RewardType::BuildItem) return "限定床套";
    return RewardCfg::getRewardName(type);
}

std::string Reward::getRewardInfo(RewardType type, int count) {
    constexpr int kMinutesPerHour = 60;
    const std::string label = getRewardName(type) + "x";
    // The count of a timed reward is in minutes. 45 is labelled as 45 minutes and 120 as 2 hours;
    // the division drops any minutes beyond whole hours, so 90 is labelled as 1 hour.
    if (!isTimedReward(type)) return label + std::to_string(count);
    if (count < kMinutesPerHour) return label + std::to_string(count) + "分钟";
    return label + std::to_string(count / kMinutesPerHour) + "小时";
}

RewardType Reward::randomPreBoosterType() { return RewardCfg::randomPreBoosterType(); }
RewardType Reward::randomGameBoosterType() { return RewardCfg::randomGameBoosterType(); }
RewardType Reward::randomBoosterType() { return RewardCfg::randomBoosterType(); }

}  // namespace game
