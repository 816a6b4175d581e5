#pragma once

#include <string>

#include "game/dialogs/level/PreLevelAlert.h"

namespace game {

class GuideLayer;

/// Stands between the home screen and a level: it shows the targets, offers boosters, and teaches a new one.
///
///     make<BeginLevelAlert>(user->getLevelData(level), "Start_Button")->showInNode(home);
class BeginLevelAlert : public PreLevelAlert {
public:
    /// Fails without a level. `from` names the opener, and makes no difference.
    bool init(LevelData* level, const std::string& from = {});

    using PreLevelAlert::showInNode;
    void showInNode(Node* node, Animation how) override;
    Node* getBGNode() override;
    void loadResources() override;
    void didShow() override;
    void closeAction() override;
    void onEnter() override;
    void onKeyReleased(KeyEvent& event) override;

    void beginAction();
    void whenPropSelected(BoostID booster);
    void showGuide(BoostID booster);
    void endGuide();
    Vec2 getItemPosInWorld(BoostID booster) const;

    void refreshUIWhenLanguageChanged();
    /// Adds the level's number in picture letters, above the panel.
    void reloadLevelTitle();
    bool getIsPushBack() const { return isPushedBack(); }

private:
    void willStartGame() override;

    void initUI();
    void addTargets();
    void addPlayButton();
    void addCoinReward();
    void popInExtras();
    /// The booster that this level introduces, or None.
    BoostID findTaughtBooster() const;

    Node* levelTitleNode = nullptr;
    /// On the large play button; null while a video is on offer.
    Node* playLabel = nullptr;
    Node* coinRewardNode = nullptr;
    GuideLayer* guideLayer = nullptr;
    bool isGuideShown = false;
};

}  // namespace game
