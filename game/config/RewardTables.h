#pragma once

#include "game/config/CfgValue.h"
#include "game/config/RewardType.h"

namespace game {

/// The rewards of a record from reward names to counts. Unknown names and counts below 1 are passed over.
inline RewardTable readRewardTable(CfgValue record, RewardType (*typeOfName)(const std::string&)) {
    RewardTable table;
    for (const auto& [name, count] : record.entries()) {
        const RewardType type = typeOfName(name);
        if (type != RewardType::None && count.number() > 0) table.emplace(type, count.number());
    }
    return table;
}

}  // namespace game
