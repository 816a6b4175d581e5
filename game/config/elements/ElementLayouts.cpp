// The code of every kind, in the order of their types. The type itself follows the fields named here.

#include "game/config/elements/ElementCfgs.h"
#include "game/config/elements/ElementCode.h"

namespace game {

// A CandyEffect follows the letter e here, while EffectCfg puts an EffectType behind the same
// letter, so the number means something only together with the kind.
void CandyCfg::layOut(ElementCode& code) {
    code.minLength(3)
        .optionalTag('w', wrapperLevel)
        .optionalTag('l', lockLevel)
        .optionalTag('e', effectType)
        .digit(3, elementColor);
}

// A kind that names no field, such as jam, is told by its type alone.
void JamCfg::layOut(ElementCode&) {}

void ChocolateCfg::layOut(ElementCode& code) { code.digit(3, chocolateLevel); }

// All four fields are placed by number, from 6 down to 3, with no letter to tell them apart, so
// each needs a number of its own.
void IceStickCfg::layOut(ElementCode& code) {
    code.digit(6, random).digit(5, multiples).digit(4, rotate).digit(3, aspect);
}

void IceCfg::layOut(ElementCode& code) { code.digit(3, iceLevel); }

void SryupCfg::layOut(ElementCode& code) {
    code.inside(elementInside).digit(5, isBarrier).digit(4, hasCherry).digit(3, sryupLevel);
}

void NutCfg::layOut(ElementCode& code) { code.optionalTag('l', lockLevel).digit(3, nutLevel); }

// Only the case of the letter separates the two lengths: L is layer 2 and l is layer 1.
void LouversCfg::layOut(ElementCode& code) {
    code.tag('L', layer2Length, 2).tag('l', layer1Length, 2).tag('c', layerCount).tag('t', type);
}

void GiftBoxCfg::layOut(ElementCode& code) {
    code.contents(elementsInside).targetAreas(targetAreas).tag('l', boxLevel);
}

// The tie is the one kind here that hands over its cells through reversedTiles; wool, hot-air
// balloon, cotton and puzzle use tiles, so the two calls must not be swapped.
void TieCfg::layOut(ElementCode& code) { code.reversedTiles(linked).tag('l', tieLevel); }

void WoolCfg::layOut(ElementCode& code) { code.tiles(line).tag('e', isEnd); }

void BalloonCfg::layOut(ElementCode& code) { code.optionalTag('w', wrapperLevel).optionalTag('l', lockLevel); }

void ButterCfg::layOut(ElementCode&) {}

void HatCfg::layOut(ElementCode& code) {
    code.minLength(3).optionalTag('l', lockLevel).tag('c', isCol).tag('h', hatLevel).digit(3, elementColor);
}

// Letters belong to their kind: w and h are the sides of the mat here, but the wrapper of a candy
// and the level of a hat. The target type can reach 14 in the picture table, which a single digit
// could not hold.
void PicnicCfg::layOut(ElementCode& code) {
    code.tag('n', targetNum, 2).tag('w', picnicWidth, 2).tag('h', picnicHeight, 2).tag('t', targetType, 2);
}

void EffectCfg::layOut(ElementCode& code) {
    code.minLength(3).optionalTag('w', wrapperLevel).optionalTag('l', lockLevel).optionalTag('e', effectType);
}

void UmbrellaCfg::layOut(ElementCode&) {}

void CrystalCfg::layOut(ElementCode& code) {
    code.minLength(3).targetAreas(targetAreas).optionalTag('e', effectType).digit(3, elementColor);
}

void PlaneCfg::layOut(ElementCode& code) {
    code.minLength(3).tag('c', collectOrder, 2).tag('l', totalLevel, 2).tag('d', direction).digit(3, elementColor);
}

void BoardCfg::layOut(ElementCode& code) { code.minLength(3).tag('r', isBot).tag('b', boardLevel); }

// The letter b serves twice, for the colours and for their count. The colours are handed over
// together with bulbCount because the list and the count are separate fields: setBulbCount does
// not touch the list.
void LampsCfg::layOut(ElementCode& code) {
    code.minLength(3)
        .bulbColors(bulbColors, 'b', bulbCount)
        .tag('r', isReverse)
        .tag('v', isVertical)
        .tag('b', bulbCount);
}

void VacuumsCfg::layOut(ElementCode& code) { code.minLength(3).tag('d', direction); }

void CloudCfg::layOut(ElementCode& code) { code.minLength(3).tag('c', cloudLevel); }

void ToyBoxCfg::layOut(ElementCode& code) { code.minLength(3).tag('o', isOpen); }

void BlastCandyCfg::layOut(ElementCode& code) { code.tag('n', targetNum, 2).tag('t', targetType, 2); }

// The group counts from 1 and picks the skin: 1 is Blue, 2 is Pink and 3 is Yellow.
void ShrubCfg::layOut(ElementCode& code) { code.digit(4, shrubGroup).digit(3, shrubLevel); }

// GlobeCfg has the same layout, so only the type tells a bottle's code from a globe's.
void BottleCfg::layOut(ElementCode& code) { code.minLength(4).tag('l', bottleLevel).digit(3, elementColor); }

void CompassCfg::layOut(ElementCode& code) { code.tag('d', compassDirection).tag('l', compassLevel); }

void GlobeCfg::layOut(ElementCode& code) { code.minLength(4).tag('l', globeLevel).digit(3, elementColor); }

void StatueCfg::layOut(ElementCode& code) { code.digit(3, statueLevel); }

void LaserCfg::layOut(ElementCode& code) { code.tag('d', direction); }

void MaltoseBoxCfg::layOut(ElementCode& code) { code.tag('l', boxLevel); }

void MaltoseCfg::layOut(ElementCode& code) { code.digit(3, maltoseLevel); }

void HABalloonCfg::layOut(ElementCode& code) { code.tiles(line); }

// The order of the cells is part of the data, since the picture of each link depends on the cells
// before and after it.
void CottonCfg::layOut(ElementCode& code) { code.tiles(linked); }

void MatchaBottleCfg::layOut(ElementCode& code) { code.optionalTag('l', lockLevel).digit(3, matchaBottleLevel); }

void DynamiteCfg::layOut(ElementCode& code) { code.tag('l', dynamiteLevel); }

void PuzzleCfg::layOut(ElementCode& code) { code.tiles(targets); }

void ToasterCfg::layOut(ElementCode& code) { code.optionalTag('w', wrapperLevel).optionalTag('l', lockLevel); }

void DrinkCfg::layOut(ElementCode& code) { code.optionalTag('l', lockLevel); }

}  // namespace game
