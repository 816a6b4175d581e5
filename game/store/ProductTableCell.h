#pragma once

#include <functional>
#include <string>

#include "game/ui/Buttons.h"
#include "game/ui/UIEffects.h"
#include "vantrel2d/ui/VLTableLayerCell.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

namespace game {

class IAPProduct;
class IAPProductCfg;

/// One row of the coin store, of the kind that its reuse identifier names. The store's sheet must be loaded. A row
/// whose product is missing stays empty.
class ProductTableCell : public VLTableLayerCell {
public:
    static constexpr char kFrontRow[] = "front";
    static constexpr char kVideoRow[] = "video";
    static constexpr char kPigRow[] = "pig";
    static constexpr char kPackRow[] = "pack";
    static constexpr char kCoinRow[] = "coin";
    static constexpr char kMoreRow[] = "more";
    static constexpr char kLessRow[] = "less";

    static constexpr char kPigBackground[] = "AlertLayer/Store/pig_bg.webp";
    static constexpr char kBestValuePicture[] = "AlertLayer/Store/BuyCoinText/bestvalue.webp";
    static constexpr char kMostPopularPicture[] = "AlertLayer/Store/BuyCoinText/mostpopular.webp";

    std::function<void(IAPProduct*)> buyCallback;
    std::function<void()> moreLessCallback;
    std::function<void()> pigHelpCallback;
    /// Called when the watch button has started a video.
    std::function<void()> watchPressedCallback;
    /// Called whenever the watch button is offered.
    std::function<void()> watchReadyCallback;
    /// Called as soon as a video has been watched to its end, before it is paid for.
    std::function<void()> videoCompletedCallback;
    /// Called once the coins of that video are granted and saved.
    std::function<void(int coins, ProductTableCell* row)> videoRewardCallback;

    bool init(IAPProduct* offered, const std::string& identifier);
    /// Makes a row of coins show another product.
    void reload(IAPProduct* offered);

    /// Without the gap between rows.
    float getCellHeight() const;
    /// Both are null in an empty row.
    Node* getBGSprite() const { return bgSprite; }
    Menu* getMenu() const { return menu; }

    /// The video row shows its button, or else that a video is loading or how long it is until the next.
    void checkCanWatchVideo();
    /// The video row hears the ads again: their ends, and whether one is ready.
    void listenToVideos();
    /// Grants and saves the coins of one video, with the counters held as they were, and returns them.
    static int rewardVideoCoin();

    void onEnter() override;
    void onExit() override;

private:
    bool isKind(const char* kind) const { return getReuseIdentifier().starts_with(kind); }
    void setBackground(Node* background, float lift = 0);
    /// At a place in layout units, which counts from the side on which reading starts.
    template <class T>
    T* addPart(T* part, Vec2 units) {
        return bgSprite->addChildAt(part, placeOf(units));
    }
    Vec2 placeOf(Vec2 units) const;
    void addPriceButton(float y, float priceLift);
    void updatePriceLabel();

    void initCoinItem();
    void initMoreOrLess(bool more);
    static Sprite* makeMoreOrLessFace(bool more, bool pressed);
    void initPig();
    void addPigSale(int percentOff);

    // Packs (ProductTableCellPack.cpp)
    void initPackItem(const IAPProductCfg& pack);
    void addPackPlate(const std::string& frame, const std::string& icon, Vec2 place, Node* text, float textX);
    void addPackTitle(int index);

    // The video (ProductTableCellVideo.cpp)
    void initWatchVideo();
    void addWatchButton(Vec2 place);
    Sprite* addGreyPlate(Vec2 place);
    void watchAction();
    void videoAdsDidCompleted();
    void startRefreshWatchVideoTime();
    void stopRefreshWatchVideoTime();
    void refreshWatchVideoTimeLabel();

    IAPProduct* product = nullptr;  // borrowed: products last as long as the game runs
    Node* bgSprite = nullptr;
    Menu* menu = nullptr;
    LabelExt* amountLabel = nullptr;
    Label* priceLabel = nullptr;

    UIEffects effects;
    ScaleMenuItem* watchItem = nullptr;
    Armature* reminderArmature = nullptr;
    Node* loadingPlate = nullptr;
    Node* coolDownPlate = nullptr;
    LabelExt* coolDownLabel = nullptr;
    /// From the end of a video until it has been paid for.
    bool isPayingVideo = false;
};

}  // namespace game
