#pragma once

#include <string>

#include "game/ui/AlertBase.h"

namespace engine {
class NineSlice;
}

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
    /// Counts a video that has been watched to its end; the player is saved afterwards.
    virtual void rewardVideo() = 0;

    /// For `getBGNode`: a band across the window, at first as high as its picture.
    static NineSlice* makeBand(const std::string& frame);
    static Node* makePriceLabel(int price, float size);
    void addBandCloseButton();
    /// Makes a panel the one that stands in for the video button, with a turning wheel and the word for waiting.
    void addLoadingNode(Sprite* panel, Vec2 point, const std::string& wheelFrame, const LanguageFitNumber& size,
                        float outline);

    /// Counts a video against the day's play-ons.
    void recordPlayOnVideo();
    void leaveToPlayOn();
    void leaveToGiveUp();

    void videoAdsDidCache(VLEvent*) override { checkCanWatchVideo(); }
    void videoAdsDidDismiss(VLEvent* event) override;
    void videoAdsShowFailed(VLEvent* event) override { videoAdsDidDismiss(event); }
    void videoAdsDidCompleted(VLEvent* event) override;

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
