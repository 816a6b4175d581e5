#pragma once

#include <array>
#include <map>
#include <string>

#include "game/store/BonusAlert.h"

namespace engine {
class ProgressTimer;
}

namespace vantrel2d {
class VLDate;
}

namespace game {

class DailyBonusCellNode;
class DailyBonusData;

/// The claims of a month with which its four gift boxes open.
inline constexpr int kMonthlyGift_Day1 = 8;
inline constexpr int kMonthlyGift_Day2 = 15;
inline constexpr int kMonthlyGift_Day3 = 22;
inline constexpr int kMonthlyGift_Day4 = 30;

/// The daily bonus: a calendar of seven days under the month's track of gift boxes. Over a `BonusCollectAniDelegate`,
/// what is claimed flies into that screen.
///
///     make<DailyBonusAlert>()->showInNode(home);
class DailyBonusAlert : public BonusAlert {
public:
    DailyBonusAlert();
    ~DailyBonusAlert() override;
    bool init();

    /// Empty for a kind that has no picture here.
    static std::string getRewardIconFrameName(RewardType type, int count);

    /// The day to claim, or the next one while there is nothing to claim.
    DailyBonusCellNode* getCurrentCellNode() const { return currentCell.get(); }
    void setCurrentCellNode(DailyBonusCellNode* cell);

    /// It has an entrance and an exit of its own.
    using AlertBase::dismiss;
    using AlertBase::showInNode;
    void showInNode(Node* node) override;
    void dismiss() override;
    void didShow() override;
    void closeAction() override;

    void loadResources() override;
    void unloadResources() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onKeyReleased(KeyEvent& event) override;

private:
    enum class Z { Light = 10, BoxMenu = 10, Box = 11, Rewards = 12, Tip = 20, Stamp = 99, Sparks = 100 };

    /// A gift on the month's track, and the mark that takes its place.
    struct MonthlyBox {
        int day = 0;
        MenuItem* button = nullptr;
        Node* claimedMark = nullptr;
    };

    static DailyBonusData& record();

    // The calendar

    void initUI();
    void buildHeader();
    /// The stamp lands on tomorrow after a delay, and later by a step for each day before it.
    void buildCalendar(float stampDelay, float stampDelayPerDay);
    DailyBonusCellNode* addCell(int day);
    /// Null for a day that the week does not have.
    DailyBonusCellNode* cellOf(int day) const;
    void turnToNextDay();
    void turnToNextWeek();
    /// Returns the seconds until the stamp has landed.
    float showTomorrowAni(Vec2 worldPoint);
    void hideTomorrowAni();
    void showTodayReward() {}

    // What stands under it (DailyBonusAlertFooter.cpp)

    void refreshFooter();
    void offerClaim();
    void startCountdown();
    void offerConnection();
    void updateTimeLabel();
    void connectAction();
    void timeUpdated(VLDate* date);
    void timeUpdateFailed();

    Vec2 footerPosition() const;
    void showClaimMenuItem();
    void showConnectMenuItem();
    void showTimeLabel();
    void showLoadingSprite();
    void hiddenClaimMenuItem();
    void hiddenConnectMenuItem();
    void hiddenTimeLabel();
    void hiddenLoadingSprite();

    // Claiming (DailyBonusAlertClaim.cpp)

    bool isClaimOffered() const;
    /// Of the day, or of the box once that has opened.
    void claimWhatIsOffered();
    void claimMenuItemAction();
    void flyRewardsOfDay(const RewardTable& rewards);
    void playMonthlyBoxAni();
    void addBoxReward(RewardType type, int count, Vec2 from, Vec2 to);
    void claimRewardAction();

    // The month's track (DailyBonusAlertMonthly.cpp)

    void buildMonthlyTrack();
    void addMonthlyBox(int index);
    void refreshMonthlyBonus(bool animate);
    float filledLength(int claims) const;
    /// Null for a day without a box.
    const MonthlyBox* boxOf(int day) const;
    Vec2 getCurrentProgreePos() const;
    /// Returns the seconds of the flight.
    float playProgressParticle(Vec2 from, Vec2 to);
    void showMonthlyBonusTips(int day);
    void showBonusTip(int day);
    void hideBonusTip();

    // Coming and going (DailyBonusAlertMotion.cpp)

    void showAll();
    void hideAll(bool hideClaim);
    void showCards();
    void hideCards();

    Node* light = nullptr;
    Node* title = nullptr;
    Node* closeButton = nullptr;

    std::map<int, RefPtr<DailyBonusCellNode>> cells;
    RefPtr<DailyBonusCellNode> currentCell;
    Node* tomorrowStamp = nullptr;

    /// It is animated in place of its label, whose own scale fits the text to the window.
    Node* bottomLine = nullptr;
    AutoLocalizeLabel* bottomLabel = nullptr;
    ScaleMenuItem* claimButton = nullptr;
    Node* connectButton = nullptr;
    Node* countdownPanel = nullptr;
    Node* loadingPanel = nullptr;
    LabelExt* timeLabel = nullptr;

    Sprite* progressBackground = nullptr;
    ProgressTimer* progressBar = nullptr;
    Menu* boxMenu = nullptr;
    std::array<MonthlyBox, 4> boxes{
        {{kMonthlyGift_Day1}, {kMonthlyGift_Day2}, {kMonthlyGift_Day3}, {kMonthlyGift_Day4}}};
    Node* boxTip = nullptr;
    std::map<RewardType, RefPtr<Node>> boxRewardIcons;

    /// From the claim on, nothing but the claim's own course may change the dialog.
    bool claimed = false;
    bool boxOpened = false;
};

}  // namespace game
