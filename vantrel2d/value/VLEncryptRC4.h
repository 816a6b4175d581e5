#pragma once

#include <string>

namespace vantrel2d {

class VLData;

/// The RC4 stream cipher, in place. Null data or an empty key changes nothing.
class VLEncryptRC4 {
public:
    VLEncryptRC4() = delete;

    static void encrypt(VLData* data, const std::string& key);
    static void decrypt(VLData* data, const std::string& key) { encrypt(data, key); }
};

}  // namespace vantrel2d
