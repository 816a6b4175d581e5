#pragma once

#include <initializer_list>
#include <map>
#include <utility>

#include "game/Prelude.h"
#include "vantrel2d/service/VLLanguageType.h"
#include "vantrel2d/value/VLNumber.h"

namespace game {

using Lang = VLLanguageType;

/// A number that may differ by language, mostly a font size. It is read for the language of the moment; one without a
/// value of its own takes the English value, or else 0. A plain number converts to it.
class LanguageFitNumber {
public:
    LanguageFitNumber() = default;
    LanguageFitNumber(float everywhere) { setNumber(everywhere, Lang::English); }

    template <PlainNumber T>
    void setNumber(T value, Lang language) {
        values.insert_or_assign(language, VLNumber(value));
    }

    int intValue() const { return current().intValue(); }
    float floatValue() const { return current().floatValue(); }
    double doubleValue() const { return current().doubleValue(); }
    bool boolValue() const { return current().boolValue(); }

private:
    VLNumber current() const;

    std::map<Lang, VLNumber> values;
};

/// A length in layout units for each language: `pxByLanguage(94, {{Lang::Russian, 85}, {Lang::Thai, 110}})`.
LanguageFitNumber pxByLanguage(float english, std::initializer_list<std::pair<Lang, float>> others);

}  // namespace game
