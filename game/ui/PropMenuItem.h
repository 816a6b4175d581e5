#pragma once

#include <functional>
#include <string>

#include "game/config/BoostID.h"
#include "game/ui/ScaleMenuItem.h"
#include "vantrel2d/ui/VLSpriteFrameLoader.h"

namespace engine {
class Armature;
class Sprite;
}  // namespace engine

namespace vantrel2d {
class VLLabelSpriteFrame;
}

namespace game {

class LabelExt;
class PropData;

/// The button of one booster, drawn from the player's stock of it. It loads its own sheet, and is named "booster1" to
/// "booster5".
class PropMenuItem : public ScaleMenuItem {
public:
    using BoostCallback = Callback<BoostID>;

    /// The scale at which a level shows its hammers.
    static constexpr float kInLevelScale = 0.737f;

    BoostCallback unselectedCallback;
    BoostCallback selectedCallback;
    /// The stock is empty.
    BoostCallback buyCallback;
    BoostCallback lockedCallback;

    /// `plate` is the level's difficulty, 1 to 3, whose colour lies behind a pre-level booster.
    bool init(BoostID id, int plate = 1);

    /// Draws the button anew: call it after any change of stock, selection or lock.
    void reload();
    /// What a tap does.
    void chooseAction();
    void select() { changeSelection(true, 1.2f); }
    void unselect() { changeSelection(false, 1.1f); }
    void playJumpAni();
    /// The glow of a hammer that is armed.
    void playReadyAni();
    void stopReadyAni();
    /// A tutorial's booster is free, and says so.
    void setToGuide(bool guide);

    BoostID getBoostID() const { return boostID; }
    void setBoostID(BoostID id) { boostID = id; }
    /// Whether the booster is chosen; `isSelected` is whether a finger is on the button.
    bool getIsSelected() const { return chosen; }
    void setIsSelected(bool value) { chosen = value; }
    bool getUnselectAble() const { return unselectAble; }
    void setUnselectAble(bool value) { unselectAble = value; }

    void update(float dt) override;

private:
    PropData* getProp() const;
    bool isLocked() const;
    bool isInLevel() const { return boostID >= BoostID::Hammer; }
    void makeFaces();
    void addLevelEffects(Node* face);
    void addMarks(int plate);
    void addClock();
    void showMarks();
    void showClock();
    void changeSelection(bool value, float pulse);

    VLSpriteFrameLoader sheets;
    BoostID boostID = BoostID::RandomSpecials;
    int userUnlockLevel = 1;
    bool chosen = false;
    bool unselectAble = true;
    bool isJumping = false;
    bool isGuide = false;

    Sprite* countBg = nullptr;
    VLLabelSpriteFrame* countLabel = nullptr;
    Sprite* tickSprite = nullptr;
    Sprite* freeSprite = nullptr;
    Sprite* timeBg = nullptr;
    LabelExt* timeLabel = nullptr;
    Node* selectParticle = nullptr;
    Armature* readyArmature = nullptr;
    Armature* guideArmature = nullptr;
};

}  // namespace game
