#pragma once

#include <array>
#include <string>

#include "game/ui/AlertBase.h"

namespace game {

class GameData;
class ShineSprite;
class WinCounter;

/// Closes a won level with its stars, its score and its rewards, which have been paid already. "continue" flies the
/// rewards into their counters and goes home.
class WinAlert : public AlertBase {
public:
    /// In groups of three: "1 234 567".
    static std::string getScoreNumString(int score);

    ~WinAlert() override;
    /// Fails without a run.
    bool init(GameData* run);

    Node* getBGNode() override;
    void loadResources() override;
    float alertContainerScale() override;
    void didShow() override;
    void closeAction() override;

private:
    enum class Z { Stars = 1, Bursts = 3, Trails = 8000, Landed = 9000, Fliers = 9999, Amounts = 20000 };

    /// Coins or silver. The nodes are null if the run has won none.
    struct Reward {
        /// As in the names of its pictures.
        const char* kind;
        int amount = 0;
        Node* icon = nullptr;
        Node* countLabel = nullptr;
        WinCounter* counter = nullptr;
    };

    static bool isSquat();
    /// At least one.
    int getStarCount() const;
    /// A point in layout units from the middle of the container; a squat screen has a height of its own.
    Vec2 fromMiddle(float x, float y, float squatY) const;

    void initUI();
    void addStars();
    void addContinueButton();
    void showScore(float wait);
    void showStar();
    void goToNextScene();

    // Coins and silver (WinAlertRewards.cpp)
    bool hasRewards() const;
    void addRewards();
    /// The places are layout units; the total includes the reward.
    void addReward(Reward& reward, float x, float counterX, int total);
    void showRewardAmounts();
    void showCollectAni();
    void flyToCounter(const Reward& reward, int index);
    void updateUserInfo(float dt);

    RefPtr<GameData> gameData;
    /// From left to right; one that was not earned is null.
    std::array<ShineSprite*, 3> stars{};
    UISpineAnimation* applauseAnimation = nullptr;
    Node* scorePicture = nullptr;
    Node* continueItem = nullptr;
    Reward silver{"silver"};
    Reward coins{"coin"};
};

}  // namespace game
