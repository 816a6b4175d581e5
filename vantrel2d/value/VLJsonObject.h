#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "vantrel2d/value/VLArray.h"
#include "vantrel2d/value/VLDictionary.h"
#include "vantrel2d/value/VLJsonDocument.h"
#include "vantrel2d/value/VLNull.h"

namespace vantrel2d {

/// A view on one value of a JSON document, which it keeps alive. A missing child or a value of another type gives 0,
/// false, the empty text or null. Results named "new" are owned by the caller; the other pointers are autoreleased.
class VLJsonObject final : public engine::Ref {
public:
    enum class Type { Null = 0, Bool = 1, Number = 2, String = 3, Array = 4, Dictionary = 5 };
    using Key = const std::string&;

    /// A view on nothing.
    VLJsonObject() = default;

    /// Shows the root of a new document, or nothing when the text does not parse.
    bool parse(const std::string& text, bool skipBOM);
    bool parse(const VLData* data);

    void readObjectType();
    Type getType() const { return type; }
    bool isNull() const { return type == Type::Null; }
    bool isBool() const { return type == Type::Bool; }
    bool isNumber() const { return type == Type::Number; }
    bool isString() const { return type == Type::String; }
    bool isArray() const { return type == Type::Array; }
    bool isDictionary() const { return type == Type::Dictionary; }

    /// These write the whole document, also from a view on a child.
    VLString* writeToJsonString() const;
    VLData* writeToData() const;
    bool writeToData(VLData& out) const;

    /// Of several members with one name a view finds the first, while a conversion keeps the last.
    engine::RefPtr<VLJsonObject> newObjectForKey(Key key) const;
    engine::RefPtr<VLJsonObject> newObjectAtIndex(unsigned index) const;
    VLJsonObject* getObjectForKey(Key key) const;
    VLJsonObject* getObjectAtIndex(unsigned index) const;
    VLJsonObject* operator[](Key key) const { return getObjectForKey(key); }
    VLJsonObject* operator[](unsigned index) const { return getObjectAtIndex(index); }
    VLJsonObject* getDictionaryForKey(Key key) const { return member(key).viewIf(Type::Dictionary); }
    VLJsonObject* getDictionaryAtIndex(unsigned index) const { return element(index).viewIf(Type::Dictionary); }
    VLJsonObject* getArrayForKey(Key key) const { return member(key).viewIf(Type::Array); }
    VLJsonObject* getArrayAtIndex(unsigned index) const { return element(index).viewIf(Type::Array); }
    unsigned getArrayCount() const;

    /// A text is true when it is "true" in any case or reads as the int 1.
    bool boolValue() const;
    /// A text is parsed; a bool is not a number.
    int intValue() const;
    unsigned uintValue() const;
    int64_t int64Value() const;
    uint64_t uint64Value() const;
    float floatValue() const;
    double doubleValue() const;
    /// Valid while the document lives.
    const char* cstringValue() const;

    /// Copies as framework values, independent of the document.
    VLString* stringValue() const;
    VLNumber* numberValue() const;
    VLNull* nullValue() const;
    VLArray* arrayValue() const;
    VLDictionary* dictionaryValue() const;
    engine::RefPtr<VLString> newStringValue() const;
    engine::RefPtr<VLNumber> newNumberValue() const;
    engine::RefPtr<VLNull> newNullValue() const;
    engine::RefPtr<VLArray> newArrayValue() const;
    engine::RefPtr<VLDictionary> newDictionaryValue() const;

    /// Each reading of a view above, for a child: getIntForKey(key), getIntAtIndex(index) and so on.
#define VL_JSON_CHILD(Result, name, reading)                             \
    Result name##ForKey(Key key) const { return member(key).reading(); } \
    Result name##AtIndex(unsigned index) const { return element(index).reading(); }

    VL_JSON_CHILD(bool, getBool, boolValue)
    VL_JSON_CHILD(int, getInt, intValue)
    VL_JSON_CHILD(unsigned, getUint, uintValue)
    VL_JSON_CHILD(int64_t, getInt64, int64Value)
    VL_JSON_CHILD(uint64_t, getUint64, uint64Value)
    VL_JSON_CHILD(float, getFloat, floatValue)
    VL_JSON_CHILD(double, getDouble, doubleValue)
    VL_JSON_CHILD(const char*, getCString, cstringValue)
    VL_JSON_CHILD(std::string, getString, text)
    VL_JSON_CHILD(VLString*, getVLString, stringValue)
    VL_JSON_CHILD(VLArray*, getVLArray, arrayValue)
    VL_JSON_CHILD(VLDictionary*, getVLDictionary, dictionaryValue)
    VL_JSON_CHILD(engine::RefPtr<VLArray>, newVLArray, newArrayValue)
    VL_JSON_CHILD(engine::RefPtr<VLDictionary>, newVLDictionary, newDictionaryValue)
#undef VL_JSON_CHILD

private:
    void show(VLJsonDocument* newDocument, const rapidjson::Value* newValue);
    /// A view on a child, or on nothing when there is no such child.
    VLJsonObject member(Key key) const;
    VLJsonObject element(unsigned index) const;
    VLJsonObject* viewIf(Type wanted) const;
    std::string text() const;

    engine::RefPtr<VLJsonDocument> document;
    const rapidjson::Value* value = nullptr;
    Type type = Type::Null;
};

}  // namespace vantrel2d
