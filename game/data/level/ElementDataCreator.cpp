/*
 * Turns an element's configuration, or a bare element type, into a new record. A constant table
 * pairs a type with two factory functions, one for defaults and one that reads a configuration,
 * and both public overloads look their type up there. Candies bypass the table: they come from a
 * pool that recycled candies refill, and a new one is made when the pool is empty.
 */
#include "game/data/level/ElementDataCreator.h"

#include <algorithm>
#include <array>

#include "engine/core/Singleton.h"
#include "game/config/elements/ElementCfgs.h"
#include "game/data/level/elements/ElementDatas.h"

namespace game {

namespace {

/// How the record of one kind is made.
struct Maker {
    ElementType type;
    ElementData* (*withDefaults)();
    // Null for a kind that can be made with defaults but not from a configuration.
    ElementData* (*fromCfg)(const ElementCfg&);
};

template <class Data>
ElementData* makeWithDefaults() {
    return make<Data>();
}

// The cast checks the real class, since a configuration's stated type may not match it; a mismatch
// gives null rather than a misread record.
template <class Data, class Cfg>
ElementData* makeFromCfg(const ElementCfg& cfg) {
    const auto* own = dynamic_cast<const Cfg*>(&cfg);
    return own ? make<Data>(own) : nullptr;
}

template <class Data, class Cfg>
constexpr Maker maker{Data::kType, &makeWithDefaults<Data>, &makeFromCfg<Data, Cfg>};

// Candy is absent because both creation paths handle it before they search here. A kind missing
// from this table gets no record.
constexpr std::array kMakers{
    maker<JamData, JamCfg>,
    maker<ChocolateData, ChocolateCfg>,
    maker<IceStickData, IceStickCfg>,
    maker<IceData, IceCfg>,
    maker<SryupData, SryupCfg>,
    maker<NutData, NutCfg>,
    maker<LouversData, LouversCfg>,
    maker<GiftBoxData, GiftBoxCfg>,
    maker<TieData, TieCfg>,
    maker<WoolData, WoolCfg>,
    maker<BalloonData, BalloonCfg>,
    maker<ButterData, ButterCfg>,
    maker<HatData, HatCfg>,
    maker<PicnicData, PicnicCfg>,
    maker<EffectData, EffectCfg>,
    maker<UmbrellaData, UmbrellaCfg>,
    maker<CrystalData, CrystalCfg>,
    maker<PlaneData, PlaneCfg>,
    maker<BoardData, BoardCfg>,
    maker<LampsData, LampsCfg>,
    maker<VacuumsData, VacuumsCfg>,
    maker<CloudData, CloudCfg>,
    maker<ToyBoxData, ToyBoxCfg>,
    maker<BlastCandyData, BlastCandyCfg>,
    maker<ShrubData, ShrubCfg>,
    maker<BottleData, BottleCfg>,
    maker<CompassData, CompassCfg>,
    maker<GlobeData, GlobeCfg>,
    maker<StatueData, StatueCfg>,
    maker<LaserData, LaserCfg>,
    maker<MaltoseBoxData, MaltoseBoxCfg>,
    maker<MaltoseData, MaltoseCfg>,
    maker<HABalloonData, HABalloonCfg>,
    maker<CottonData, CottonCfg>,
    maker<MatchaBottleData, MatchaBottleCfg>,
    maker<DynamiteData, DynamiteCfg>,
    maker<PuzzleData, PuzzleCfg>,
    maker<ToasterData, ToasterCfg>,
    maker<DrinkData, DrinkCfg>,
    Maker{ElementType::PuzzlePiece, &makeWithDefaults<PuzzlePieceData>, nullptr},
};

// Linear search; the pointer stays valid because it points into the constant table.
const Maker* makerOf(ElementType type) {
    const auto found = std::ranges::find(kMakers, type, &Maker::type);
    return found == kMakers.end() ? nullptr : &*found;
}

}  // namespace

ElementDataCreator* ElementDataCreator::sharedInstance() { return &singleton<ElementDataCreator>(); }

ElementData* ElementDataCreator::createElementData(const ElementCfg* cfg) {
    if (!cfg) return nullptr;
    if (cfg->getElementType() == ElementType::Candy) {
        // A code that is too short leaves a configuration of any class with the candy's type.
        const auto* candyCfg = dynamic_cast<const CandyCfg*>(cfg);
        if (!candyCfg) return nullptr;
        CandyData* candy = takeCandy();
        // A pooled candy still carries the state of its last use, so the configuration is applied
        // to new and reused ones alike.
        candy->initWithCfg(candyCfg);
        return candy;
    }
    const Maker* kind = makerOf(cfg->getElementType());
    // The second test matters for puzzle pieces, whose entry has no configuration factory.
    return kind && kind->fromCfg ? kind->fromCfg(*cfg) : nullptr;
}

ElementData* ElementDataCreator::createElementData(ElementType type) {
    if (type == ElementType::Candy) return takeCandy();
    const Maker* kind = makerOf(type);
    return kind ? kind->withDefaults() : nullptr;
}

// The pool takes a reference of its own, so the candy outlives its removal from the board. Null is
// ignored.
void ElementDataCreator::recycleCandy(CandyData* candy) {
    if (candy) candyPool.emplace_back(candy);
}

CandyData* ElementDataCreator::takeCandy() {
    if (candyPool.empty()) return make<CandyData>();
    CandyData* candy = candyPool.back();
    // The caller gets it as it would a new one: held by the autorelease pool.
    candy->retain();
    candy->autorelease();
    // Dropping the pool's reference comes last: before the retain above, it could destroy a candy
    // that nothing else holds.
    candyPool.pop_back();
    return candy;
}

}  // namespace game
