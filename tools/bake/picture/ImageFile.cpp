/*
 * Encodes an image in memory as PNG, WebP or PVR, chosen by the path's ending. `toPixels` first
 * rearranges the pixels into RGBA bytes; PNG and WebP get plain colours, while PVR keeps them
 * premultiplied. Encoding failures in the PNG and WebP libraries become exceptions.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>

#include <png.h>
#include <webp/encode.h>

#include "engine/core/BuildSettings.h"
#include "engine/render/PvrFile.h"
#include "tools/bake/picture/Image.h"

namespace bake {
namespace {

engine::Pixels toPixels(const Image& image, bool premultiplied) {
    engine::Pixels pixels = engine::Pixels::blank(image.width, image.height, premultiplied);
    std::uint8_t* out = pixels.bytes.data();
    for (const std::uint32_t pixel : image.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // Alpha 0 would divide by zero, and at 255 both forms are the same. Otherwise a level of
        // 64 at alpha 128 becomes 128.
        const bool asItIs = premultiplied || alpha == 0 || alpha == 255;
        for (const int shift : {16, 8, 0}) {
            const std::uint32_t level = pixel >> shift & 0xFF;
            *out++ = asItIs ? level : std::min(255U, (level * 255 + alpha / 2) / alpha);
        }
        *out++ = alpha;
    }
    return pixels;
}

std::string encodePng(const engine::Pixels& pixels) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = pixels.width;
    header.height = pixels.height;
    header.format = PNG_FORMAT_RGBA;
    header.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; the write replaces `size` with the length really used, to
    // which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    // The zero stride means rows without gaps.
    if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, pixels.bytes.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + header.message);
    }
    bytes.resize(size);
    return bytes;
}

/// Lossless, which keeps the edges of flat colours clean and is also the quickest kind to make.
std::string encodeWebp(const engine::Pixels& pixels) {
    WebPConfig config;
    WebPPicture picture;
    // The init calls fail on a version mismatch. Level 0 is the fastest lossless preset.
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, 0) || !WebPPictureInit(&picture)) {
        throw std::runtime_error("the WebP library does not match its headers");
    }
    // Frees the picture's memory on every way out, including a throw.
    const std::unique_ptr<WebPPicture, decltype(&WebPPictureFree)> release(&picture, WebPPictureFree);
    std::string bytes;
    // Must be set before the import, so that the pixels are kept as ARGB instead of being
    // converted to YUV.
    picture.use_argb = 1;
    picture.width = pixels.width;
    picture.height = pixels.height;
    picture.custom_ptr = &bytes;
    // A plain function pointer cannot capture, so the string travels in `custom_ptr`. Output
    // arrives in pieces; returning 1 lets encoding go on.
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    if (!WebPPictureImportRGBA(&picture, pixels.bytes.data(), pixels.width * 4) || !WebPEncode(&config, &picture)) {
        throw std::runtime_error("cannot encode a WebP picture");
    }
    return bytes;
}

}  // namespace

std::string encodeImage(const Image& image, std::string_view path) {
    if (path.ends_with(".png")) return encodePng(toPixels(image, false));
    if (path.ends_with(".webp")) return encodeWebp(toPixels(image, false));
    if (path.ends_with(".pvr.z"))
        return engine::encodePvr(toPixels(image, true), engine::parseTextureKey(settings::kTextureKey));
    throw std::invalid_argument("'" + std::string(path) + "' does not end in .png, .webp or .pvr.z");
}

}  // namespace bake
