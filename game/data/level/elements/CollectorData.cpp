/*
 * Keeps the state of four level elements: three that fill up by collecting other elements, and a
 * stick that lies over a rectangle of cells. Each record copies its settings in initWithCfg. After
 * that, the three collectors test an element with canCollect and count it with collect, until the
 * count reaches the needed number and further elements are refused. The plane compares candies by
 * colour, while the blast candy and the picnic share fits, which looks the target type up in a
 * table. The stick counts nothing and only works out its cells from its shape and turn.
 */
#include "game/data/level/elements/CollectorData.h"

#include <array>
#include <span>

#include "engine/core/Text.h"
#include "game/config/CellShapes.h"
#include "game/config/elements/FixtureCfgs.h"
#include "game/config/elements/SpanningCfgs.h"
#include "game/data/level/elements/ElementDatas.h"

namespace game {

namespace {

using Goods = TargetCollectType;

// What each target type stands for, from type 1 on.
constexpr std::array kBlastCandyGoods{Goods::RedCandy,    Goods::YellowCandy, Goods::BlueCandy, Goods::GreenCandy,
                                      Goods::PurpleCandy, Goods::Jelly,       Goods::Chocolate, Goods::Nut,
                                      Goods::Balloon,     Goods::Bottle,      Goods::Compass};
// The position is the type number less 1, so the order must follow the enum. The two tables part
// after Nut: type 9 is Balloon for a blast candy but Lamps for a picnic, and Bottle is type 10
// there but 11 here.
constexpr std::array kPicnicGoods{Goods::RedCandy,    Goods::YellowCandy, Goods::BlueCandy, Goods::GreenCandy,
                                  Goods::PurpleCandy, Goods::Jelly,       Goods::Chocolate, Goods::Nut,
                                  Goods::Lamps,       Goods::ToyBox,      Goods::Bottle,    Goods::Compass,
                                  Goods::Statue,      Goods::Cotton};

// Null is not free, so callers may go on to use the element once this has passed. A laced element
// counts as locked.
bool isFree(const ElementData* element) { return element && !element->isLock() && !element->isWrapped(); }

/// What an element is worth to a collector. That is what it is worth to a guest, but for a level below 1.
Goods goodsOf(const ElementData* element) {
    // Levels of 1 and below give the goods. ChocolateData::getCollectType, for one, wants exactly
    // 1, so a block already lowered to 0 is still worth chocolate here but None there.
    const auto onLastLevel = [](int level, Goods goods) { return level < 2 ? goods : Goods::None; };
    if (const auto* it = elementCast<ChocolateData>(element))
        return onLastLevel(it->getChocolateLevel(), Goods::Chocolate);
    if (const auto* it = elementCast<NutData>(element)) return onLastLevel(it->getNutLevel(), Goods::Nut);
    if (const auto* it = elementCast<CompassData>(element)) return onLastLevel(it->getCompassLevel(), Goods::Compass);
    if (const auto* it = elementCast<StatueData>(element)) return onLastLevel(it->getStatueLevel(), Goods::Statue);
    const auto* candy = elementCast<CandyData>(element);
    // A candy with an effect is worth nothing to a collector unless it is a jelly, which goes on
    // to its own collect type.
    if (candy && !candy->isJelly() && candy->getEffectType() != CandyEffect::None) return Goods::None;
    return element->getCollectType();
}

// A template because the two collectors have separate enums for their target types.
template <class TargetType>
bool fits(const ElementData* element, TargetType target, std::span<const Goods> goods) {
    // Type 0 wraps round to the largest std::size_t, so the size check below rejects it along with
    // types past the end of the table.
    const auto index = static_cast<std::size_t>(target) - 1;
    // The order matters: isFree keeps null from goodsOf, and the size check comes before the table
    // is read. No table entry is None, so worthless elements never fit.
    return isFree(element) && index < goods.size() && goodsOf(element) == goods[index];
}

}  // namespace

// Without a configuration the member defaults stand: facing up, with 0 of 3 charges.
PlaneData::PlaneData(const PlaneCfg* cfg) : ElementData(kType) { initWithCfg(cfg); }

// The charges already gathered are not reset here.
void PlaneData::initWithCfg(const PlaneCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    collectOrder = cfg->getCollectOrder();
    direction = cfg->getDirection();
    totalLevel = cfg->getTotalLevel();
}

std::string PlaneData::getFrameName(ElementColor color) {
    return format("GameElement/Plane/plane_%d.png", static_cast<int>(color));
}

std::string PlaneData::getFrameName() const { return getFrameName(getElementColor()); }

// Up falls to the default of 0, so the other angles are turns away from a picture that points up.
float PlaneData::getPlaneRotation(Direction heading) {
    switch (heading) {
        case Direction::Right: return 90;
        case Direction::Down: return 180;
        case Direction::Left: return 270;
        default: return 0;
    }
}

// The cast gives null for anything but a candy, and isFree turns that away before the effect is
// read.
bool PlaneData::canCollect(const ElementData* element) const {
    const auto* candy = elementCast<CandyData>(element);
    return !willTakeOff() && isFree(candy) && candy->getEffectType() == CandyEffect::None &&
           candy->getElementColor() == getElementColor();
}

// Gives no answer, so a caller that needs to know whether the candy counts must ask canCollect
// beforehand. With a total of 3, the third candy makes the plane ready and a fourth changes
// nothing.
void PlaneData::collect(const ElementData* element) {
    if (canCollect(element)) ++currentLevel;
}

BlastCandyData::BlastCandyData(const BlastCandyCfg* cfg) : ElementData(kType) { initWithCfg(cfg); }

void BlastCandyData::initWithCfg(const BlastCandyCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    targetNum = cfg->getTargetNum();
    targetType = cfg->getTargetType();
}

std::string BlastCandyData::getFrameName() const { return "GameElement/Blast/blast_candy.png"; }

// Once full, it refuses everything until setTargetCollectNum lowers the count again.
bool BlastCandyData::canCollect(const ElementData* element) const {
    return !isActived() && fits(element, targetType, kBlastCandyGoods);
}

bool BlastCandyData::collect(const ElementData* element) {
    if (!canCollect(element)) return false;
    ++targetCollectNum;
    return true;
}

PicnicData::PicnicData(const PicnicCfg* cfg) : ClearableElementData(kType, kHitDirectly) { initWithCfg(cfg); }

void PicnicData::initWithCfg(const PicnicCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    targetNum = cfg->getTargetNum();
    targetType = cfg->getTargetType();
    picnicHeight = cfg->getPicnicHeight();
    picnicWidth = cfg->getPicnicWidth();
}

std::string PicnicData::getFrameName() const { return "GameElement/picnic.png"; }

bool PicnicData::canCollect(const ElementData* element) const {
    return !isFinished() && fits(element, targetType, kPicnicGoods);
}

bool PicnicData::collect(const ElementData* element) {
    if (!canCollect(element)) return false;
    ++targetCollectNum;
    return true;
}

// Height comes before width, as rows come before columns: height 2 and width 3 from row 4, column
// 1 cover rows 4 to 5 and columns 1 to 3.
std::vector<Cell> PicnicData::getCoverdTiles() const { return rectangleCells(getCell(), picnicHeight, picnicWidth); }

bool PicnicData::isCoverd(int cellRow, int cellCol) const { return containsCell(getCoverdTiles(), {cellRow, cellCol}); }

IceStickData::IceStickData(const IceStickCfg* cfg) : ElementData(kType) { initWithCfg(cfg); }

void IceStickData::initWithCfg(const IceStickCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    aspect = cfg->getAspect();
    rotate = cfg->getRotate();
    multiples = cfg->getMultiples();
    random = cfg->getRandom();
}

std::string IceStickData::getFrameName() const { return format("GameLayer/icestick_%d.png", static_cast<int>(aspect)); }
std::string IceStickData::getCollectFrameName() const { return getFrameName(); }
TargetCollectType IceStickData::getCollectType() const { return TargetCollectType::IceStick; }

int IceStickData::getAspectRatio(IceStickAspect shape) { return IceStickCfg::getAspectRatio(shape); }

std::vector<Cell> IceStickData::getOccupiedTiles() const {
    // Both sides grow with multiples. A ratio of 2 with multiples 2 makes a stick 4 cells long and
    // 2 thick: 4 rows by 2 columns unturned, 2 rows by 4 columns after a quarter turn.
    const int length = multiples * getAspectRatio();
    switch (rotate) {
        case IceStickRotate::None:
        case IceStickRotate::Half: return rectangleCells(getCell(), length, multiples);
        case IceStickRotate::Quarter:
        case IceStickRotate::ThreeQuarters: return rectangleCells(getCell(), multiples, length);
    }
    // Reached only by a value outside the four turns; such a stick occupies no cells.
    return {};
}

bool IceStickData::isOccupyTile(int cellRow, int cellCol) const {
    return containsCell(getOccupiedTiles(), {cellRow, cellCol});
}

}  // namespace game
