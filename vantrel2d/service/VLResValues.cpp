/*
 * Turns pixels of a given resolution into design units and picks the offer that suits the fitted
 * aspect. Lengths are scaled before they reach `offer`, so `resolved` only chooses and never
 * converts.
 */
#include "vantrel2d/service/VLResValues.h"

#include <cmath>

#include "engine/core/Log.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/service/LayoutKinds.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace vantrel2d {

// At a content scale of 2, a length of 90 pixels becomes 45 units.
float px(float length, VLResolutionType type) { return length / VLResolutionManager::getFitContentScale(type); }

Vec2 px(float x, float y, VLResolutionType type) { return {px(x, type), px(y, type)}; }

Vec2 px(Vec2 point, VLResolutionType type) { return px(point.x, point.y, type); }

Size px(Size size, VLResolutionType type) { return {px(size.width, type), px(size.height, type)}; }

Rect px(const Rect& rect, VLResolutionType type) { return {px(rect.origin, type), px(rect.size, type)}; }

template <class T>
void VLResValue<T>::offer(const T& value, VLResolutionType type) {
    const VLResolutionType fitted = VLResolutionManager::sharedInstance()->getFitResolutionType();
    const VLResolutionType aspect = VLResolutionManager::getFitResolutionType(type);
    // With a fitted height of 2000, an offer at 1800 stays when one at 2300 follows (200 against
    // 300), but one at 2200 replaces it, as equal distances favour the later.
    const auto distance = [fitted](VLResolutionType other) {
        return std::abs(VLResolution::getPortraitHeight(other) - VLResolution::getPortraitHeight(fitted));
    };
    if (aspect == fitted) {
        exact = value;
        hasExact = true;
    } else if (!fallbackAspect || distance(aspect) <= distance(*fallbackAspect)) {
        fallback = value;
        fallbackAspect = aspect;
    }
}

template <class T>
const T& VLResValue<T>::resolved() const {
    // An exact offer wins whatever the order of the calls, because fallbacks are stored apart from
    // it.
    if (hasExact) return exact;
    if (fallbackAspect) return fallback;
    const auto [classSuffix, noun] = kindOf(exact);
    logLine(format("WARNING: VLRes%s can't find %s for this resolution!", classSuffix, noun));
    return exact;
}

// The template bodies are visible only here, so a new value type needs a line here and an extern
// one in the header, or linking fails.
template class VLResValue<VLNumber>;
template class VLResValue<Vec2>;
template class VLResValue<Size>;
template class VLResValue<Rect>;
template class VLResValue<RefPtr<VLString>>;

// Divides here because px works in float and would round a double.
void VLResNumber::setNumber(double value, VLResolutionType type) {
    offer(VLNumber(value / VLResolutionManager::getFitContentScale(type)), type);
}

VLString* VLResString::getString() const {
    // Null when no text has been offered.
    VLString* text = resolved();
    return text ? text : make<VLString>();
}

}  // namespace vantrel2d
