#include "vantrel2d/value/VLJsonObject.h"

#include <rapidjson/document.h>

#include "vantrel2d/Prelude.h"
#include "vantrel2d/value/Autoreleased.h"
#include "vantrel2d/value/VLData.h"

namespace vantrel2d {
namespace {

using Json = rapidjson::Value;

/// A number or a bool, in the narrowest kind that holds it.
VLNumber toNumber(const Json& json) {
    if (json.IsBool()) return VLNumber(json.GetBool());
    if (json.IsInt()) return VLNumber(json.GetInt());
    if (json.IsDouble()) return VLNumber(json.GetDouble());
    if (json.IsUint()) return VLNumber(json.GetUint());
    if (json.IsInt64()) return VLNumber(json.GetInt64());
    return VLNumber(json.GetUint64());
}

RefPtr<Ref> toNode(const Json& json);

RefPtr<VLArray> toArray(const Json& json) {
    auto array = makeOwned<VLArray>(static_cast<long>(json.Size()));
    for (const Json& element : json.GetArray()) array->add(toNode(element));
    return array;
}

RefPtr<VLDictionary> toDictionary(const Json& json) {
    auto dictionary = makeOwned<VLDictionary>();
    for (const auto& member : json.GetObject()) dictionary->set(toNode(member.value), member.name.GetString());
    return dictionary;
}

RefPtr<Ref> toNode(const Json& json) {
    if (json.IsNull()) return makeOwned<VLNull>();
    if (json.IsString()) return makeOwned<VLString>(json.GetString());
    if (json.IsArray()) return toArray(json);
    if (json.IsObject()) return toDictionary(json);
    return makeOwned<VLNumber>(toNumber(json));
}

template <class T, class Parsed>
T scalar(const Json* json, T (VLNumber::*convert)() const, Parsed (*parse)(const std::string&)) {
    if (json && json->IsNumber()) return (toNumber(*json).*convert)();
    if (json && json->IsString()) return parse(json->GetString());
    return T();
}

}  // namespace

void VLJsonObject::show(VLJsonDocument* newDocument, const Json* newValue) {
    document = newValue ? newDocument : nullptr;
    value = newValue;
    readObjectType();
}

bool VLJsonObject::parse(const std::string& text, bool skipBOM) {
    const auto parsed = makeOwned<VLJsonDocument>();
    parsed->parse(text, skipBOM);
    show(parsed, parsed->getJsonRoot());
    return value != nullptr;
}

bool VLJsonObject::parse(const VLData* data) { return data && parse(data->asString(), false); }

void VLJsonObject::readObjectType() {
    switch (value ? value->GetType() : rapidjson::kNullType) {
        case rapidjson::kNullType: type = Type::Null; break;
        case rapidjson::kFalseType:
        case rapidjson::kTrueType: type = Type::Bool; break;
        case rapidjson::kNumberType: type = Type::Number; break;
        case rapidjson::kStringType: type = Type::String; break;
        case rapidjson::kArrayType: type = Type::Array; break;
        case rapidjson::kObjectType: type = Type::Dictionary; break;
    }
}

VLString* VLJsonObject::writeToJsonString() const { return document ? document->writeJson() : nullptr; }

VLData* VLJsonObject::writeToData() const { return document ? document->writeData() : nullptr; }

bool VLJsonObject::writeToData(VLData& out) const { return document && document->writeToData(out); }

VLJsonObject VLJsonObject::member(Key key) const {
    VLJsonObject child;
    if (!isDictionary()) return child;
    const auto found = value->FindMember(Json(rapidjson::StringRef(key.data(), key.size())));
    if (found != value->MemberEnd()) child.show(document, &found->value);
    return child;
}

VLJsonObject VLJsonObject::element(unsigned index) const {
    VLJsonObject child;
    if (index < getArrayCount()) child.show(document, &(*value)[index]);
    return child;
}

VLJsonObject* VLJsonObject::viewIf(Type wanted) const { return type == wanted ? make<VLJsonObject>(*this) : nullptr; }

RefPtr<VLJsonObject> VLJsonObject::newObjectForKey(Key key) const {
    const VLJsonObject child = member(key);
    return child.value ? makeOwned<VLJsonObject>(child) : nullptr;
}

RefPtr<VLJsonObject> VLJsonObject::newObjectAtIndex(unsigned index) const {
    const VLJsonObject child = element(index);
    return child.value ? makeOwned<VLJsonObject>(child) : nullptr;
}

VLJsonObject* VLJsonObject::getObjectForKey(Key key) const { return autoreleased(newObjectForKey(key)); }

VLJsonObject* VLJsonObject::getObjectAtIndex(unsigned index) const { return autoreleased(newObjectAtIndex(index)); }

unsigned VLJsonObject::getArrayCount() const { return isArray() ? value->Size() : 0; }

bool VLJsonObject::boolValue() const {
    if (isString()) return VLString::lowercaseString(text()) == "true" || intValue() == 1;
    return (isBool() || isNumber()) && toNumber(*value).boolValue();
}

int VLJsonObject::intValue() const { return scalar(value, &VLNumber::intValue, VLString::intValue); }

unsigned VLJsonObject::uintValue() const { return scalar(value, &VLNumber::uintValue, VLString::uintValue); }

int64_t VLJsonObject::int64Value() const { return scalar(value, &VLNumber::int64Value, VLString::int64Value); }

uint64_t VLJsonObject::uint64Value() const { return scalar(value, &VLNumber::uint64Value, VLString::uintValue); }

float VLJsonObject::floatValue() const { return scalar(value, &VLNumber::floatValue, VLString::floatValue); }

double VLJsonObject::doubleValue() const { return scalar(value, &VLNumber::doubleValue, VLString::doubleValue); }

const char* VLJsonObject::cstringValue() const { return isString() ? value->GetString() : nullptr; }

std::string VLJsonObject::text() const { return isString() ? value->GetString() : ""; }

RefPtr<VLString> VLJsonObject::newStringValue() const { return isString() ? makeOwned<VLString>(text()) : nullptr; }

RefPtr<VLNumber> VLJsonObject::newNumberValue() const {
    if (isString()) return makeOwned<VLNumber>(text());
    return isBool() || isNumber() ? makeOwned<VLNumber>(toNumber(*value)) : nullptr;
}

RefPtr<VLNull> VLJsonObject::newNullValue() const { return value && isNull() ? makeOwned<VLNull>() : nullptr; }

RefPtr<VLArray> VLJsonObject::newArrayValue() const { return isArray() ? toArray(*value) : nullptr; }

RefPtr<VLDictionary> VLJsonObject::newDictionaryValue() const {
    return isDictionary() ? toDictionary(*value) : nullptr;
}

VLString* VLJsonObject::stringValue() const { return autoreleased(newStringValue()); }

VLNumber* VLJsonObject::numberValue() const { return autoreleased(newNumberValue()); }

VLNull* VLJsonObject::nullValue() const { return autoreleased(newNullValue()); }

VLArray* VLJsonObject::arrayValue() const { return autoreleased(newArrayValue()); }

VLDictionary* VLJsonObject::dictionaryValue() const { return autoreleased(newDictionaryValue()); }

}  // namespace vantrel2d
