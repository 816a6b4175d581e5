#pragma once

#include <string>
#include <vector>

#include "game/ui/ReddotMenuItem.h"

// The home's buttons for the rewards that come back with time. Each keeps itself up to date.

namespace game {

class LabelExt;
class UISpineAnimation;

/// A button with a plate, which shows a countdown until the reward is due and then a word.
class CountdownButton : public ReddotMenuItem {
protected:
    void addPlateTexts(Node* word, float clockSize, Vec2 point);
    void showCountdown(int seconds);
    void showWord();

private:
    Node* nameLabel = nullptr;
    LabelExt* timeLabel = nullptr;
};

/// It wobbles and sparkles while today's bonus can be claimed.
class DailyBonusButton : public CountdownButton {
public:
    bool init(MenuCallback onTap);

    void refreshReddotPos();

    void onEnter() override;
    void onExit() override;

private:
    void updateTimeLabel();
    void runStarAction();
    void stopStarAction();
    Node* addStar(float wait);

    std::vector<Node*> stars;
};

/// The piggy bank, with what is in it.
class PigButton : public ReddotMenuItem {
public:
    bool init(MenuCallback onTap);

    void refresh();
    void refreshReddotPos();

private:
    void addTip();
    void updateForReddot();

    UISpineAnimation* pig = nullptr;
    Node* tipBubble = nullptr;
    Node* coinIcon = nullptr;
    Node* fullLabel = nullptr;
    LabelExt* coinLabel = nullptr;
};

/// Its wheel turns while a spin is to be had.
class RouletteButton : public CountdownButton {
public:
    bool init(MenuCallback onTap);

    void refreshButton();
    void refreshReddotPos();

    void onEnter() override { startUpdateCoolTime(); }
    void onExit() override { stopUpdateCoolTime(); }

private:
    void startUpdateCoolTime();
    void stopUpdateCoolTime();
    void showAndStartSpinAnimation();
    void showAndStopSpinAnimation();
    void refreshTime();

    Node* spinSprite = nullptr;
};

}  // namespace game
