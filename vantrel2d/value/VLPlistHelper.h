#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "vantrel2d/value/VLArray.h"
#include "vantrel2d/value/VLDictionary.h"

namespace vantrel2d {

/// Property lists as value trees, and the conversions between those trees and the engine's.
class VLPlistHelper {
public:
    VLPlistHelper() = delete;

    /// Null when the file is not found; empty when it is found but cannot be read.
    static VLDictionary* createDictionaryWithPlist(const std::string& path);
    static VLArray* createArrayWithPlist(const std::string& path);
    static engine::RefPtr<VLDictionary> newDictionaryWithPlist(const std::string& path);
    static engine::RefPtr<VLArray> newArrayWithPlist(const std::string& path);

    /// Objects that a property list cannot hold are left out.
    static bool writeDictionaryToFile(const VLDictionary* dictionary, const std::string& path);
    static bool writeArrayToFile(const VLArray* array, const std::string& path);

    /// Each gives nothing for nothing. 64-bit numbers are narrowed to 32 bits.
    static engine::RefPtr<engine::Ref> newRefFromValue(const engine::Value& value);
    static std::optional<engine::Value> newValueFromVLNumber(const VLNumber* number);
    static std::optional<engine::ValueVector> newValueVectorFromVLArray(const VLArray* array);
    static std::optional<engine::ValueMap> newValueMapFromVLDictionary(const VLDictionary* dictionary);
};

}  // namespace vantrel2d
