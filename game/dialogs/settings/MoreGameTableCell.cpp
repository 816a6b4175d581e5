/*
 * Shows one promoted game as a picture with a play button. The cell keeps only an index and looks
 * the game up in the promotion list at each use, so reload has to change no more than the index
 * and the picture. The button stays, and acts on whatever entry the index names at the moment of
 * the tap.
 */
#include "game/dialogs/settings/MoreGameTableCell.h"

#include "game/platform/PromoteManager.h"
#include "game/ui/Buttons.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLAppHelper.h"
#include "vantrel2d/ui/VLScrollMenu.h"

namespace game {
namespace {

// The order is given explicitly because reload adds a new picture after the menu, which must still
// lie beneath the button.
enum class Z { Picture = 0, Menu = 1 };

}  // namespace

Size MoreGameTableCell::cellSize() { return px(Size(1425, 475)); }

// SettingsAlert uses the same path to remove the textures from the cache, so loading and removal
// have to agree on it.
std::string MoreGameTableCell::pictureFileOf(const PromoteItem& item) {
    return "PromoteBG/" + item.getImage() + ".webp";
}

bool MoreGameTableCell::init(int index) {
    if (!VLTableLayerCell::init(std::to_string(index))) return false;
    gameIndex = index;
    setContentSize(cellSize());
    setCascadeOpacity(true);
    createGameBg();

    Sprite* face = frameSprite("SettingAlert/btn_play.png");
    addCaption(face, "NotEnoughSilverAlert-play",
               {.size = pxByLanguage(72, {{Lang::Italian, 66},
                                          {Lang::French, 45},
                                          {Lang::German, 62},
                                          {Lang::Portuguese, 62},
                                          {Lang::Spanish, 45},
                                          {Lang::Russian, 55},
                                          {Lang::Thai, 90}}),
                .effect = TextEffect::GreenButton},
               px(92) - face->getHeight() / 2);
    addChild(make<VLScrollMenu>(), Z::Menu)
        ->addChildAt(makeButton("play", face, [this] { playNowMenuItemAction(); }), centeredIn(this, px(95)));
    return true;
}

// An index past the end of the list is accepted: the row then loses its picture, and its button
// does nothing.
void MoreGameTableCell::reload(int index) {
    if (index < 0) return;
    gameIndex = index;
    createGameBg();
}

// The pointer is borrowed from the list, which owns the item, so it is fetched anew for each use
// and not stored.
const PromoteItem* MoreGameTableCell::item() const {
    const auto& items = PromoteManager::sharedInstance()->getItems();
    return gameIndex >= 0 && gameIndex < std::ssize(items) ? items[gameIndex].get() : nullptr;
}

void MoreGameTableCell::createGameBg() {
    removeChild(picture);
    // Cleared at once, since the function may return before a new picture is made and would
    // otherwise leave a pointer to the removed one.
    picture = nullptr;
    if (!item()) return;
    picture = addChildAt(SpriteUtil::create(pictureFileOf(*item())), getContentCenter(), Z::Picture);
    picture->setScale(backgroundScale());
}

void MoreGameTableCell::playNowMenuItemAction() {
    const PromoteItem* game = item();
    if (!game) return;
    if (VLAppHelper::isInstalledApp(game->getUrlScheme()))
        VLAppHelper::openInstalledApp(game->getUrlScheme());
    else
        VLAppHelper::showStore(game->getAppID(), game->getMarketID());
}

}  // namespace game
