#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "game/ui/UIEffects.h"
#include "vantrel2d/ui/VLSpriteFrameLoader.h"

namespace game {

/// A page over a dialog or a scene, which any tap or the back key moves on. Nothing under it gets either.
class PigOverlay : public Layer {
public:
    bool onTouchBegan(const Touch&) override;
    void onKeyReleased(KeyEvent& event) override;

protected:
    /// Darkens the window and starts to listen.
    void initOverlay(int darkness);
    /// Ignores taps for so long.
    void beBusy(float seconds);
    /// Ignores taps from now on, and goes after a last call.
    void leaveAfter(float seconds, std::function<void()> lastCall = {});
    /// What a tap does.
    virtual void dismiss() = 0;

    Node* backdrop = nullptr;
    VLSpriteFrameLoader sheets;

private:
    bool busy = false;
};

/// Explains the piggy bank in three pictures.
class PigHelpLayer : public PigOverlay {
public:
    bool init();

private:
    void initUI();
    Node* addCapacityText(float y);
    Node* addText(const std::string& key, float y, float size = 72, float thaiSize = 80);
    Node* addPicture(const std::string& frame, float y);
    void dismiss() override;

    Node* content = nullptr;
};

/// The piggy bank that was just bought: one tap breaks it, and the next sends its coins to the counter of the store or
/// the screen that it lies on. Until then the counters are held at what they were before.
class PigBonusLayer : public PigOverlay {
public:
    /// Runs when the coins have arrived, just before the layer goes.
    std::function<void()> finishCallback;

    bool init(bool wasAtLastLevel, int coins);
    void onExit() override;

private:
    void dismiss() override;
    void collect();

    UIEffects effects;
    Armature* pig = nullptr;
    bool opened = false;
    bool collected = false;
};

}  // namespace game
