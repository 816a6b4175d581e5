/*
 * Decodes pictures in two steps: a peek at the header finds format and size, then a decoder fills
 * a buffer made for that size. With sizeOnly just the start of the file is read and the work ends
 * after the peek. Image::init stores the result, and only the overload that takes an asset name
 * reports a failure. savePng goes the other way, from pixels to a file.
 */
#include "engine/render/Image.h"

#include <png.h>
#include <webp/decode.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Every format that we read tells its size within this many bytes.
constexpr size_t kHeaderSize = 32;

uint32_t littleEndian(std::string_view bytes) {
    uint32_t value = 0;
    // Runs from the last byte to the first, so the bytes 34 12 (hex) give 0x1234. The cast stops a
    // char above 0x7F from being sign-extended over the higher bits.
    for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

uint32_t bigEndian(std::string_view bytes) { return littleEndian(std::string(bytes.rbegin(), bytes.rend())); }

std::optional<Pixels> sized(uint32_t width, uint32_t height) {
    if (!Pixels::isValidSize(width, height)) return std::nullopt;
    return Pixels{static_cast<int>(width), static_cast<int>(height)};
}

// Needs at least 30 bytes, which the caller checks. The first two layouts store each side minus
// one, so a field of 719 means 720. The second packs both sides into four bytes, 14 bits each; in
// the third the mask drops two bits that are not part of the size.
std::optional<Pixels> peekWebP(std::string_view file) {
    constexpr uint32_t k14Bits = 0x3FFF;
    const auto field = [file](size_t offset, size_t size) { return littleEndian(file.substr(offset, size)); };
    const std::string_view chunk = file.substr(12, 4);
    if (chunk == "VP8X") return sized(field(24, 3) + 1, field(27, 3) + 1);
    if (chunk == "VP8L") return sized((field(21, 4) & k14Bits) + 1, (field(21, 4) >> 14 & k14Bits) + 1);
    if (chunk == "VP8 ") return sized(field(26, 2) & k14Bits, field(28, 2) & k14Bits);
    return std::nullopt;
}

std::optional<Pixels> peekPngOrWebP(std::string_view file) {
    if (file.size() < 26) return std::nullopt;
    if (file.starts_with("\x89PNG\r\n\x1A\n"))
        return sized(bigEndian(file.substr(16, 4)), bigEndian(file.substr(20, 4)));
    if (file.starts_with("RIFF") && file.substr(8, 4) == "WEBP" && file.size() >= 30) return peekWebP(file);
    return std::nullopt;
}

/// Both fill pixels that already have the picture's size.
bool decodePng(std::string_view file, Pixels& pixels) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return false;
    png.format = PNG_FORMAT_RGBA;
    // libpng writes as much as its own header calls for, so the sizes must match before it may
    // fill the buffer.
    const bool decoded = PNG_IMAGE_SIZE(png) == pixels.bytes.size() &&
                         png_image_finish_read(&png, nullptr, pixels.bytes.data(), 0, nullptr);
    // Releases the reader when the size check fails and the read is never finished.
    png_image_free(&png);
    return decoded;
}

bool decodeWebP(std::string_view file, Pixels& pixels) {
    return WebPDecodeRGBAInto(reinterpret_cast<const uint8_t*>(file.data()), file.size(), pixels.bytes.data(),
                              pixels.bytes.size(), pixels.width * 4);
}

std::optional<Pixels> decodePngOrWebP(std::string_view file, const Pixels& size) {
    Pixels pixels = Pixels::blank(size.width, size.height);
    // The prefix is enough here, as the peek has already accepted the file as one of the two.
    if (!(file.starts_with("RIFF") ? decodeWebP : decodePng)(file, pixels)) return std::nullopt;
    return pixels;
}

}  // namespace

std::optional<Pixels> ImageDecoder::decode(const std::string& fullPath) const {
    const std::string file = files::read(fullPath, sizeOnly ? kHeaderSize : std::string::npos).value_or("");
    if (auto size = peekPvr(file)) return sizeOnly ? size : decodePvr(file, key);
    if (auto size = peekPngOrWebP(file)) return sizeOnly ? size : decodePngOrWebP(file, *size);
    return std::nullopt;
}

bool Image::init(const std::string& file) {
    if (init(files::fullPath(file), textures().getDecoder())) return true;
    reportMissingAsset("picture", file);
    return false;
}

bool Image::init(const std::string& fullPath, const ImageDecoder& decoder) {
    auto decoded = decoder.decode(fullPath);
    return decoded && init(std::move(*decoded));
}

bool Image::init(Pixels content) {
    // Stored even if the size is not valid, so the old picture is gone after a false.
    pixels = std::move(content);
    return Pixels::isValidSize(pixels.width, pixels.height);
}

bool savePng(const Pixels& pixels, const std::string& path) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(pixels.width),
                  .height = static_cast<png_uint_32>(pixels.height),
                  .format = PNG_FORMAT_RGBA};
    // A row stride of 0 means tightly packed rows.
    if (!pixels.bytes.empty() && png_image_write_to_file(&png, path.c_str(), false, pixels.bytes.data(), 0, nullptr))
        return true;
    logLine(format("Cannot write %s: %s", path.c_str(), png.message));
    return false;
}

}  // namespace engine
