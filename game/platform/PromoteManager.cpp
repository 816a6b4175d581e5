/*
 * Builds the list of advertised games from a JSON file when the shared manager is constructed.
 * Each array entry becomes one item, and the list is not changed afterwards.
 */
#include "game/platform/PromoteManager.h"

#include "engine/core/BuildSettings.h"
#include "engine/core/Singleton.h"
#include "vantrel2d/value/VLArray.h"
#include "vantrel2d/value/VLDictionary.h"
#include "vantrel2d/value/VLJson.h"
#include "vantrel2d/value/VLJsonObject.h"

namespace game {

// The static getters take the dictionary as an argument, so no member is called on the default
// null pointer.
PromoteItem::PromoteItem(VLDictionary* dictionary)
    : appID(VLDictionary::tryToGetText(dictionary, "AppID")),
      urlScheme(VLDictionary::tryToGetText(dictionary, "UrlScheme")),
      marketID(VLDictionary::tryToGetText(dictionary, "MarketID")),
      image(VLDictionary::tryToGetText(dictionary, "image")) {}

PromoteManager* PromoteManager::sharedInstance() { return &singleton<PromoteManager>(); }

PromoteManager::PromoteManager() {
    const VLJsonObject* root = VLJson::parseFile("Promotion-GooglePlay.json");
    for (VLDictionary* entry : VLArray::objectsOf<VLDictionary>(root ? root->arrayValue() : nullptr)) {
        auto* item = make<PromoteItem>(entry);
        // The app id is known only once the item has read its entry, so the comparison comes after
        // construction.
        if (item->getAppID() != settings::kAppID) items.emplace_back(item);
    }
}

}  // namespace game
