/*
 * Builds elements from their codes and turns them back into codes. The creator reads the type at
 * the end of the code, makes a blank object of the matching class and lets it read the rest.
 * Reading and writing both run the class's layOut, on an ElementCode that either holds a source or
 * gathers text, and handle the type after it. A change to a layOut therefore changes both
 * directions at once.
 */
#include "game/config/elements/ElementCfg.h"

#include <algorithm>

#include "game/config/elements/ElementCfgs.h"
#include "game/config/elements/ElementCode.h"

namespace game {

namespace {

// A kind needs a case here to be loaded at all: without one, createElementCfg returns null just as
// for an empty cell.
ElementCfg* makeBlank(ElementType type) {
    switch (type) {
        case ElementType::Candy: return make<CandyCfg>();
        case ElementType::Jam: return make<JamCfg>();
        case ElementType::Chocolate: return make<ChocolateCfg>();
        case ElementType::IceStick: return make<IceStickCfg>();
        case ElementType::Ice: return make<IceCfg>();
        case ElementType::Sryup: return make<SryupCfg>();
        case ElementType::Nut: return make<NutCfg>();
        case ElementType::Louvers: return make<LouversCfg>();
        case ElementType::GiftBox: return make<GiftBoxCfg>();
        case ElementType::Tie: return make<TieCfg>();
        case ElementType::Wool: return make<WoolCfg>();
        case ElementType::Balloon: return make<BalloonCfg>();
        case ElementType::Butter: return make<ButterCfg>();
        case ElementType::Hat: return make<HatCfg>();
        case ElementType::Picnic: return make<PicnicCfg>();
        case ElementType::Effect: return make<EffectCfg>();
        case ElementType::Umbrella: return make<UmbrellaCfg>();
        case ElementType::Crystal: return make<CrystalCfg>();
        case ElementType::Plane: return make<PlaneCfg>();
        case ElementType::Board: return make<BoardCfg>();
        case ElementType::Lamps: return make<LampsCfg>();
        case ElementType::Vacuums: return make<VacuumsCfg>();
        case ElementType::Cloud: return make<CloudCfg>();
        case ElementType::ToyBox: return make<ToyBoxCfg>();
        case ElementType::BlastCandy: return make<BlastCandyCfg>();
        case ElementType::Shrub: return make<ShrubCfg>();
        case ElementType::Bottle: return make<BottleCfg>();
        case ElementType::Compass: return make<CompassCfg>();
        case ElementType::Globe: return make<GlobeCfg>();
        case ElementType::Statue: return make<StatueCfg>();
        case ElementType::Laser: return make<LaserCfg>();
        case ElementType::MaltoseBox: return make<MaltoseBoxCfg>();
        case ElementType::Maltose: return make<MaltoseCfg>();
        case ElementType::HABalloon: return make<HABalloonCfg>();
        case ElementType::Cotton: return make<CottonCfg>();
        case ElementType::MatchaBottle: return make<MatchaBottleCfg>();
        case ElementType::Dynamite: return make<DynamiteCfg>();
        case ElementType::Puzzle: return make<PuzzleCfg>();
        case ElementType::Toaster: return make<ToasterCfg>();
        case ElementType::Drink: return make<DrinkCfg>();
        default: return nullptr;
    }
}

}  // namespace

ElementCfg* ElementCfgCreator::createElementCfg(const std::string& code) {
    // Any two-digit number is cast to a type unchecked, so it may match no named kind; makeBlank's
    // default turns that, like None, into null.
    ElementCfg* element = makeBlank(ElementCode::typeOf(code).value_or(ElementType::None));
    if (element) element->initWithCode(code);
    return element;
}

// None doesn't mean that a kind is unknown: Chocolate, Wool and Lamps, for example, have classes
// above but get None here.
ElementsLayerType ElementCfg::getElementLiveLayer(ElementType type, bool onRightEdge) {
    switch (type) {
        case ElementType::Jam:
        case ElementType::Ice:
        case ElementType::Butter: return ElementsLayerType::Jam;
        case ElementType::Candy:
        case ElementType::Sryup:
        case ElementType::Nut:
        case ElementType::GiftBox:
        case ElementType::Tie:
        case ElementType::Effect: return ElementsLayerType::Candy;
        case ElementType::IceStick: return ElementsLayerType::IceSticks;
        case ElementType::Louvers:
        case ElementType::Cotton: return ElementsLayerType::Louvers;
        case ElementType::Picnic: return ElementsLayerType::Picnic;
        case ElementType::Board: return onRightEdge ? ElementsLayerType::BoardRight : ElementsLayerType::BoardBottom;
        case ElementType::Cloud: return ElementsLayerType::Cloud;
        case ElementType::Shrub: return ElementsLayerType::Shrub;
        default: return ElementsLayerType::None;
    }
}

// The type is read last on purpose. If layOut calls minLength and the code is too short, the
// source is emptied, so the type is not found either and keeps its old value. Reading it first
// would set the type while the other fields stayed at their defaults.
void ElementCfg::initWithCode(const std::string& code) {
    ElementCode reading(code);
    layOut(reading);
    reading.type(elementType);
}

// The type must be appended after all other fields, since typeOf looks for it in the last two
// characters. The method isn't const because layOut takes the fields by reference for both
// directions.
std::string ElementCfg::getCfgCode() {
    ElementCode writing;
    layOut(writing);
    return writing.type(elementType).text();
}

// Asks the virtual getOccupiedTiles, so a kind that spans several cells answers for each of them.
// The list is built anew on every call.
bool ElementCfg::isOccupyTile(int tileRow, int tileCol) const {
    return std::ranges::count(getOccupiedTiles(), Cell{tileRow, tileCol}) > 0;
}

}  // namespace game
