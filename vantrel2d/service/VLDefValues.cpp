/*
 * Keeps values given in the pixels of a definition and answers in design units, the pixels of
 * D480P, or for numbers also in current pixels. VLDefNumber stores raw numbers and scales them on
 * reading, so its answers follow a later change of the current definition. The VLDefValue types
 * scale on storing and note only whether the value belonged to the definition that was current
 * then. The dictionary constructors store from D480P up to D1620P, so among several entries for
 * other definitions the largest is the one that stays.
 */
#include "vantrel2d/service/VLDefValues.h"

#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/service/LayoutKinds.h"
#include "vantrel2d/service/VLResolutionManager.h"
#include "vantrel2d/value/NumberCast.h"
#include "vantrel2d/value/VLDictionary.h"
#include "vantrel2d/value/VLGeometry.h"

namespace vantrel2d {
namespace {

/// Design units are the pixels of this definition.
constexpr VLDefinitionType kDesignUnits = VLDefinitionType::D480P;

constexpr std::pair<const char*, VLDefinitionType> kDefinitionKeys[] = {
    {"D480P", VLDefinitionType::D480P},
    {"D720P", VLDefinitionType::D720P},
    {"D1080P", VLDefinitionType::D1080P},
    {"D1620P", VLDefinitionType::D1620P},
};

VLDefinitionType currentDefinition() { return VLResolutionManager::sharedInstance()->getDefinition(); }

// The ratio of portrait widths alone, so x and y are scaled by the same factor and shapes keep
// their proportions.
float scaleBetween(VLDefinitionType from, VLDefinitionType to) {
    return VLResolution::getPortraitWidth(to) / VLResolution::getPortraitWidth(from);
}

template <class Visit>
void forEachDefinitionIn(const VLDictionary* dictionary, Visit visit) {
    for (const auto& [key, definition] : kDefinitionKeys) {
        if (dictionary && dictionary->contains(key)) visit(key, definition);
    }
}

/// Reads "{x,y}"; any other text gives zero.
Vec2 parseBracedPair(const std::string& text) {
    const std::string_view pair = trimmed(text);
    if (!pair.starts_with('{') || !pair.ends_with('}')) return {};
    // Drops the braces, so "{10,20}" is parsed as "10,20". The check above ensures at least two
    // characters, since no single one can be both braces.
    return VLVec2(std::string(pair.substr(1, pair.size() - 2))).getVec2();
}

void warnOfNothing(LayoutKind kind) {
    logLine(format("WARNING: VLDef%s can't find %s for this definition!", kind.classSuffix, kind.noun));
}

Vec2 scaled(Vec2 point, float factor) { return point * factor; }

Size scaled(Size size, float factor) { return size * factor; }

Rect scaled(const Rect& rect, float factor) { return {rect.origin * factor, rect.size * factor}; }

// Text has no length to scale. This overload exists so that store() can treat every T alike.
RefPtr<VLString> scaled(const RefPtr<VLString>& text, float) { return text; }

}  // namespace

VLDefNumber::VLDefNumber(const VLDictionary* byDefinition) {
    forEachDefinitionIn(byDefinition, [&](const char* key, VLDefinitionType definition) {
        setNumber(byDefinition->tryToGetFloatValue(key), definition);
    });
}

int VLDefNumber::createIntValue(int value, VLDefinitionType definition) {
    return VLDefNumber(value, definition).intValue();
}

float VLDefNumber::createFloatValue(float value, VLDefinitionType definition) {
    return VLDefNumber(value, definition).floatValue();
}

double VLDefNumber::createDoubleValue(double value, VLDefinitionType definition) {
    return VLDefNumber(value, definition).doubleValue();
}

bool VLDefNumber::createBoolValue(bool value, VLDefinitionType definition) {
    return VLDefNumber(value, definition).boolValue();
}

const VLDefNumber::Numbers::value_type* VLDefNumber::bestNumber() const {
    if (const auto own = numbers.find(currentDefinition()); own != numbers.end()) return &*own;
    // Runs backwards through the table, from D1620P to D480P. With D480P and D1080P set while
    // D720P is current, the D1080P number is chosen.
    for (auto definition = std::rbegin(kDefinitionKeys); definition != std::rend(kDefinitionKeys); ++definition) {
        if (const auto other = numbers.find(definition->second); other != numbers.end()) return &*other;
    }
    warnOfNothing(kindOf(VLNumber()));
    return nullptr;
}

// Scales from the definition the number was given for, not from the current one. With a ratio of
// 0.5 between the two widths, a stored 30 reads as 15.
float VLDefNumber::floatIn(VLDefinitionType unit) const {
    const auto* best = bestNumber();
    return best ? scaleBetween(best->first, unit) * best->second.floatValue() : 0;
}

double VLDefNumber::doubleIn(VLDefinitionType unit) const {
    const auto* best = bestNumber();
    return best ? scaleBetween(best->first, unit) * best->second.doubleValue() : 0;
}

int VLDefNumber::intValue() const { return saturate<int>(floatValue()); }

float VLDefNumber::floatValue() const { return floatIn(kDesignUnits); }

double VLDefNumber::doubleValue() const { return doubleIn(kDesignUnits); }

bool VLDefNumber::boolValue() const {
    // Truth isn't scaled; the definition only decides which entry is asked.
    const auto* best = bestNumber();
    return best && best->second.boolValue();
}

int VLDefNumber::intValueInPixel() const {
    // A number given for the current definition is read as an int directly. Going through float
    // would lose digits above 2^24, turning 16777217 into 16777216.
    const auto own = numbers.find(currentDefinition());
    return own != numbers.end() ? own->second.intValue() : saturate<int>(floatValueInPixel());
}

float VLDefNumber::floatValueInPixel() const { return floatIn(currentDefinition()); }

double VLDefNumber::doubleValueInPixel() const { return doubleIn(currentDefinition()); }

template <class T>
void VLDefValue<T>::store(const T& value, VLDefinitionType definition) {
    const T inDesignUnits = scaled(value, scaleBetween(definition, kDesignUnits));
    // The comparison is made once, here. If the definition changes later, the value stays in the
    // slot it was given.
    if (definition == currentDefinition()) {
        current = inDesignUnits;
        hasCurrent = true;
    } else {
        // One slot serves all other definitions, so a further value replaces the earlier one.
        other = inDesignUnits;
    }
}

template <class T>
const T& VLDefValue<T>::resolved() const {
    if (hasCurrent) return current;
    if (other) return *other;
    warnOfNothing(kindOf(current));
    // Nothing was ever stored, so this is still the default T. For a string that is a null
    // reference, which getString() replaces with an empty text.
    return current;
}

template class VLDefValue<Vec2>;
template class VLDefValue<Size>;
template class VLDefValue<Rect>;
template class VLDefValue<RefPtr<VLString>>;

VLDefVec2::VLDefVec2(const VLDictionary* byDefinition) {
    forEachDefinitionIn(byDefinition, [&](const char* key, VLDefinitionType definition) {
        store(parseBracedPair(byDefinition->tryToGetText(key)), definition);
    });
}

VLDefSize::VLDefSize(const VLDictionary* byDefinition) {
    forEachDefinitionIn(byDefinition, [&](const char* key, VLDefinitionType definition) {
        const auto [width, height] = parseBracedPair(byDefinition->tryToGetText(key));
        store({width, height}, definition);
    });
}

VLString* VLDefString::getString() const {
    VLString* text = resolved();
    return text ? text : make<VLString>();
}

}  // namespace vantrel2d
