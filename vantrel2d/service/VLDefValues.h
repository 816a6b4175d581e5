#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "vantrel2d/service/VLResolution.h"
#include "vantrel2d/value/VLNumber.h"
#include "vantrel2d/value/VLString.h"

namespace vantrel2d {

class VLDictionary;

/// A number given in the pixels of one or more definition classes. It answers from the current definition, or else from
/// the largest one given.
class VLDefNumber final : public engine::Ref {
public:
    VLDefNumber() = default;
    template <PlainNumber T>
    VLDefNumber(T value, VLDefinitionType definition) {
        setNumber(value, definition);
    }
    /// Reads the keys "D480P", "D720P", "D1080P" and "D1620P".
    explicit VLDefNumber(const VLDictionary* byDefinition);

    static int createIntValue(int value, VLDefinitionType definition);
    static float createFloatValue(float value, VLDefinitionType definition);
    static double createDoubleValue(double value, VLDefinitionType definition);
    static bool createBoolValue(bool value, VLDefinitionType definition);

    template <PlainNumber T>
    void setNumber(T value, VLDefinitionType definition) {
        numbers[definition] = value;
    }
    void clear() { numbers.clear(); }

    /// In design units.
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;

    /// In pixels of the current definition.
    int intValueInPixel() const;
    float floatValueInPixel() const;
    double doubleValueInPixel() const;

private:
    using Numbers = std::map<VLDefinitionType, VLNumber>;

    /// Logs a warning and gives null when there is none.
    const Numbers::value_type* bestNumber() const;
    float floatIn(VLDefinitionType unit) const;
    double doubleIn(VLDefinitionType unit) const;

    Numbers numbers;
};

/// A value given per definition class. It answers with the one for the definition that was current when it was set, or
/// else with the last one set.
template <class T>
class VLDefValue : public engine::Ref {
protected:
    /// Takes the value in pixels of the definition and keeps it in design units.
    void store(const T& value, VLDefinitionType definition);
    /// Logs a warning when nothing has been set.
    const T& resolved() const;

private:
    T current{};
    bool hasCurrent = false;
    std::optional<T> other;
};

extern template class VLDefValue<engine::Vec2>;
extern template class VLDefValue<engine::Size>;
extern template class VLDefValue<engine::Rect>;
extern template class VLDefValue<engine::RefPtr<VLString>>;

/// A point per definition.
class VLDefVec2 final : public VLDefValue<engine::Vec2> {
public:
    VLDefVec2() = default;
    VLDefVec2(engine::Vec2 point, VLDefinitionType definition) { store(point, definition); }
    /// Reads texts such as "{10,20}" under the keys "D480P" to "D1620P".
    explicit VLDefVec2(const VLDictionary* byDefinition);
    static engine::Vec2 createVec2Value(engine::Vec2 point, VLDefinitionType definition) {
        return VLDefVec2(point, definition).getVec2();
    }

    void setVec2(engine::Vec2 point, VLDefinitionType definition) { store(point, definition); }
    void setVec2(float x, float y, VLDefinitionType definition) { store({x, y}, definition); }
    void setPoint(engine::Vec2 point, VLDefinitionType definition) { store(point, definition); }
    const engine::Vec2& getVec2() const { return resolved(); }
    const engine::Vec2& getPoint() const { return resolved(); }
};

/// A size per definition.
class VLDefSize final : public VLDefValue<engine::Size> {
public:
    VLDefSize() = default;
    VLDefSize(engine::Size size, VLDefinitionType definition) { store(size, definition); }
    /// Reads texts such as "{10,20}" under the keys "D480P" to "D1620P".
    explicit VLDefSize(const VLDictionary* byDefinition);
    static engine::Size createSizeValue(engine::Size size, VLDefinitionType definition) {
        return VLDefSize(size, definition).getSize();
    }

    void setSize(engine::Size size, VLDefinitionType definition) { store(size, definition); }
    const engine::Size& getSize() const { return resolved(); }
};

/// A rectangle per definition.
class VLDefRect final : public VLDefValue<engine::Rect> {
public:
    VLDefRect() = default;
    VLDefRect(const engine::Rect& rect, VLDefinitionType definition) { store(rect, definition); }
    static engine::Rect createRectValue(const engine::Rect& rect, VLDefinitionType definition) {
        return VLDefRect(rect, definition).getRect();
    }

    void setRect(const engine::Rect& rect, VLDefinitionType definition) { store(rect, definition); }
    void setRect(float x, float y, float width, float height, VLDefinitionType definition) {
        store({x, y, width, height}, definition);
    }
    const engine::Rect& getRect() const { return resolved(); }
};

/// A text per definition.
class VLDefString final : public VLDefValue<engine::RefPtr<VLString>> {
public:
    VLDefString() = default;
    VLDefString(const std::string& text, VLDefinitionType definition) { setString(text, definition); }
    static std::string createStringValue(const std::string& text, VLDefinitionType) { return text; }

    void setString(const std::string& text, VLDefinitionType definition) {
        store(engine::makeOwned<VLString>(text), definition);
    }
    /// Never null.
    VLString* getString() const;
};

}  // namespace vantrel2d
