/*
 * Packs pixels into a deflated texture file, enciphered if there is a key, and unpacks them again.
 * Encoding premultiplies the pixels, puts a header before them, deflates both and enciphers only
 * the deflated part, behind a small container left in clear. Decoding undoes these steps in
 * reverse and accepts a body only if its length and header are what the container's size implies.
 * As the container stays readable, the picture's size can be had without inflating or a key.
 */
#include "engine/render/PvrFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

#include <zlib.h>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "headers are copied as they lie in the file");

struct Container {
    std::array<char, 4> magic{'R', 'Z', 'P', 'V'};
    uint32_t enciphered = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t nonce = 0;
};

// Decoding compares all 52 bytes with a header built from these defaults, so changing a default
// makes files written before it unreadable.
struct PvrHeader {
    uint32_t version = 0x03525650;
    uint32_t flags = 2;  // premultiplied
    std::array<char, 8> pixelFormat{'r', 'g', 'b', 'a', 8, 8, 8, 8};
    uint32_t colorSpace = 0;
    uint32_t channelType = 0;
    uint32_t height = 0;
    uint32_t width = 0;
    uint32_t depth = 1;
    uint32_t surfaces = 1;
    uint32_t faces = 1;
    uint32_t mipLevels = 1;
    uint32_t metadataSize = 0;
};
// These sizes leave no room for padding, so the byte copies and the comparison in `decodePvr` see
// only the members' values.
static_assert(sizeof(Container) == 20 && sizeof(PvrHeader) == 52);

using Block = std::array<uint32_t, 16>;

inline void quarterRound(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d) {
    d = std::rotl(d ^ (a += b), 16);
    b = std::rotl(b ^ (c += d), 12);
    d = std::rotl(d ^ (a += b), 8);
    b = std::rotl(b ^ (c += d), 7);
}

Block chaCha8(const Block& input) {
    Block x = input;
    for (int doubleRound = 0; doubleRound < 4; ++doubleRound) {
        for (int i = 0; i < 4; ++i) quarterRound(x[i], x[4 + i], x[8 + i], x[12 + i]);
        // The second half of a double round mixes along diagonals: for i = 1 it takes words 1, 6,
        // 11 and 12.
        for (int i = 0; i < 4; ++i) quarterRound(x[i], x[4 + (i + 1) % 4], x[8 + (i + 2) % 4], x[12 + (i + 3) % 4]);
    }
    // Without adding the input back, the rounds could be run backwards from the output to the key.
    for (size_t i = 0; i < x.size(); ++i) x[i] += input[i];
    return x;
}

/// Enciphers, and deciphers.
void applyKeyStream(std::span<char> data, const TextureKey& key, uint32_t nonce) {
    constexpr int kCounter = 12;
    // The 128-bit key fills both halves of the eight key words. Word 12 counts blocks, so each
    // block of a file gets a different stream.
    Block state{0x61707865, 0x3120646e, 0x79622d36, 0x6b206574, key[0], key[1], key[2], key[3],
                key[0],     key[1],     key[2],     key[3],     0,      0,      nonce,  0};
    for (size_t offset = 0; offset < data.size(); offset += sizeof(Block), ++state[kCounter]) {
        const auto stream = std::bit_cast<std::array<char, sizeof(Block)>>(chaCha8(state));
        // The last block may be cut short: 100 bytes take 64 from the first stream and 36 from the
        // second.
        const size_t count = std::min(stream.size(), data.size() - offset);
        for (size_t i = 0; i < count; ++i) data[offset + i] ^= stream[i];
    }
}

std::optional<Container> readContainer(std::string_view file) {
    Container container;
    if (file.size() < sizeof container) return std::nullopt;
    std::memcpy(&container, file.data(), sizeof container);
    if (container.magic != Container{}.magic) return std::nullopt;
    // `decodePvr` allocates by these two numbers, so they are checked before it sees them.
    if (!Pixels::isValidSize(container.width, container.height)) return std::nullopt;
    return container;
}

}  // namespace

std::string encodePvr(Pixels pixels, const std::optional<TextureKey>& key) {
    pixels.premultiply();
    const PvrHeader header{.height = static_cast<uint32_t>(pixels.height),
                           .width = static_cast<uint32_t>(pixels.width)};
    const auto headerBytes = std::bit_cast<std::array<uint8_t, sizeof header>>(header);
    std::vector<uint8_t>& body = pixels.bytes;
    // The header goes in first, so that the checksum and the deflating cover it along with the
    // pixels.
    body.insert(body.begin(), headerBytes.begin(), headerBytes.end());

    const Container container{.enciphered = key.has_value(),
                              .width = header.width,
                              .height = header.height,
                              .nonce = static_cast<uint32_t>(crc32_z(0, body.data(), body.size()))};
    // This is the room for the worst case; `compress` replaces it with the length really used, to
    // which the file is then cut.
    uLongf deflatedSize = compressBound(body.size());
    std::string file(sizeof container + deflatedSize, '\0');
    std::memcpy(file.data(), &container, sizeof container);
    compress(reinterpret_cast<Bytef*>(file.data() + sizeof container), &deflatedSize, body.data(), body.size());
    file.resize(sizeof container + deflatedSize);
    // The container is left out because the reader needs its nonce before it can decipher
    // anything.
    if (key) applyKeyStream(std::span(file).subspan(sizeof container), *key, container.nonce);
    return file;
}

std::optional<Pixels> decodePvr(std::string_view file, const TextureKey& key) {
    const auto container = readContainer(file);
    if (!container) return std::nullopt;
    std::string deflated(file.substr(sizeof(Container)));
    if (container->enciphered) applyKeyStream(deflated, key, container->nonce);

    const PvrHeader expected{.height = container->height, .width = container->width};
    // `size_t{4}` comes first so that the product is not computed in 32 bits. A picture of 2 by 2
    // needs 52 + 16 = 68 bytes.
    std::vector<uint8_t> body(sizeof expected + size_t{4} * container->width * container->height);
    uLongf size = body.size();
    const int status = uncompress(body.data(), &size, reinterpret_cast<const Bytef*>(deflated.data()), deflated.size());
    // A stream that is too long fails in `uncompress`; one that is too short succeeds but lowers
    // `size`, so both are tested.
    if (status != Z_OK || size != body.size()) return std::nullopt;
    if (std::memcmp(body.data(), &expected, sizeof expected) != 0) return std::nullopt;
    body.erase(body.begin(), body.begin() + sizeof expected);
    return Pixels{static_cast<int>(container->width), static_cast<int>(container->height), std::move(body), true};
}

std::optional<Pixels> peekPvr(std::string_view file) {
    const auto container = readContainer(file);
    if (!container) return std::nullopt;
    // The bytes stay empty, and nothing after the container has been checked.
    return Pixels{static_cast<int>(container->width), static_cast<int>(container->height), {}, true};
}

}  // namespace engine
