/*
 * Turns the "Coin" and "Video" arrays of a record into two offer lists, in which an offer's
 * position is the index that the getters take.
 */
#include "game/config/PlayOnCfg.h"

#include "game/config/CfgValue.h"

namespace game {

PlayOnCfg* PlayOnCfg::createWithCfg(VLDictionary* record) {
    auto* playOn = make<PlayOnCfg>();
    return playOn->initWithCfg(record) ? playOn : nullptr;
}

bool PlayOnCfg::initWithCfg(VLDictionary* record) {
    coinOffers = readOffers(CfgValue(record)["Coin"].array());
    videoOffers = readOffers(CfgValue(record)["Video"].array());
    // Tells whether there was a record, not whether it held an offer.
    return record != nullptr;
}

std::vector<PlayOnCfg::Offer> PlayOnCfg::readOffers(VLArray* records) {
    std::vector<Offer> offers;
    for (const CfgValue record : CfgValue(records).itemRecords()) {
        Offer& offer = offers.emplace_back();
        for (const auto& [key, value] : record.entries()) {
            const auto number = leadingNumber(value.text());
            if (!number) continue;
            if (key == "cost") {
                offer.cost = *number;
            } else if (const auto kind = leadingNumber(key)) {
                // The key gives the kind by number and the value its count, so "4" with "2" means
                // two bombs. Should two keys give the same number, emplace keeps the first count.
                offer.rewards.emplace(PlayOnItemType{*kind}, *number);
            }
        }
    }
    return offers;
}

PlayOnCfg::Offer PlayOnCfg::offerAt(const std::vector<Offer>& offers, int index) {
    return index >= 0 && index < std::ssize(offers) ? offers[index] : Offer{};
}

}  // namespace game
