#pragma once

#include "game/store/ShopAlert.h"

namespace engine {
class Label;
}
namespace vantrel2d {
class VLLabelSpriteFrame;
}

namespace game {

/// The lives shop: a refill for coins, unlimited lives for money, and one life for a video.
class BuyLivesAlert : public ShopAlert {
public:
    static constexpr int kRefillPrice = 900;

    bool init(TAPayScene scene, GameData* level = nullptr);

    void closeAction() override;
    Node* getBGNode() override;
    void onEnter() override;
    void onExit() override;

private:
    /// A line of the dialog that says how long something lasts.
    struct Countdown {
        Node* row = nullptr;
        VLLabelSpriteFrame* time = nullptr;
    };

    // Layout (BuyLivesAlertLayout.cpp)
    void initUI();
    void initHeart();
    void initStatus();
    Countdown addCountdown(const std::string& key, const TextLook& look, const std::string& glyphs,
                           const std::string& sample);
    /// Returns the place of the row's button.
    Vec2 addOffer(int row, const std::string& key, const LanguageFitNumber& size, float chineseSpacing);
    void initRefillItem();
    void initBuyUI();
    void updatePriceLabel();
    void initWatchItem();
    void addWatchPlates(Vec2 place);
    /// A height of the dialog with three rows, in layout units, as it is in this one.
    float heightOf(float units) const;

    /// The heart, the status and the refill button, as the lives are now.
    void refreshLives();

    void refillAction();
    void presentPurchase(IAPTransaction& transaction) override;

    void checkCanWatchVideo();
    void videoAdsDidCache(VLEvent*) override { checkCanWatchVideo(); }
    void videoAdsDidDismiss(VLEvent*) override;
    void videoAdsShowFailed(VLEvent* event) override { videoAdsDidDismiss(event); }
    void videoAdsDidCompleted(VLEvent*) override;
    void rewardVideoLife();
    void playGetLivesAni();
    void landHeart();

    bool videoRowHidden = false;
    /// While the heart of a video flies, the dialog and the counters go on showing one life less.
    bool heartIsFlying = false;

    Node* heartAnimation = nullptr;
    Node* heartParticles = nullptr;
    Node* unlimitedPicture = nullptr;
    VLLabelSpriteFrame* livesNumber = nullptr;
    Node* fullText = nullptr;
    Countdown nextLife;
    Countdown unlimited;

    ScaleMenuItem* refillButton = nullptr;
    Label* priceLabel = nullptr;
    ScaleMenuItem* watchButton = nullptr;
    Armature* videoReminder = nullptr;
    Node* loadingPlate = nullptr;
    Node* coolDownPlate = nullptr;
    LabelExt* coolDownLabel = nullptr;
};

}  // namespace game
