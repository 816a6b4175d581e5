#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Pixels.h"

namespace engine {

/// The 128-bit key of enciphered pictures.
using TextureKey = std::array<uint32_t, 4>;

/// From 32 hexadecimal digits.
constexpr TextureKey parseTextureKey(std::string_view digits) {
    TextureKey key{};
    for (std::size_t i = 0; i < digits.size() && i < 32; ++i) {
        const char digit = digits[i];
        key[i / 8] = key[i / 8] << 4 | (digit <= '9' ? digit - '0' : (digit | ' ') - 'a' + 10);
    }
    return key;
}

/// The bytes of a `.pvr.z` file (docs/formats.md), enciphered if there is a key. Straight alpha is premultiplied.
std::string encodePvr(Pixels pixels, const std::optional<TextureKey>& key);

/// Nothing if the file is damaged or the key is not its own.
std::optional<Pixels> decodePvr(std::string_view file, const TextureKey& key);

/// The size alone, from the start of a file; nothing if it is not a `.pvr.z`.
std::optional<Pixels> peekPvr(std::string_view file);

}  // namespace engine
