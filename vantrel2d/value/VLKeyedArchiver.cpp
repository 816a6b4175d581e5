#include "vantrel2d/value/VLKeyedArchiver.h"

#include "vantrel2d/Prelude.h"
#include "vantrel2d/value/VLCoder.h"
#include "vantrel2d/value/VLData.h"
#include "vantrel2d/value/VLEncryptRC4.h"
#include "vantrel2d/value/VLJson.h"

namespace vantrel2d {
namespace {

bool writeEnciphered(VLData* data, const std::string& path, const std::string& key) {
    VLEncryptRC4::encrypt(data, key);
    return data && data->writeToFile(path);
}

/// A view on the root of the archive, or on nothing when it does not parse.
VLJsonObject parseDeciphered(VLData* data, const std::string& key) {
    VLEncryptRC4::decrypt(data, key);
    VLJsonObject root;
    root.parse(data);
    return root;
}

template <class T>
T* reported(T* result, bool* ok) {
    if (ok) *ok = result != nullptr;
    return result;
}

}  // namespace

bool VLKeyedArchiver::archiveObjectToFile(VLCoding* object, const std::string& path, const std::string& key) {
    return archiveDictionaryToFile(VLCoder::getEncodeObjectDictionary(object), path, key);
}

bool VLKeyedArchiver::archiveDictionaryToFile(const VLDictionary* dictionary, const std::string& path,
                                              const std::string& key) {
    return writeEnciphered(VLJson::writeData(dictionary), path, key);
}

bool VLKeyedArchiver::archiveArrayToFile(const VLArray* array, const std::string& path, const std::string& key) {
    return writeEnciphered(VLJson::writeData(array), path, key);
}

bool VLKeyedArchiver::archiveStringToFile(const std::string& text, const std::string& path, const std::string& key) {
    return writeEnciphered(make<VLData>(text), path, key);
}

VLCoder* VLKeyedArchiver::unarchiveObjectWithData(VLData* data, const std::string& key, bool* ok) {
    return reported(VLCoder::decodeDictionaryToObject(unarchiveDictionaryWithData(data, key)), ok);
}

VLDictionary* VLKeyedArchiver::unarchiveDictionaryWithData(VLData* data, const std::string& key, bool* ok) {
    return reported(parseDeciphered(data, key).dictionaryValue(), ok);
}

VLArray* VLKeyedArchiver::unarchiveArrayWithData(VLData* data, const std::string& key, bool* ok) {
    return reported(parseDeciphered(data, key).arrayValue(), ok);
}

std::string VLKeyedArchiver::unarchiveStringWithData(VLData* data, const std::string& key, bool* ok) {
    VLEncryptRC4::decrypt(data, key);
    return reported(data, ok) ? data->asString() : std::string();
}

VLCoder* VLKeyedArchiver::unarchiveObjectWithFile(const std::string& path, const std::string& key, bool* ok) {
    return unarchiveObjectWithData(VLData::createWithFile(path), key, ok);
}

VLDictionary* VLKeyedArchiver::unarchiveDictionaryWithFile(const std::string& path, const std::string& key, bool* ok) {
    return unarchiveDictionaryWithData(VLData::createWithFile(path), key, ok);
}

VLArray* VLKeyedArchiver::unarchiveArrayWithFile(const std::string& path, const std::string& key, bool* ok) {
    return unarchiveArrayWithData(VLData::createWithFile(path), key, ok);
}

std::string VLKeyedArchiver::unarchiveStringWithFile(const std::string& path, const std::string& key, bool* ok) {
    return unarchiveStringWithData(VLData::createWithFile(path), key, ok);
}

}  // namespace vantrel2d
