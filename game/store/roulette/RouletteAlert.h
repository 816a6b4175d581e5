#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/store/BonusAlert.h"
#include "game/store/roulette/WheelSpin.h"

namespace vantrel2d {
class VLLabelSpriteFrame;
}

namespace game {

class RouletteData;

/// The wheel of eight rewards. Each opening allows one spin, for a video, and every fifth spin of a day adds a big
/// bonus. All is granted and saved as the wheel starts; the rest only shows it arriving.
///
///     make<RouletteAlert>()->showInNode(home);
class RouletteAlert : public BonusAlert {
public:
    static constexpr int kSpinsForBigBonus = 5;

    ~RouletteAlert() override;
    bool init();

    /// Empty for a kind that has no picture here.
    static std::string getRewardIconFrameName(RewardType type, int count);
    /// "x3", or for minutes "45m", "2h" or "1h15m".
    static std::string amountText(RewardType type, int count);

    /// From 1; 0 before the spin.
    int getResultSlot() const { return resultSlot; }

    void didShow() override;
    /// Does not close while a reward is still to be collected.
    void closeAction() override;

    void loadResources() override;
    void unloadResources() override;

    void onEnter() override;
    void onKeyReleased(KeyEvent& event) override;

private:
    enum class Z {
        BackLight = -1,
        TitlePlate = 1,
        Wheel = 2,
        Bar = 3,
        Title = 4,
        Dark = 11,
        Collect = 12,
        Rewards = 13,
        Bubble = 99,
    };

    static RouletteData& record();

    // The wheel

    void initContent();
    void initTitle();
    void initBonus();
    static Sprite* makeSlotPicture(const RewardTable& rewards);
    static int drawSlot();
    void initBulb();
    void startSpin();
    void grantResult();
    void updateRouletteRotation(float dt);
    void startBulbAnimating();
    /// The bar's new segments start to fade after a delay.
    void close(float segmentsDelay);

    // What stands under it (RouletteAlertFooter.cpp)

    void refresh();
    void hideAll();
    /// So far below the bar, in the middle.
    Vec2 belowBar(float distance) const;
    void showWatchVideoButton();
    void showVideoLoading();
    void showVideoCoolTime();
    void showWatchedAllTodayVideos();
    void refreshRemian();
    void showCollectButton();
    void updateForTime();

    // Videos and consent (RouletteAlertVideos.cpp)

    void watchAction();
    void videoAdsDidCache(VLEvent* event) override;
    void videoAdsDidDismiss(VLEvent* event) override;
    void videoAdsDidCompleted(VLEvent* event) override;
    bool isWaitingForVideo() const;
    void consentDidObtain();
    void checkDisplayAdConsent();
    void buildAdConsentBubble();
    void showAdConsentBubble();
    void hideAdConsentBubble();
    void adConsentsAction();

    // The way to the big bonus (RouletteAlertBigBonus.cpp)

    void initBigBonus();
    Vec2 stepPosition(int step) const;
    void showBigBonusProgressAni(int step);
    void showBigBonusTipsAction();
    void initBigBonusTime();
    void updateBigBonusTime();

    // The reward (RouletteAlertReveal.cpp)

    void playIconAni();
    void playBoxAni(bool bigBonus);
    RewardTable wonRewards() const;
    /// Where the won slot's picture is, in the container.
    Vec2 wonSlotPosition() const;
    void addReward(Sprite* picture, RewardType type, int count, Vec2 point, float amountDelay);
    void addDarkLayer();
    void showBonusLight(float delaySeconds);
    void allowCollecting(float delaySeconds);
    void collectAction();
    void flyRewards();
    void revealBigBonus();

    Node* backLight = nullptr;
    Node* titlePlate = nullptr;
    Node* wheelBackground = nullptr;
    /// Its children are the slots' pictures, tagged with their numbers.
    Node* wheel = nullptr;
    std::vector<Sprite*> bulbs;
    WheelSpin spin;

    ScaleMenuItem* watchButton = nullptr;
    ScaleMenuItem* collectButton = nullptr;
    Node* loadingPlate = nullptr;
    Node* coolTimePlate = nullptr;
    LabelExt* coolTimeClock = nullptr;
    Node* remainingLabel = nullptr;
    Node* tomorrowLabel = nullptr;
    Node* consentBubble = nullptr;

    Sprite* progressPlate = nullptr;
    std::vector<Node*> progressSegments;
    Node* giftBoxButton = nullptr;
    Node* giftTip = nullptr;
    VLLabelSpriteFrame* bigBonusClock = nullptr;

    Node* boxArmature = nullptr;
    Node* bonusLight = nullptr;
    std::map<RewardType, RefPtr<Node>> rewardPictures;

    int resultSlot = 0;
    bool spinning = false;
    /// From the end of the video until the dialog goes.
    bool resultPending = false;
    /// The big bonus has been granted and is still to be shown.
    bool bigBonusWon = false;
    bool collectReady = false;
};

}  // namespace game
