#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "vantrel2d/value/VLJsonObject.h"

namespace vantrel2d {

/// Reading and writing JSON. Every failure gives null or false.
class VLJson {
public:
    VLJson() = delete;

    static VLJsonObject* parseJson(const std::string& text, bool skipBOM = false);
    static VLJsonObject* parseJson(const VLData* data);
    /// Looks the file up along the search paths and skips a byte-order mark.
    static VLJsonObject* parseFile(const std::string& path);
    static engine::RefPtr<VLString> newJsonStringFromFile(const std::string& path);

    static VLString* writeJson(const VLJsonObject* object);
    static VLString* writeJson(const VLDictionary* dictionary);
    static VLString* writeJson(const VLArray* array);
    static VLData* writeData(const VLJsonObject* object);
    static VLData* writeData(const VLDictionary* dictionary);
    static VLData* writeData(const VLArray* array);
    static bool writeData(const VLJsonObject* object, VLData& out);
    static bool writeData(const VLDictionary* dictionary, VLData& out);
    static bool writeData(const VLArray* array, VLData& out);
    static bool writeFile(const VLJsonObject* object, const std::string& path);
    static bool writeFile(const VLDictionary* dictionary, const std::string& path);
    static bool writeFile(const VLArray* array, const std::string& path);
};

}  // namespace vantrel2d
