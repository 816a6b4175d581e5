#include "vantrel2d/value/VLJson.h"

#include "vantrel2d/Prelude.h"
#include "vantrel2d/value/VLData.h"
#include "vantrel2d/value/VLJsonWriter.h"

namespace vantrel2d {
namespace {

bool save(const VLData* text, const std::string& path) { return text && text->writeToFile(path); }

}  // namespace

VLJsonObject* VLJson::parseJson(const std::string& text, bool skipBOM) {
    auto* root = make<VLJsonObject>();
    return root->parse(text, skipBOM) ? root : nullptr;
}

VLJsonObject* VLJson::parseJson(const VLData* data) { return data ? parseJson(data->asString(), false) : nullptr; }

VLJsonObject* VLJson::parseFile(const std::string& path) {
    const auto text = newJsonStringFromFile(path);
    return text ? parseJson(text->getString(), true) : nullptr;
}

RefPtr<VLString> VLJson::newJsonStringFromFile(const std::string& path) {
    VLData content;
    return content.readFromFile(path) ? makeOwned<VLString>(content.asString()) : nullptr;
}

VLString* VLJson::writeJson(const VLJsonObject* object) { return object ? object->writeToJsonString() : nullptr; }

VLString* VLJson::writeJson(const VLDictionary* dictionary) { return VLJsonWriter::writeJson(dictionary); }

VLString* VLJson::writeJson(const VLArray* array) { return VLJsonWriter::writeJson(array); }

VLData* VLJson::writeData(const VLJsonObject* object) { return object ? object->writeToData() : nullptr; }

VLData* VLJson::writeData(const VLDictionary* dictionary) { return VLJsonWriter::writeData(dictionary); }

VLData* VLJson::writeData(const VLArray* array) { return VLJsonWriter::writeData(array); }

bool VLJson::writeData(const VLJsonObject* object, VLData& out) { return object && object->writeToData(out); }

bool VLJson::writeData(const VLDictionary* dictionary, VLData& out) { return VLJsonWriter::writeData(dictionary, out); }

bool VLJson::writeData(const VLArray* array, VLData& out) { return VLJsonWriter::writeData(array, out); }

bool VLJson::writeFile(const VLJsonObject* object, const std::string& path) { return save(writeData(object), path); }

bool VLJson::writeFile(const VLDictionary* dictionary, const std::string& path) {
    return save(writeData(dictionary), path);
}

bool VLJson::writeFile(const VLArray* array, const std::string& path) { return save(writeData(array), path); }

}  // namespace vantrel2d
