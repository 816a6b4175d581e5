/*
 * Makes the view for a board record by looking its kind up in a table. A row pairs an ElementType
 * with a function that makes one sprite class, and makerOf takes both from that class, so the two
 * cannot drift apart. createElementSprite walks the rows, takes the first match and hands the
 * record to its function. Nothing is kept between calls.
 */
#include "game/elements/ElementSpriteCreator.h"

#include "game/elements/CandySprite.h"
#include "game/elements/EffectSprite.h"
#include "game/elements/covers/ButterSprite.h"
#include "game/elements/covers/IceSprite.h"
#include "game/elements/covers/IceStickSprite.h"
#include "game/elements/covers/JamSprite.h"
#include "game/elements/covers/LouversSprite.h"
#include "game/elements/covers/PicnicSprite.h"
#include "game/elements/obstacles/BalloonSprite.h"
#include "game/elements/obstacles/BoardSprite.h"
#include "game/elements/obstacles/ChocolateSprite.h"
#include "game/elements/obstacles/CloudSprite.h"
#include "game/elements/obstacles/CottonSprite.h"
#include "game/elements/obstacles/CrystalSprite.h"
#include "game/elements/obstacles/DynamiteSprite.h"
#include "game/elements/obstacles/GlobeSprite.h"
#include "game/elements/obstacles/HABalloonSprite.h"
#include "game/elements/obstacles/LampsSprite.h"
#include "game/elements/obstacles/LaserSprite.h"
#include "game/elements/obstacles/MaltoseBoxSprite.h"
#include "game/elements/obstacles/MaltoseSprite.h"
#include "game/elements/obstacles/MatchaBottleSprite.h"
#include "game/elements/obstacles/PuzzlePieceSprite.h"
#include "game/elements/obstacles/PuzzleSprite.h"
#include "game/elements/obstacles/ShrubSprite.h"
#include "game/elements/obstacles/SryupSprite.h"
#include "game/elements/obstacles/TieSprite.h"
#include "game/elements/obstacles/ToasterSprite.h"
#include "game/elements/obstacles/ToyBoxSprite.h"
#include "game/elements/obstacles/VacuumsSprite.h"
#include "game/elements/obstacles/WoolSprite.h"
#include "game/elements/pieces/BlastCandySprite.h"
#include "game/elements/pieces/BottleSprite.h"
#include "game/elements/pieces/CompassSprite.h"
#include "game/elements/pieces/DrinkSprite.h"
#include "game/elements/pieces/GiftBoxSprite.h"
#include "game/elements/pieces/HatSprite.h"
#include "game/elements/pieces/NutSprite.h"
#include "game/elements/pieces/PlaneSprite.h"
#include "game/elements/pieces/StatueSprite.h"
#include "game/elements/pieces/UmbrellaSprite.h"

namespace game {
namespace {

// One row of the table. A plain function pointer is enough, as the function needs nothing but the
// record.
struct Maker {
    ElementType type;
    ElementSprite* (*create)(ElementData*);
};

// Builds the row from the class's Data alias, which SpriteKind sets to its record type. That
// record type has to offer a constant kType.
template <class Kind>
constexpr Maker makerOf() {
    using Record = typename Kind::Data;
    // The lambda captures nothing, so it turns into the plain pointer that Maker holds. A record
    // of another class comes out of elementCast as null, on which init fails, so the caller gets
    // null and not a sprite on the wrong record.
    return {Record::kType, [](ElementData* data) -> ElementSprite* { return make<Kind>(elementCast<Record>(data)); }};
}

// clang-format off
constexpr Maker kMakers[] = {
    makerOf<BalloonSprite>(),
    makerOf<BoardSprite>(),
    makerOf<ChocolateSprite>(),
    makerOf<CloudSprite>(),
    makerOf<CottonSprite>(),
    makerOf<CrystalSprite>(),
    makerOf<DynamiteSprite>(),
    makerOf<GlobeSprite>(),
    makerOf<HABalloonSprite>(),
    makerOf<LampsSprite>(),
    makerOf<LaserSprite>(),
    makerOf<MaltoseBoxSprite>(),
    makerOf<MaltoseSprite>(),
    makerOf<MatchaBottleSprite>(),
    makerOf<PuzzlePieceSprite>(),
    makerOf<PuzzleSprite>(),
    makerOf<ShrubSprite>(),
    makerOf<SryupSprite>(),
    makerOf<TieSprite>(),
    makerOf<ToasterSprite>(),
    makerOf<ToyBoxSprite>(),
    makerOf<VacuumsSprite>(),
    makerOf<WoolSprite>(),
    makerOf<CandySprite>(),
    makerOf<EffectSprite>(),
    makerOf<BlastCandySprite>(),
    makerOf<BottleSprite>(),
    makerOf<ButterSprite>(),
    makerOf<CompassSprite>(),
    makerOf<DrinkSprite>(),
    makerOf<GiftBoxSprite>(),
    makerOf<HatSprite>(),
    makerOf<IceSprite>(),
    makerOf<IceStickSprite>(),
    makerOf<JamSprite>(),
    makerOf<LouversSprite>(),
    makerOf<NutSprite>(),
    makerOf<PicnicSprite>(),
    makerOf<PlaneSprite>(),
    makerOf<StatueSprite>(),
    makerOf<UmbrellaSprite>(),
};
// clang-format on

}  // namespace

// The search runs from top to bottom, so a second row for the same type would never be reached. A
// new kind can be made here only once it has a row in kMakers.
ElementSprite* ElementSpriteCreator::createElementSprite(ElementData* data) {
    if (!data) return nullptr;
    for (const Maker& maker : kMakers) {
        if (maker.type == data->getElementType()) return maker.create(data);
    }
    // A type without a row ends here, so callers have to expect null.
    return nullptr;
}

}  // namespace game
