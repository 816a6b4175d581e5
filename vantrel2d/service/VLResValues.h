#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "vantrel2d/service/VLResolution.h"
#include "vantrel2d/value/VLNumber.h"
#include "vantrel2d/value/VLString.h"

namespace vantrel2d {

/// The resolution in whose pixels most of the layout is written.
inline constexpr VLResolutionType kLayoutResolution = VLResolutionType::R1620x2880;

/// Pixels of one resolution as design units: what a VLRes value with a single offer reads as.
float px(float length, VLResolutionType type = kLayoutResolution);
engine::Vec2 px(float x, float y, VLResolutionType type = kLayoutResolution);
engine::Vec2 px(engine::Vec2 point, VLResolutionType type = kLayoutResolution);
engine::Size px(engine::Size size, VLResolutionType type = kLayoutResolution);
engine::Rect px(const engine::Rect& rect, VLResolutionType type = kLayoutResolution);

/// A layout value that may be offered for several resolutions. It answers with the offer for the aspect that was fitted
/// when the offer was made, or else with the offer for the nearest aspect; of equals, the later one wins.
template <class T>
class VLResValue : public engine::Ref {
protected:
    void offer(const T& value, VLResolutionType type);
    /// Logs a warning when nothing has been offered.
    const T& resolved() const;
    void forgetOffers() {
        hasExact = false;
        fallbackAspect.reset();
    }

private:
    T exact{};
    bool hasExact = false;
    T fallback{};
    std::optional<VLResolutionType> fallbackAspect;
};

extern template class VLResValue<VLNumber>;
extern template class VLResValue<engine::Vec2>;
extern template class VLResValue<engine::Size>;
extern template class VLResValue<engine::Rect>;
extern template class VLResValue<engine::RefPtr<VLString>>;

/// A length per resolution; a bool is not scaled.
class VLResNumber final : public VLResValue<VLNumber> {
public:
    VLResNumber() = default;
    template <PlainNumber T>
    VLResNumber(T value, VLResolutionType type) {
        setNumber(value, type);
    }

    static int createIntValue(int value, VLResolutionType type) { return VLResNumber(value, type).intValue(); }
    static float createFloatValue(float value, VLResolutionType type) { return px(value, type); }
    static double createDoubleValue(double value, VLResolutionType type) {
        return VLResNumber(value, type).doubleValue();
    }
    static bool createBoolValue(bool value, VLResolutionType) { return value; }

    void setNumber(int value, VLResolutionType type) { setNumber(static_cast<float>(value), type); }
    void setNumber(float value, VLResolutionType type) { offer(VLNumber(px(value, type)), type); }
    void setNumber(double value, VLResolutionType type);
    void setNumber(bool value, VLResolutionType type) { offer(VLNumber(value), type); }
    void clear() { forgetOffers(); }

    int intValue() const { return resolved().intValue(); }
    float floatValue() const { return resolved().floatValue(); }
    double doubleValue() const { return resolved().doubleValue(); }
    bool boolValue() const { return resolved().boolValue(); }
};

/// A point per resolution.
class VLResVec2 final : public VLResValue<engine::Vec2> {
public:
    VLResVec2() = default;
    VLResVec2(engine::Vec2 point, VLResolutionType type) { setVec2(point, type); }
    static engine::Vec2 createVec2Value(engine::Vec2 point, VLResolutionType type) { return px(point, type); }

    void setVec2(engine::Vec2 point, VLResolutionType type) { offer(px(point, type), type); }
    void setVec2(float x, float y, VLResolutionType type) { setVec2({x, y}, type); }
    void setPoint(engine::Vec2 point, VLResolutionType type) { setVec2(point, type); }
    const engine::Vec2& getVec2() const { return resolved(); }
    const engine::Vec2& getPoint() const { return resolved(); }
};

/// A size per resolution.
class VLResSize final : public VLResValue<engine::Size> {
public:
    VLResSize() = default;
    VLResSize(engine::Size size, VLResolutionType type) { setSize(size, type); }
    static engine::Size createSizeValue(engine::Size size, VLResolutionType type) { return px(size, type); }

    void setSize(engine::Size size, VLResolutionType type) { offer(px(size, type), type); }
    const engine::Size& getSize() const { return resolved(); }
};

/// A rectangle per resolution.
class VLResRect final : public VLResValue<engine::Rect> {
public:
    VLResRect() = default;
    VLResRect(const engine::Rect& rect, VLResolutionType type) { setRect(rect, type); }
    static engine::Rect createRectValue(const engine::Rect& rect, VLResolutionType type) { return px(rect, type); }

    void setRect(const engine::Rect& rect, VLResolutionType type) { offer(px(rect, type), type); }
    void setRect(float x, float y, float width, float height, VLResolutionType type) {
        setRect({x, y, width, height}, type);
    }
    const engine::Rect& getRect() const { return resolved(); }
};

/// A text per resolution.
class VLResString final : public VLResValue<engine::RefPtr<VLString>> {
public:
    VLResString() = default;
    VLResString(const std::string& text, VLResolutionType type) { setString(text, type); }
    static std::string createStringValue(const std::string& text, VLResolutionType) { return text; }

    void setString(const std::string& text, VLResolutionType type) { offer(engine::makeOwned<VLString>(text), type); }
    /// Never null.
    VLString* getString() const;
};

}  // namespace vantrel2d
