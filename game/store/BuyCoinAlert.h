#pragma once

#include <string>
#include <vector>

#include "game/store/ShopAlert.h"
#include "vantrel2d/ui/VLTableLayer.h"

namespace game {

class ProductTableCell;

/// The coin store: a list, as large as the window, of the video, the piggy bank, the packs and the coins.
///
///     pushAlert(make<BuyCoinAlert>(TAPayScene::PlayOn, gameData));
class BuyCoinAlert : public ShopAlert, public VLTableLayerDataSource {
public:
    ~BuyCoinAlert() override;
    bool init(TAPayScene scene, GameData* level = nullptr);

    /// The store's own entrance and exit. Pushed by another dialog, it slides like any other.
    void showInNode(Node* node) override;
    void dismiss() override;
    using AlertBase::dismiss;
    using AlertBase::showInNode;
    void didShow() override;

    /// Flies coins from a node into the store's counter, which then runs up to the balance.
    void playCoinFlyAni(Node* from);

    /// "front", "video", "pig", "pack200", "coin100", "more" or "less", from the top down.
    const std::vector<std::string>& getRowIds() const { return rowIds; }
    /// Null for a row that sells nothing.
    static IAPProduct* getCellProduct(const std::string& rowId);
    /// All rows of coins share their cells.
    static std::string getCellId(const std::string& rowId);

    int tableLayerNumberOfRows(VLTableLayer*) override { return static_cast<int>(rowIds.size()); }
    VLTableLayerCell* tableLayerCellForRow(VLTableLayer* table, unsigned row) override;
    float tableLayerHeightForRow(VLTableLayer*, unsigned row) override { return rowHeights.at(row); }

    Node* getBGNode() override;
    int alertZorder() override { return 2002; }
    float alertContainerScale() override { return 1; }
    void onEnter() override;
    void update(float dt) override;
    void onKeyReleased(KeyEvent& event) override;

private:
    enum class Z { List = 0, TopBar = 2, Overlay = 100 };

    void buildTopBar();
    void showCoins();
    /// What comes down from above the window when the store opens.
    std::vector<Node*> headParts() const;

    // The list (BuyCoinAlertRows.cpp)
    void listRows();
    /// Lists the rows again and goes to the top.
    void reloadRows();
    void moreOrLess();
    ProductTableCell* makeCell(const std::string& rowId);
    /// Null for a row that is out of view or empty.
    ProductTableCell* shownCell(int row) const;
    ProductTableCell* shownVideoCell() const;

    // What the rows lead to (BuyCoinAlertOffers.cpp)
    void buyProduct(IAPProduct* product);
    void presentPurchase(IAPTransaction& transaction) override;
    bool isSettled() const override;
    void showPig();
    void videoStarted();
    /// Holds the menu from the end of a video until its reward has been shown.
    void videoCompleted();
    void videoCompletedOffScreen();
    void showVideoReward(int coins, ProductTableCell* row);

    Sprite* topBar = nullptr;
    Sprite* removeAdBanner = nullptr;
    Node* closeItem = nullptr;
    Node* titleSprite = nullptr;
    LabelExt* coinLabel = nullptr;
    VLTableLayer* tableLayer = nullptr;

    std::vector<std::string> rowIds;
    std::vector<float> rowHeights;
    bool isCollapsed = true;
    double shownCoins = 0;
    bool pigWasAtMaxLevel = false;
    /// A video that was asked for here pays even if its row has left the screen.
    bool videoRequested = false;
    /// From the end of a video until its reward dialog has closed.
    bool isRewarding = false;
};

}  // namespace game
