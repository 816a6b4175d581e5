#pragma once

#include <string>

namespace vantrel2d {

class VLArray;
class VLCoder;
class VLCoding;
class VLData;
class VLDictionary;

/// The file format of configuration packages and saves: compact JSON, enciphered with RC4 unless the key is empty.
///
/// A failed write gives false and leaves the old file whole. A failed read gives null (or the empty text) and sets
/// `ok`, if given, to false. Reading from data deciphers that data in place.
class VLKeyedArchiver {
public:
    VLKeyedArchiver() = delete;

    static bool archiveObjectToFile(VLCoding* object, const std::string& path, const std::string& key);
    /// The container must hold plain values; objects go in through VLCoder::getEncodeObjectDictionary.
    static bool archiveDictionaryToFile(const VLDictionary* dictionary, const std::string& path,
                                        const std::string& key);
    static bool archiveArrayToFile(const VLArray* array, const std::string& path, const std::string& key);
    static bool archiveStringToFile(const std::string& text, const std::string& path, const std::string& key);

    static VLCoder* unarchiveObjectWithFile(const std::string& path, const std::string& key, bool* ok = nullptr);
    static VLCoder* unarchiveObjectWithData(VLData* data, const std::string& key, bool* ok = nullptr);
    static VLDictionary* unarchiveDictionaryWithFile(const std::string& path, const std::string& key,
                                                     bool* ok = nullptr);
    static VLDictionary* unarchiveDictionaryWithData(VLData* data, const std::string& key, bool* ok = nullptr);
    static VLArray* unarchiveArrayWithFile(const std::string& path, const std::string& key, bool* ok = nullptr);
    static VLArray* unarchiveArrayWithData(VLData* data, const std::string& key, bool* ok = nullptr);
    static std::string unarchiveStringWithFile(const std::string& path, const std::string& key, bool* ok = nullptr);
    static std::string unarchiveStringWithData(VLData* data, const std::string& key, bool* ok = nullptr);
};

}  // namespace vantrel2d
