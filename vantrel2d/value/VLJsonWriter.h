#pragma once

#include <rapidjson/fwd.h>

namespace vantrel2d {

class VLArray;
class VLData;
class VLDictionary;
class VLNumber;
class VLString;

/// Turns value trees into compact JSON. A value that JSON cannot hold is logged and left out; a number that is not
/// finite fails the whole write.
class VLJsonWriter {
public:
    VLJsonWriter() = delete;

    static VLString* writeJson(const VLDictionary* dictionary);
    static VLString* writeJson(const VLArray* array);
    static VLData* writeData(const VLDictionary* dictionary);
    static VLData* writeData(const VLArray* array);
    static bool writeData(const VLDictionary* dictionary, VLData& out);
    static bool writeData(const VLArray* array, VLData& out);

    static bool writeToBuffer(const VLDictionary* dictionary, rapidjson::StringBuffer& buffer);
    static bool writeToBuffer(const VLArray* array, rapidjson::StringBuffer& buffer);

    /// One JSON value, allocated from the document. Null gives the empty or zero value of the kind.
    static rapidjson::Value stringJsonValue(const VLString* string, rapidjson::Document& document);
    static rapidjson::Value numberJsonValue(const VLNumber* number);
    static rapidjson::Value arrayJsonValue(const VLArray* array, rapidjson::Document& document);
    static rapidjson::Value dictionaryJsonValue(const VLDictionary* dictionary, rapidjson::Document& document);
};

}  // namespace vantrel2d
