/*
 * Fills the part that all element records share from the configuration and supplies default
 * picture names, which kinds override where they need to.
 */
#include "game/data/level/elements/ElementData.h"

#include "engine/core/Text.h"
#include "game/config/elements/ElementCfg.h"

namespace game {

void ElementData::initWithCfg(const ElementCfg* cfg) {
    if (!cfg) return;
    row = cfg->getRow();
    col = cfg->getCol();
    // Both start equal; later setElementType changes only the live value, and the configured one
    // stays. The colours work likewise.
    elementType = elementTypeCfg = cfg->getElementType();
    elementColor = elementColorCfg = cfg->getElementColor();
    lockLevel = cfg->getLockLevel();
    wrapperLevel = cfg->getWrapperLevel();
}

std::string ElementData::getFrameName() const {
    if (elementType != ElementType::Candy) return {};
    return format("GameLayer/Candys/candy_%d.png", static_cast<int>(elementColor));
}

std::string ElementData::getCollectFrameName() const {
    // Virtual, so a kind that overrides only its collect type still gets a matching picture here.
    const TargetCollectType type = getCollectType();
    return type == TargetCollectType::None ? std::string() : targetFrameName(type);
}

std::string ElementData::targetFrameName(TargetCollectType type) {
    return format("Target/target_%d.png", static_cast<int>(type));
}

}  // namespace game
