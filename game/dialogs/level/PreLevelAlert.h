#pragma once

#include <array>
#include <string>

#include "game/config/BoostID.h"
#include "game/config/EffectType.h"
#include "game/ui/AlertBase.h"

namespace game {

class GameData;
class LevelData;
class PropMenuItem;

/// What the begin dialog and the fail dialog share: the choice of boosters, the special that a video gives, and the
/// start of a run. Scripts tap "play", "watch", "close" and "booster1" to "booster3".
class PreLevelAlert : public AlertBase {
public:
    ~PreLevelAlert() override;

    void loadResources() override;
    void unloadResources() override;
    void didShow() override;
    bool onTouchBegan(const Touch& touch) override;

    /// Pays for a run with a life and the chosen boosters, and leaves for the level.
    void startGame(bool fromVideo);
    void watchAction();
    /// Steps the preview on the video button to the next special.
    void changeVideoProp();

    void showBuyItem(BoostID booster);
    /// Says when a locked booster comes; asked again for the same one, it hides the tip.
    void showUnlockTips(BoostID booster);
    void hideUnlockTips();

protected:
    enum class Z { Tip = 11, Reveal = 9999 };

    /// Fails without a level.
    bool init(LevelData* level);

    /// The run that has just ended, of which the shops are told.
    virtual GameData* getEndedRun() const { return nullptr; }
    /// The last moment in the old scene.
    virtual void willStartGame() {}

    /// The level's number on the ribbon: alone at the first height, or at the second with its grade at the third.
    void addLevelTitle(float aloneY, float aboveY, float gradeY);
    void addBoosters(float y, float pitch);
    /// The two buttons that stand in place of the large one while a video is on offer.
    void addPlayAndWatch(float y, MenuCallback play);
    bool isVideoOnOffer() const;
    /// False if the player has none, in which case the lives shop opens.
    bool requireLife();

    int getLevelID() const;
    /// Whether this level introduces the booster, which is then free.
    bool isTaughtHere(BoostID booster) const;
    /// Anything but the second and the third booster gives the first one's button.
    PropMenuItem* getBoosterItem(BoostID booster) const;

    void videoAdsDidDismiss(VLEvent* event) override;
    void videoAdsShowFailed(VLEvent* event) override { videoAdsDidDismiss(event); }
    void videoAdsDidCompleted(VLEvent* event) override;

    RefPtr<LevelData> levelData;
    LevelDifficulty difficulty = LevelDifficulty::Normal;
    std::array<PropMenuItem*, 3> boosterItems{};

private:
    void addVideoItem(Vec2 point);
    void playRewardAni();
    void takeBoosters(GameData& run) const;

    /// Its tag is the booster that it explains.
    Node* unlockTipNode = nullptr;
    BoostID pendingBuyBoostID = BoostID::None;

    Sprite* videoItemBg = nullptr;
    /// Its tag is the special that it shows.
    Sprite* videoItemIcon = nullptr;
    bool isRewardPlaying = false;
    bool hasStarted = false;
    EffectType videoEffect = EffectType::None;
};

}  // namespace game
