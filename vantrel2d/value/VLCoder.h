#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "vantrel2d/value/VLArray.h"
#include "vantrel2d/value/VLCoding.h"
#include "vantrel2d/value/VLDictionary.h"

namespace vantrel2d {

/// The fields of one archived object. `encode` and `decode` choose by the type of the field, and `decode` leaves a
/// field as it is when the key is absent or holds another class:
///
///     coder->encode("a", coins);    coder->decode("a", coins);     // numbers, bools, enumerations, std::string
///     coder->encode("b", lastWin);  coder->decode("b", lastWin);   // RefPtr to a VLCoding, a VLString or a container
///
/// Unlike the containers, a coder never parses a text where a number is asked for.
class VLCoder final : public engine::Ref {
public:
    /// A coder over the given fields, or over none.
    explicit VLCoder(VLDictionary* fields = nullptr);

    VLDictionary* getEncodeDic() const { return fields.get(); }
    bool contains(const std::string& key) const { return fields->contains(key); }

    template <class T>
    requires PlainNumber<T> || std::is_enum_v<T>
    void encode(const std::string& key, T value) { fields->setValue(key, value); }
    void encode(const std::string& key, const std::string& text) { fields->setValue(key, text); }
    void encode(const std::string& key, VLString* text) { fields->set(text, key); }
    void encode(const std::string& key, const VLDictionary* source) { fields->set(getEncodeDictionary(source), key); }
    void encode(const std::string& key, const VLArray* source) { fields->set(getEncodeArray(source), key); }
    void encode(const std::string& key, VLCoding* object) { fields->set(getEncodeObjectDictionary(object), key); }
    template <class T>
    void encode(const std::string& key, const engine::RefPtr<T>& object) {
        encode(key, object.get());
    }

    void decode(const std::string& key, float& field) const { field = decodeFloatForKey(key, field); }
    void decode(const std::string& key, double& field) const { field = decodeDoubleForKey(key, field); }
    void decode(const std::string& key, int& field) const { field = decodeIntForKey(key, field); }
    void decode(const std::string& key, int64_t& field) const { field = decodeInt64ForKey(key, field); }
    void decode(const std::string& key, bool& field) const { field = decodeBoolForKey(key, field); }
    void decode(const std::string& key, std::string& field) const { field = fields->tryToGetText(key, field); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void decode(const std::string& key, Enum& field) const {
        field = static_cast<Enum>(decodeIntForKey(key, static_cast<int>(field)));
    }
    template <class T>
    void decode(const std::string& key, engine::RefPtr<T>& field) const {
        if constexpr (std::derived_from<T, VLCoding>) {
            if (T* object = decodeObject<T>(key)) field = object;
        } else {
            if (T* value = fields->get<T>(key)) field = value;
        }
    }

    /// A new T read from this coder.
    template <std::derived_from<VLCoding> T>
    T* build() {
        T* object = engine::make<T>();
        if (object) object->initWithCoder(this);
        return object;
    }
    /// A new T read from the object archived under the key; null when there is none.
    template <std::derived_from<VLCoding> T>
    T* decodeObject(const std::string& key) const {
        VLCoder* nested = decodeObjectForKey(key);
        return nested ? nested->build<T>() : nullptr;
    }

    /// Each replaces an earlier value under the key. A null pointer stores nothing.
    void encodeFloatForKey(float value, const std::string& key) { encode(key, value); }
    void encodeDoubleForKey(double value, const std::string& key) { encode(key, value); }
    void encodeIntForKey(int value, const std::string& key) { encode(key, value); }
    void encodeInt64ForKey(int64_t value, const std::string& key) { encode(key, value); }
    void encodeBoolForKey(bool value, const std::string& key) { encode(key, value); }
    void encodeStringForKey(const std::string& text, const std::string& key) { encode(key, text); }
    void encodeVLStringForKey(VLString* text, const std::string& key) { encode(key, text); }
    void encodeDictionaryForKey(const VLDictionary* source, const std::string& key) { encode(key, source); }
    void encodeArrayForKey(const VLArray* source, const std::string& key) { encode(key, source); }
    void encodeObjectForKey(VLCoding* object, const std::string& key) { encode(key, object); }

    float decodeFloatForKey(const std::string& key, float fallback = 0) const;
    double decodeDoubleForKey(const std::string& key, double fallback = 0) const;
    int decodeIntForKey(const std::string& key, int fallback = 0) const;
    int64_t decodeInt64ForKey(const std::string& key, int64_t fallback = 0) const;
    bool decodeBoolForKey(const std::string& key, bool fallback = false) const;
    VLString* decodeStringForKey(const std::string& key, VLString* fallback = nullptr) const;
    /// The objects archived inside a decoded container appear in it as coders.
    VLDictionary* decodeDictionaryForKey(const std::string& key, VLDictionary* fallback = nullptr) const;
    VLArray* decodeArrayForKey(const std::string& key, VLArray* fallback = nullptr) const;
    VLCoder* decodeObjectForKey(const std::string& key) const;

    /// Each stores the encoded copy of the source in the target; nothing happens when either is null.
    static void encodeDictionaryForKey(const VLDictionary* source, const std::string& key, VLDictionary* target);
    static void encodeArrayForKey(const VLArray* source, const std::string& key, VLDictionary* target);
    static void encodeDictionaryToArray(const VLDictionary* source, VLArray* target);
    static void encodeArrayToArray(const VLArray* source, VLArray* target);

    /// The envelope {"VLCK": "VLC", "VLVK": fields} of an object. All conversions from here on give null for null.
    static VLDictionary* getEncodeObjectDictionary(VLCoding* object);
    /// Copies in which objects have become envelopes. What cannot be archived is logged and left out.
    static VLDictionary* getEncodeDictionary(const VLDictionary* source);
    static VLArray* getEncodeArray(const VLArray* source);

    /// A coder over the fields of an envelope; null when the dictionary is not one.
    static VLCoder* decodeDictionaryToObject(const VLDictionary* envelope);
    /// A coder over the decoded copy of bare fields.
    static VLCoder* getDecodeObject(const VLDictionary* fields);
    /// Copies in which envelopes have become coders.
    static VLDictionary* getDecodeDictionary(const VLDictionary* source);
    static VLArray* getDecodeArray(const VLArray* source);

private:
    engine::RefPtr<VLDictionary> fields;
};

}  // namespace vantrel2d
