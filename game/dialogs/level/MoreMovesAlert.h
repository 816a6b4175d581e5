#pragma once

#include <string>

#include "game/ui/AlertBase.h"

namespace game {

class GameData;

/// What both offers of more moves share. An offer takes the coins or counts the video, and no more: the level scene
/// reads the result once the dialog has gone, and grants it. Scripts tap "buy", "watch" and "close".
class MoreMovesAlert : public AlertBase {
public:
    ~MoreMovesAlert() override;

    float alertContainerScale() override { return 1; }

    void playOnAction();
    void watchAction() { watchVideo(); }
    /// Shows the video button while a video is ready, and the loading panel in its place while none is.
    virtual void checkCanWatchVideo();

    /// Neither is set while the dialog only waits behind the coin store.
    bool getIsPlayOn() const { return isPlayOn; }
    void setIsPlayOn(bool value) { isPlayOn = value; }
    bool getIsClose() const { return isClose; }
    void setIsClose(bool value) { isClose = value; }

protected:
    /// Fails without a run.
    bool init(GameData* run);

    /// In coins, for this run's next play-on.
    virtual int getPrice() const = 0;

    /// For `getBGNode`: a band across the window.
    static Node* makeBand(const std::string& frame, float height);
    static Node* makePriceLabel(int price, float size);
    /// Puts a turning wheel and the word for waiting on `videoLoadingNode`.
    void fillLoadingNode(const std::string& wheelFrame, const LanguageFitNumber& size, float outline);

    /// Counts a video against the day's play-ons.
    void recordPlayOnVideo();
    void leaveToPlayOn();
    void leaveToGiveUp();

    void videoAdsDidCache(VLEvent*) override { checkCanWatchVideo(); }
    void videoAdsDidDismiss(VLEvent* event) override;
    void videoAdsShowFailed(VLEvent* event) override { videoAdsDidDismiss(event); }

    RefPtr<GameData> gameData;
    LevelDifficulty levelDifficulty = LevelDifficulty::Normal;
    /// Only the first offer of a run has a video.
    bool canWatchVideo = false;
    Node* videoItem = nullptr;
    Node* videoLoadingNode = nullptr;
    bool isPlayOn = false;
    bool isClose = false;
};

}  // namespace game
