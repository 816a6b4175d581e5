#pragma once

#include "game/data/player/RoomData.h"
#include "game/ui/AlertBase.h"

namespace game {

/// Offers a decoration item for coins or for a video, and puts it into its slot.
class BuyBuildItemAlert : public AlertBase {
public:
    static constexpr int kPrice = 150;

    bool init(RoomData* room, int slot, int item);

    Node* getBGNode() override;
    void loadResources() override;

protected:
    void videoAdsDidCache(VLEvent*) override { checkCanWatchVideo(); }
    void videoAdsDidDismiss(VLEvent*) override;
    void videoAdsShowFailed(VLEvent* event) override { videoAdsDidDismiss(event); }
    void videoAdsDidCompleted(VLEvent*) override;

private:
    void initUI();
    void addButtons();
    void checkCanWatchVideo();
    void buyAction();
    void watchAction();
    void rewardGiftItem();

    RefPtr<RoomData> roomData;
    int slotID = 0;
    int buildItemID = 0;
    /// This player is not offered videos.
    bool noVideo = true;
    MenuItem* watchButton = nullptr;
    Node* loadingNode = nullptr;
};

}  // namespace game
