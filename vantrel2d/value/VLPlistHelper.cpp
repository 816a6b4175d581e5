#include "vantrel2d/value/VLPlistHelper.h"

#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/value/Autoreleased.h"

namespace vantrel2d {
namespace {

RefPtr<VLArray> toArray(const ValueVector& values) {
    auto array = makeOwned<VLArray>(static_cast<long>(values.size()));
    for (const Value& value : values) array->add(VLPlistHelper::newRefFromValue(value));
    return array;
}

RefPtr<VLDictionary> toDictionary(const ValueMap& values) {
    auto dictionary = makeOwned<VLDictionary>();
    for (const auto& [key, value] : values) dictionary->set(VLPlistHelper::newRefFromValue(value), key);
    return dictionary;
}

RefPtr<VLDictionary> toDictionary(const ValueMapIntKey& values) {
    auto dictionary = makeOwned<VLDictionary>();
    for (const auto& [key, value] : values) dictionary->set(VLPlistHelper::newRefFromValue(value), std::to_string(key));
    return dictionary;
}

std::optional<Value> toValue(Ref* node) {
    if (auto* string = dynamic_cast<VLString*>(node)) return string->getString();
    if (auto values = VLPlistHelper::newValueVectorFromVLArray(dynamic_cast<VLArray*>(node))) return std::move(*values);
    if (auto values = VLPlistHelper::newValueMapFromVLDictionary(dynamic_cast<VLDictionary*>(node))) {
        return std::move(*values);
    }
    return VLPlistHelper::newValueFromVLNumber(dynamic_cast<VLNumber*>(node));
}

}  // namespace

VLDictionary* VLPlistHelper::createDictionaryWithPlist(const std::string& path) {
    return autoreleased(newDictionaryWithPlist(path));
}

VLArray* VLPlistHelper::createArrayWithPlist(const std::string& path) { return autoreleased(newArrayWithPlist(path)); }

RefPtr<VLDictionary> VLPlistHelper::newDictionaryWithPlist(const std::string& path) {
    return files::exists(path) ? toDictionary(plist::read(path).asMap()) : nullptr;
}

RefPtr<VLArray> VLPlistHelper::newArrayWithPlist(const std::string& path) {
    return files::exists(path) ? toArray(plist::read(path).asVector()) : nullptr;
}

bool VLPlistHelper::writeDictionaryToFile(const VLDictionary* dictionary, const std::string& path) {
    auto values = newValueMapFromVLDictionary(dictionary);
    return values && plist::write(path, std::move(*values));
}

bool VLPlistHelper::writeArrayToFile(const VLArray* array, const std::string& path) {
    auto values = newValueVectorFromVLArray(array);
    return values && plist::write(path, std::move(*values));
}

RefPtr<Ref> VLPlistHelper::newRefFromValue(const Value& value) {
    switch (value.getType()) {
        case Value::Type::None: break;
        case Value::Type::Byte:
        case Value::Type::Integer: return makeOwned<VLNumber>(value.asInt());
        case Value::Type::Unsigned: return makeOwned<VLNumber>(value.asUnsigned());
        case Value::Type::Float: return makeOwned<VLNumber>(value.asFloat());
        case Value::Type::Double: return makeOwned<VLNumber>(value.asDouble());
        case Value::Type::Boolean: return makeOwned<VLNumber>(value.asBool());
        case Value::Type::String: return makeOwned<VLString>(value.asString());
        case Value::Type::Vector: return toArray(value.asVector());
        case Value::Type::Map: return toDictionary(value.asMap());
        case Value::Type::IntKeyMap: return toDictionary(value.asIntKeyMap());
    }
    return nullptr;
}

std::optional<Value> VLPlistHelper::newValueFromVLNumber(const VLNumber* number) {
    if (!number) return std::nullopt;
    switch (number->valueType()) {
        case ValueType::UInt:
        case ValueType::UInt64: return number->uintValue();
        case ValueType::Bool: return number->boolValue();
        case ValueType::Float: return number->floatValue();
        case ValueType::Double: return number->doubleValue();
        default: return number->intValue();
    }
}

std::optional<ValueVector> VLPlistHelper::newValueVectorFromVLArray(const VLArray* array) {
    if (!array) return std::nullopt;
    ValueVector values;
    for (Ref* element : *array) {
        if (auto value = toValue(element)) values.push_back(std::move(*value));
    }
    return values;
}

std::optional<ValueMap> VLPlistHelper::newValueMapFromVLDictionary(const VLDictionary* dictionary) {
    if (!dictionary) return std::nullopt;
    ValueMap values;
    for (const auto& [key, object] : *dictionary) {
        if (auto value = toValue(object)) values.emplace(key, std::move(*value));
    }
    return values;
}

}  // namespace vantrel2d
