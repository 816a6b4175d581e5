#pragma once

#include <vector>

#include "game/store/ShopAlert.h"

namespace game {

/// The piggy bank: what it holds, the offer to buy it, and a video that shakes a few coins out.
///
/// When it gives way to a reward or to the notice of the next bank, it hands its `didDismissCallback` on to them.
class PigAlert : public ShopAlert {
public:
    ~PigAlert() override;
    bool init();

    /// Pops in part by part.
    void showInNode(Node* node) override;
    using AlertBase::showInNode;
    void closeAction() override;
    float alertContainerScale() override { return 1; }
    Node* getBGNode() override;

private:
    /// Something that pops in, so many seconds after the dialog.
    struct PoppingPart {
        Node* node;
        float wait;
    };

    // Layout (PigAlertLayout.cpp)
    void initUI();
    void initHead(float pigY);
    void initBank(Vec2 pigPlace);
    void initBar(Node* base);
    void initMessage(float y, float buttonsY);
    void initButtons(float y);
    void initGreyButtons(Vec2 watchPlace, Vec2 openPlace);
    void initWatch(Vec2 place);
    void initLoading(Vec2 place);
    void initTimeCool(Vec2 place);
    void showTip(Vec2 buttonPlace);
    template <class T>
    T* addPopping(T* node, Vec2 point, float wait) {
        if (node) poppingParts.push_back({node, wait});
        return add(node, point);
    }

    void checkCanWatchVideo();
    void videoAdsDidCache(VLEvent*) override { checkCanWatchVideo(); }
    void videoAdsDidDismiss(VLEvent*) override;
    void videoAdsShowFailed(VLEvent* event) override { videoAdsDidDismiss(event); }
    void videoAdsDidCompleted(VLEvent*) override;
    void giveWayToReward();

    bool isSettled() const override;
    void buyAction();
    void presentPurchase(IAPTransaction& transaction) override;

    std::vector<PoppingPart> poppingParts;
    Node* message = nullptr;
    /// These four exist only if the bank holds enough to be opened.
    Node* watchButton = nullptr;
    Node* loadingPlate = nullptr;
    Node* countdownPlate = nullptr;
    LabelExt* countdownLabel = nullptr;
    bool boughtAtLastLevel = false;
};

}  // namespace game
