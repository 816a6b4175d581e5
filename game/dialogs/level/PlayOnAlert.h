#pragma once

#include <string>

#include "game/config/PlayOnItemType.h"
#include "game/dialogs/level/MoreMovesAlert.h"

namespace game {

/// The newer offer of more moves, whose terms are configured: for coins, or for a ladder of up to three videos. Once a
/// video has been watched, "play" takes what has been won.
class PlayOnAlert : public MoreMovesAlert {
public:
    static constexpr int kVideoSteps = 3;
    /// This coin offer is made again and again.
    static constexpr int kLastCoinOffer = 4;

    /// The frame that shows a reward.
    static std::string getItemName(PlayOnItemType type, int count);

    /// Fails without a run.
    bool init(GameData* run);

    Node* getBGNode() override;
    void loadResources() override;
    void closeAction() override;
    void checkCanWatchVideo() override;

    void playOnVideoAction() { leaveToPlayOn(); }
    /// Builds the view that goes with the videos watched.
    void refreshUI();

    /// 0 for a play-on that was paid with coins.
    int getVideoWatchedCount() const { return videoWatchedCount; }
    void setVideoWatchedCount(int value) { videoWatchedCount = value; }

private:
    int getPrice() const override;
    void rewardVideo() override;
    int getOfferIndex() const;

    // The views (PlayOnAlertViews.cpp)
    void initNoVideo();
    void initVideoStart();
    void initVideoProgress();
    void addHeading(const std::string& key, const LanguageFitNumber& size, TextEffect effect);
    void addOutOfMovesHeading(TextEffect effect);
    void addCoinRewards();
    void addStepPanel(int step);
    void addVideoReward(int step, Vec2 point, float scale);
    void addArrow(Vec2 point, float scale);
    void addTakeButton(const std::string& frame, float size, Vec2 point);
    void addWatchButton(Vec2 point);

    int videoWatchedCount = 0;
};

}  // namespace game
