/*
 * Turns the rewards of the daily bonus into frame names, amount texts and places in the opened
 * box. The two node makers at the end only wrap the name and text functions, so a picture or a
 * format is changed in one place.
 */
#include "game/store/daily/DailyRewards.h"

#include "engine/core/Text.h"
#include "game/store/daily/DailyBonusAlert.h"
#include "game/ui/Layout.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

// Both limits belong to the bigger picture: 200 coins already show it, 199 do not.
constexpr int kManyCoins = 200;
constexpr int kManyMinutes = 240;

}  // namespace

Vec2 boxRewardOffset(int index, int count) {
    constexpr Vec2 kBelow{0, -250};
    switch (count) {
        // The 250 cancels kBelow, so two rewards stand level with the middle. The upper row of
        // four or five comes to -250 + 550 = 300.
        case 2: return kBelow + Vec2{offsetInRow(index, 2, 450), 250};
        case 4:
        case 5:
            if (index < 2) return kBelow + Vec2{offsetInRow(index, 2, 450), 550};
            // The lower row counts from 0 again: of five rewards, indexes 2 to 4 become 0 to 2 in
            // a row of three.
            return kBelow + Vec2{offsetInRow(index - 2, count - 2, count == 4 ? 450 : 400), 0};
        default: return kBelow;
    }
}

std::string DailyBonusAlert::getRewardIconFrameName(RewardType type, int count) {
    switch (type) {
        case RewardType::Booster1:
        case RewardType::UnlimitedBooster1: return "DailyBonusAlert/item_1.png";
        case RewardType::Booster2:
        case RewardType::UnlimitedBooster2: return "DailyBonusAlert/item_2.png";
        case RewardType::Booster3:
        case RewardType::UnlimitedBooster3: return "DailyBonusAlert/item_3.png";
        case RewardType::Booster4:
        case RewardType::Booster5: return "DailyBonusAlert/item_4.png";
        case RewardType::Life: return "DailyBonusAlert/unlimited.png";
        case RewardType::UnlimitedLives:
            return count >= kManyMinutes ? "DailyBonusAlert/unlimited_big.png" : "DailyBonusAlert/unlimited.png";
        case RewardType::Coins:
            return count >= kManyCoins ? "DailyBonusAlert/coins_more.png" : "DailyBonusAlert/coins_less.png";
        default: return {};
    }
}

std::string dailyAmountText(int count, bool isMinutes) {
    if (!isMinutes) return format("x%d", count);
    // Only full hours are written as hours: 120 gives "2h", 90 gives "90m". The first test keeps 0
    // from becoming "0h".
    return count >= 60 && count % 60 == 0 ? format("%dh", count / 60) : format("%dm", count);
}

Sprite* makeDailyRewardIcon(RewardType type, int count) {
    return frameSprite(DailyBonusAlert::getRewardIconFrameName(type, count));
}

Node* makeDailyAmount(int count, bool isMinutes) {
    return make<VLLabelSpriteFrame>(dailyAmountText(count, isMinutes), "DailyBonusAlert/Num/");
}

}  // namespace game
