#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Prelude.h"

namespace vantrel2d {
class VLDictionary;
}

namespace game {

/// Another game of ours, as the settings dialog advertises it.
class PromoteItem : public Ref {
public:
    explicit PromoteItem(VLDictionary* dictionary = nullptr);

    const std::string& getAppID() const { return appID; }
    /// Opens the game where it is installed.
    const std::string& getUrlScheme() const { return urlScheme; }
    const std::string& getMarketID() const { return marketID; }
    const std::string& getImage() const { return image; }

private:
    std::string appID;
    std::string urlScheme;
    std::string marketID;
    std::string image;
};

/// The list of games to advertise, read once; this game is left out of it.
class PromoteManager : public Ref {
public:
    static PromoteManager* sharedInstance();

    PromoteManager();

    const std::vector<RefPtr<PromoteItem>>& getItems() const { return items; }

private:
    std::vector<RefPtr<PromoteItem>> items;
};

}  // namespace game
