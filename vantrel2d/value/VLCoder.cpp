#include "vantrel2d/value/VLCoder.h"

#include "engine/core/Log.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {
namespace {

constexpr char kMarkKey[] = "VLCK";
constexpr char kMark[] = "VLC";
constexpr char kFieldsKey[] = "VLVK";

/// What stands for a value in an archive; null, with a warning, if nothing can.
Ref* encoded(Ref* value, const char* containerName) {
    if (dynamic_cast<VLNumber*>(value) || dynamic_cast<VLString*>(value)) return value;
    if (auto* array = dynamic_cast<VLArray*>(value)) return VLCoder::getEncodeArray(array);
    if (auto* dictionary = dynamic_cast<VLDictionary*>(value)) return VLCoder::getEncodeDictionary(dictionary);
    if (auto* object = dynamic_cast<VLCoding*>(value)) return VLCoder::getEncodeObjectDictionary(object);
    logLine(format("VLCoder unsupport object found in %s!", containerName));
    return nullptr;
}

Ref* decoded(Ref* value) {
    if (auto* array = dynamic_cast<VLArray*>(value)) return VLCoder::getDecodeArray(array);
    auto* dictionary = dynamic_cast<VLDictionary*>(value);
    if (!dictionary) return value;
    if (VLCoder* object = VLCoder::decodeDictionaryToObject(dictionary)) return object;
    return VLCoder::getDecodeDictionary(dictionary);
}

template <class Convert>
VLDictionary* converted(const VLDictionary* source, Convert convert) {
    if (!source) return nullptr;
    auto* copy = make<VLDictionary>();
    for (const auto& [key, value] : *source) copy->set(convert(value), key);
    return copy;
}

template <class Convert>
VLArray* converted(const VLArray* source, Convert convert) {
    if (!source) return nullptr;
    auto* copy = make<VLArray>(source->count());
    for (Ref* value : *source) copy->add(convert(value));
    return copy;
}

template <class T>
T numberField(const VLDictionary& fields, const std::string& key, T fallback) {
    return node::read(fields.get<VLNumber>(key), fallback);
}

}  // namespace

VLCoder::VLCoder(VLDictionary* fields) : fields(fields ? RefPtr(fields) : makeOwned<VLDictionary>()) {}

float VLCoder::decodeFloatForKey(const std::string& key, float fallback) const {
    return numberField(*fields, key, fallback);
}

double VLCoder::decodeDoubleForKey(const std::string& key, double fallback) const {
    return numberField(*fields, key, fallback);
}

int VLCoder::decodeIntForKey(const std::string& key, int fallback) const { return numberField(*fields, key, fallback); }

int64_t VLCoder::decodeInt64ForKey(const std::string& key, int64_t fallback) const {
    return numberField(*fields, key, fallback);
}

bool VLCoder::decodeBoolForKey(const std::string& key, bool fallback) const {
    return numberField(*fields, key, fallback);
}

VLString* VLCoder::decodeStringForKey(const std::string& key, VLString* fallback) const {
    return fields->tryToGetStringValue(key, fallback);
}

VLDictionary* VLCoder::decodeDictionaryForKey(const std::string& key, VLDictionary* fallback) const {
    return fields->tryToGetDictionaryValue(key, fallback);
}

VLArray* VLCoder::decodeArrayForKey(const std::string& key, VLArray* fallback) const {
    return fields->tryToGetArrayValue(key, fallback);
}

VLCoder* VLCoder::decodeObjectForKey(const std::string& key) const { return fields->get<VLCoder>(key); }

void VLCoder::encodeDictionaryForKey(const VLDictionary* source, const std::string& key, VLDictionary* target) {
    if (target) target->set(getEncodeDictionary(source), key);
}

void VLCoder::encodeArrayForKey(const VLArray* source, const std::string& key, VLDictionary* target) {
    if (target) target->set(getEncodeArray(source), key);
}

void VLCoder::encodeDictionaryToArray(const VLDictionary* source, VLArray* target) {
    if (target) target->add(getEncodeDictionary(source));
}

void VLCoder::encodeArrayToArray(const VLArray* source, VLArray* target) {
    if (target) target->add(getEncodeArray(source));
}

VLDictionary* VLCoder::getEncodeObjectDictionary(VLCoding* object) {
    if (!object) return nullptr;
    VLCoder coder;
    object->encodeWithCoder(&coder);
    auto* envelope = make<VLDictionary>();
    envelope->setValue(kMarkKey, kMark);
    envelope->set(coder.fields, kFieldsKey);
    return envelope;
}

VLDictionary* VLCoder::getEncodeDictionary(const VLDictionary* source) {
    return converted(source, [](Ref* value) { return encoded(value, "dictionary"); });
}

VLArray* VLCoder::getEncodeArray(const VLArray* source) {
    return converted(source, [](Ref* value) { return encoded(value, "array"); });
}

VLCoder* VLCoder::decodeDictionaryToObject(const VLDictionary* envelope) {
    if (VLDictionary::tryToGetText(envelope, kMarkKey) != kMark) return nullptr;
    return getDecodeObject(envelope->get<VLDictionary>(kFieldsKey));
}

VLCoder* VLCoder::getDecodeObject(const VLDictionary* fields) {
    return fields ? make<VLCoder>(getDecodeDictionary(fields)) : nullptr;
}

VLDictionary* VLCoder::getDecodeDictionary(const VLDictionary* source) { return converted(source, decoded); }

VLArray* VLCoder::getDecodeArray(const VLArray* source) { return converted(source, decoded); }

}  // namespace vantrel2d
