#pragma once

#include "game/ui/AlertBase.h"

namespace game {

class LevelCfg;

/// A strip that drops in with a level's targets, and that any tap or the back key sends away.
class BeginTargetAlert : public AlertBase {
public:
    ~BeginTargetAlert() override;

    /// Without a configuration the strip is empty.
    bool init(const LevelCfg* cfg);

    using AlertBase::dismiss;
    using AlertBase::showInNode;
    void showInNode(Node* parent) override;
    void dismiss() override;
    void didShow() override;

    Node* getBGNode() override;
    void loadResources() override;
    void unloadResources() override;
    bool onTouchBegan(const Touch& touch) override;
    void onKeyReleased(KeyEvent& event) override;

private:
    void initTargets(const LevelCfg& cfg);
    void dismissWhenShown();
    Vec2 aboveWindow() const;
    Vec2 girlOffStage() const;

    Sprite* girlSprite = nullptr;
    bool isDismissPending = false;
};

}  // namespace game
