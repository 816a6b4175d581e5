#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Layer.h"
#include "game/config/RewardCfg.h"

namespace game {

/// A present that drops in over a dark screen and gives up the rewards of a room's bonus. It only shows them: whoever
/// opens it grants them when it closes.
class ShowBoxBonusLayer : public Layer {
public:
    /// Called once, while the icons are still on screen.
    std::function<void()> closeCallback;

    bool init(const CfgList<RewardCfg>& shown);

    const CfgList<RewardCfg>& getRewards() const { return rewards; }
    /// Of two rewards of a kind, the later.
    const std::map<RewardType, RefPtr<Node>>& getRewardIcons() const { return rewardIcons; }
    /// Whether the rewards are still coming out, so that a tap does not close it.
    bool getIsAnimating() const { return isAnimating; }

    /// "x3", or a time such as "1h30m".
    static std::string amountText(RewardType type, int count);

    bool onTouchBegan(const Touch& touch) override;
    void onKeyReleased(KeyEvent& event) override;

private:
    void initUI();
    void addCaptions();
    void addBox();
    void addReward(const RewardCfg& reward, Vec2 place);
    void close();

    CfgList<RewardCfg> rewards;
    std::map<RewardType, RefPtr<Node>> rewardIcons;
    bool isAnimating = false;
};

}  // namespace game
