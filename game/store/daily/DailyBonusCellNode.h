#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "game/Prelude.h"

namespace game {

class AutoLocalizeLabel;

inline constexpr int kDaysOfWeek = 7;
inline constexpr const char* kTomorrowPicture = "AlertLayer/DailyBonus/DailyBonusText/tomorrow.webp";

/// One day of the daily bonus's calendar; the last is the big one. It uses the sheet and the animations of its dialog.
class DailyBonusCellNode : public Node {
public:
    /// Plays the big stamp at a point of the world, and returns the seconds until it has landed.
    std::function<float(Vec2)> showTomorrowCallback;
    std::function<void()> hideTomorrowCallback;

    static DailyBonusCellNode* createWithDay(int day);
    bool initWithDay(int dayOfWeek);

    int getDay() const { return day; }
    Menu* getMenu() const { return menu; }
    /// An unseen button over the whole cell.
    MenuItem* getClaimItem() const { return claimItem; }
    void showClaimItem(MenuCallback callback);
    void hiddenClaimItem() { claimItem->setVisible(false); }

    void showDayTitle(bool today, bool tomorrow);
    void showDayTitle(const std::string& text, bool highlighted);
    /// A cell that is on also glows, as long as there is something to claim.
    void updateCellBgSpriteFrame(bool on);

    void showCollectedSprite();
    void hiddenCollectedSprite();
    void showTomorrowSprite(bool animate, float delaySeconds);
    void hiddenTomorrowSprite();

    void showRewardNode();
    /// Takes away what lies over the rewards; they themselves stay.
    void removeRewardNode();

private:
    enum class Z { Glow = -1, Overlay = 1, Menu = 10, Tomorrow = 11 };

    bool isLastDay() const { return day == kDaysOfWeek; }
    std::string backgroundFrame(bool on) const;
    Sprite* makeCover() const;
    std::string dayName() const;
    void playTomorrowSparkle(float delaySeconds);

    int day = 1;
    Sprite* background = nullptr;
    Node* glow = nullptr;
    AutoLocalizeLabel* title = nullptr;
    Node* rewardNode = nullptr;
    Node* collectedOverlay = nullptr;
    Node* tomorrowSprite = nullptr;
    Node* tomorrowAnimation = nullptr;
    Menu* menu = nullptr;
    MenuItem* claimItem = nullptr;
};

}  // namespace game
