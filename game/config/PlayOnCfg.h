#pragma once

#include "game/config/Cfg.h"
#include "game/config/PlayOnItemType.h"

namespace game {

/// The count of each thing that an out-of-moves offer gives, its moves included.
using PlayOnRewards = std::map<PlayOnItemType, int>;

/// The offers made when a level runs out of moves. They count from 0; an index without an offer gives nothing.
class PlayOnCfg : public Ref {
public:
    /// Null for a null record.
    static PlayOnCfg* createWithCfg(VLDictionary* record);
    bool initWithCfg(VLDictionary* record);

    /// A coin offer's index is the number of coin offers already taken in the level.
    int getCostCoin(int index) const { return offerAt(coinOffers, index).cost; }
    int getAddMoves(int index) const { return valueOrEmpty(getCoinRewards(index), PlayOnItemType::Moves); }
    PlayOnRewards getCoinRewards(int index) const { return offerAt(coinOffers, index).rewards; }
    /// The video offers are steps: k videos give the first k together.
    PlayOnRewards getVideoRewards(int index) const { return offerAt(videoOffers, index).rewards; }

private:
    struct Offer {
        int cost = 0;
        PlayOnRewards rewards;
    };

    static std::vector<Offer> readOffers(VLArray* records);
    static Offer offerAt(const std::vector<Offer>& offers, int index);

    std::vector<Offer> coinOffers;
    std::vector<Offer> videoOffers;
};

}  // namespace game
