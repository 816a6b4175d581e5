#pragma once

#include "game/ui/AlertBase.h"

namespace vantrel2d {
class VLLabelSpriteFrame;
}

namespace game {

/// Shows the coins that a video has won, and offers as many again for a second one. Its opener has granted the first
/// and holds the counters; they go on when the coins are collected.
class VideoRewardAlert : public AlertBase {
public:
    bool init(int coins, bool outOfPig);

    /// Collects the coins.
    void closeAction() override;
    Node* getBGNode() override;
    void onExit() override;

private:
    void initUI();
    void addButtons();
    void videoAdsDidCompleted(VLEvent*) override;
    void changeToDouble();
    void updateCoin(float dt);

    int amount = 0;
    float shownAmount = 0;
    bool fromPig = false;
    bool doubled = false;
    /// Whether coins have set off for a counter, which lets the counters go on.
    bool collected = false;
    Node* coinPicture = nullptr;
    VLLabelSpriteFrame* amountLabel = nullptr;
    Node* collectButton = nullptr;
    Node* moreButton = nullptr;
};

}  // namespace game
