#include "vantrel2d/value/VLJsonWriter.h"

#include <optional>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/core/Log.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/value/VLArray.h"
#include "vantrel2d/value/VLData.h"
#include "vantrel2d/value/VLDictionary.h"
#include "vantrel2d/value/VLNull.h"

namespace vantrel2d {
namespace {

using Json = rapidjson::Value;

constexpr char kStringFailure[] = "Error: writer to json string failed!";
constexpr char kDataFailure[] = "Error: writer to json data failed!";

/// Nothing, with a warning, for an object that JSON cannot hold.
std::optional<Json> toJson(Ref* node, rapidjson::Document& document, const char* containerName) {
    if (auto* number = dynamic_cast<VLNumber*>(node)) return VLJsonWriter::numberJsonValue(number);
    if (auto* string = dynamic_cast<VLString*>(node)) return VLJsonWriter::stringJsonValue(string, document);
    if (auto* array = dynamic_cast<VLArray*>(node)) return VLJsonWriter::arrayJsonValue(array, document);
    if (auto* members = dynamic_cast<VLDictionary*>(node)) return VLJsonWriter::dictionaryJsonValue(members, document);
    if (dynamic_cast<VLNull*>(node)) return Json();
    logLine(format("Warning: unsupport type to json string in %s! ignored!", containerName));
    return std::nullopt;
}

bool writeCompact(const Json& json, rapidjson::StringBuffer& buffer) {
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    return json.Accept(writer);
}

template <class Container>
std::optional<std::string> toText(const Container* container, const char* failure) {
    if (!container) return std::nullopt;
    rapidjson::StringBuffer buffer;
    if (VLJsonWriter::writeToBuffer(container, buffer)) return std::string(buffer.GetString(), buffer.GetSize());
    logLine(failure);
    return std::nullopt;
}

template <class Box>
Box* boxed(std::optional<std::string> text) {
    return text ? make<Box>(std::move(*text)) : nullptr;
}

bool moveInto(VLData& out, std::optional<std::string> text) {
    if (text) out.setString(std::move(*text));
    return text.has_value();
}

}  // namespace

VLString* VLJsonWriter::writeJson(const VLDictionary* dictionary) {
    return boxed<VLString>(toText(dictionary, kStringFailure));
}

VLString* VLJsonWriter::writeJson(const VLArray* array) { return boxed<VLString>(toText(array, kStringFailure)); }

VLData* VLJsonWriter::writeData(const VLDictionary* dictionary) {
    return boxed<VLData>(toText(dictionary, kDataFailure));
}

VLData* VLJsonWriter::writeData(const VLArray* array) { return boxed<VLData>(toText(array, kStringFailure)); }

bool VLJsonWriter::writeData(const VLDictionary* dictionary, VLData& out) {
    return moveInto(out, toText(dictionary, kDataFailure));
}

bool VLJsonWriter::writeData(const VLArray* array, VLData& out) { return moveInto(out, toText(array, kStringFailure)); }

bool VLJsonWriter::writeToBuffer(const VLDictionary* dictionary, rapidjson::StringBuffer& buffer) {
    rapidjson::Document document;
    return writeCompact(dictionaryJsonValue(dictionary, document), buffer);
}

bool VLJsonWriter::writeToBuffer(const VLArray* array, rapidjson::StringBuffer& buffer) {
    rapidjson::Document document;
    return writeCompact(arrayJsonValue(array, document), buffer);
}

Json VLJsonWriter::stringJsonValue(const VLString* string, rapidjson::Document& document) {
    return Json(string ? string->getCString() : "", document.GetAllocator());
}

Json VLJsonWriter::numberJsonValue(const VLNumber* number) {
    if (!number) return Json(0);
    switch (number->valueType()) {
        case ValueType::Bool: return Json(number->boolValue());
        case ValueType::Float:
        case ValueType::Double: return Json(number->doubleValue());
        case ValueType::UInt64: return Json(number->uint64Value());
        default: return Json(number->int64Value());
    }
}

Json VLJsonWriter::arrayJsonValue(const VLArray* array, rapidjson::Document& document) {
    Json json(rapidjson::kArrayType);
    if (!array) return json;
    for (Ref* element : *array) {
        if (auto value = toJson(element, document, "array")) json.PushBack(*value, document.GetAllocator());
    }
    return json;
}

Json VLJsonWriter::dictionaryJsonValue(const VLDictionary* dictionary, rapidjson::Document& document) {
    Json json(rapidjson::kObjectType);
    if (!dictionary) return json;
    auto& allocator = document.GetAllocator();
    for (const auto& [key, object] : *dictionary) {
        if (auto value = toJson(object, document, "dictionary"))
            json.AddMember(Json(key.c_str(), allocator), *value, allocator);
    }
    return json;
}

}  // namespace vantrel2d
