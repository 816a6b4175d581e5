// Which rows the store lists, and their cells.

#include <algorithm>
#include <cstdlib>
#include <span>

#include "game/data/player/AppInfo.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PayData.h"
#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"
#include "game/data/player/VideoData.h"
#include "game/platform/AdManager.h"
#include "game/platform/IAPManager.h"
#include "game/store/BuyCoinAlert.h"
#include "game/store/ProductTableCell.h"

namespace game {
namespace {

using Cell = ProductTableCell;
using Products = std::vector<IAPProductID>;

/// In layout units.
constexpr float kRowGap = 28;

/// All products of a kind, or only the featured ones; without any of those, the two cheapest.
Products productsToList(bool collapsed, const Products& featured, std::span<const IAPProductID> all) {
    // An expanded list ignores the featured products and takes the whole table in its own order.
    if (collapsed && !featured.empty()) return featured;
    // The fallback takes the first two entries, so the table must hold at least two and begin with
    // the cheapest.
    return {all.begin(), collapsed ? all.begin() + 2 : all.end()};
}

}  // namespace

IAPProduct* BuyCoinAlert::getCellProduct(const std::string& rowId) {
    IAPManager* store = IAPManager::sharedInstance();
    // Undoes the way listRows builds an id: in "pack200" the kind is skipped and the digits after
    // it give product 200.
    for (const std::string_view kind : {Cell::kPackRow, Cell::kCoinRow})
        if (rowId.starts_with(kind))
            return store->getProduct(static_cast<IAPProductID>(std::atoi(rowId.c_str() + kind.size())));
    return rowId == Cell::kPigRow ? store->getProduct(IAPProductID::Pig) : nullptr;
}

std::string BuyCoinAlert::getCellId(const std::string& rowId) {
    // "coin100" loses its number while "pack200" keeps it, so a cell can pass from one coin row to
    // another, but a pack's cell serves that pack alone.
    return rowId.starts_with(Cell::kCoinRow) ? Cell::kCoinRow : rowId;
}

void BuyCoinAlert::listRows() {
    UserData* user = DataManager::currentUser();
    // Decides where the video goes: near the top if one can be watched at once, otherwise below
    // the products, and there only if ifShowVideoAD agrees. The two cases exclude each other, so
    // there is at most one such row.
    const bool videoReady = user->getTodayWatchVideoForCoinsRemainTimes() > 0 && AdManager::isAdVideoCached(true);
    const auto addProducts = [this](const char* kind, const Products& products) {
        for (const IAPProductID id : products) rowIds.push_back(kind + std::to_string(static_cast<int>(id)));
    };

    // Starts the list afresh; the order of the lines from here on is the order on screen. rowIds
    // and rowHeights share their index, so they must be rebuilt together.
    rowIds = {Cell::kFrontRow};
    if (videoReady) rowIds.emplace_back(Cell::kVideoRow);
    if (user->getPigData()->getPigOpened() && user->getPigData()->canBuy()) rowIds.emplace_back(Cell::kPigRow);
    addProducts(Cell::kPackRow, productsToList(isCollapsed, user->getPayData()->getStorePackFeatured(), kPackProducts));
    addProducts(Cell::kCoinRow, productsToList(isCollapsed, user->getPayData()->getStoreCoinFeatured(), kCoinProducts));
    if (!videoReady && user->getVideoData()->ifShowVideoAD()) rowIds.emplace_back(Cell::kVideoRow);
    rowIds.emplace_back(isCollapsed ? Cell::kMoreRow : Cell::kLessRow);

    // The table asks for a height whenever it moves, so each row is measured once, here.
    rowHeights.clear();
    for (const std::string& rowId : rowIds) rowHeights.push_back(makeCell(rowId)->getCellHeight() + px(kRowGap));
    // Asked at each listing, so a reload also brings the banner up to date.
    removeAdBanner->setVisible(!DataManager::sharedAppInfo()->isAdRemoved());
}

void BuyCoinAlert::reloadRows() {
    // The rows come first, because the table asks this object for their number, heights and cells.
    // Scrolling is stopped so that its momentum does not carry the list away from the top again.
    listRows();
    tableLayer->stopScrollDecelerating();
    tableLayer->reloadData();
    tableLayer->scorollToPosY(tableLayer->minOffsetY());
}

void BuyCoinAlert::moreOrLess() {
    isCollapsed = !isCollapsed;
    reloadRows();
}

VLTableLayerCell* BuyCoinAlert::tableLayerCellForRow(VLTableLayer* table, unsigned row) {
    const std::string& rowId = rowIds.at(row);
    auto* cell = static_cast<Cell*>(table->dequeueReusableCellWithIdentifier(getCellId(rowId)));
    if (cell) {
        cell->reload(getCellProduct(rowId));
        // It may have left the screen half way through the entrance.
        if (cell->getBGSprite()) cell->getBGSprite()->setScale(1);
        if (cell->getMenu()) cell->getMenu()->setEnabled(true);
    } else {
        cell = makeCell(rowId);
    }
    // Set for reused cells too, since a coin cell would otherwise keep the id of its former row.
    cell->setName(rowId);
    return cell;
}

ProductTableCell* BuyCoinAlert::makeCell(const std::string& rowId) {
    auto* cell = make<Cell>(getCellProduct(rowId), getCellId(rowId));
    // The callbacks hold no product, the buying one being handed it, so they stay valid when a
    // cell is reused. The video row has a cell id of its own, so its extra callbacks do not end up
    // on another row.
    cell->buyCallback = [this](IAPProduct* product) { buyProduct(product); };
    cell->pigHelpCallback = [this] { showPig(); };
    cell->moreLessCallback = [this] { moreOrLess(); };
    if (rowId == Cell::kVideoRow) {
        cell->watchPressedCallback = [this] { videoStarted(); };
        cell->videoCompletedCallback = [this] { videoCompleted(); };
        cell->videoRewardCallback = [this](int coins, ProductTableCell* row) { showVideoReward(coins, row); };
    }
    return cell;
}

ProductTableCell* BuyCoinAlert::shownCell(int row) const {
    auto* cell = static_cast<Cell*>(tableLayer->cellForRow(row));
    // A cell without a background counts as absent, which lets callers use getBGSprite unchecked.
    return cell && cell->getBGSprite() ? cell : nullptr;
}

ProductTableCell* BuyCoinAlert::shownVideoCell() const {
    // With no video row listed, the search gives rowIds.size(), one past the last row.
    return shownCell(static_cast<int>(std::ranges::find(rowIds, Cell::kVideoRow) - rowIds.begin()));
}

}  // namespace game
