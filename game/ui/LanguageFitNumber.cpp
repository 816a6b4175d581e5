/*
 * Picks the value for the current language at each reading and builds per-language lengths from
 * layout units.
 */
#include "game/ui/LanguageFitNumber.h"

#include "game/ui/Layout.h"

namespace game {

VLNumber LanguageFitNumber::current() const {
    auto found = values.find(currentLanguage());
    if (found == values.end()) found = values.find(Lang::English);
    return found == values.end() ? VLNumber(0) : found->second;
}

LanguageFitNumber pxByLanguage(float english, std::initializer_list<std::pair<Lang, float>> others) {
    LanguageFitNumber number(px(english));
    // An entry for English among the others replaces the first argument.
    for (const auto& [language, length] : others) number.setNumber(px(length), language);
    return number;
}

}  // namespace game
