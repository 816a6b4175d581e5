#include "engine/render/Image.h"

#include <memory>

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Every format that we read tells its size within this many bytes.
constexpr size_t kHeaderSize = 32;

uint32_t littleEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

uint32_t bigEndian(std::string_view bytes) { return littleEndian(std::string(bytes.rbegin(), bytes.rend())); }

std::optional<Pixels> sized(uint32_t width, uint32_t height) {
    if (!Pixels::isValidSize(width, height)) return std::nullopt;
    return Pixels{static_cast<int>(width), static_cast<int>(height)};
}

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

std::optional<Pixels> decodePngOrWebP(std::string_view file) {
    // The codecs start themselves on first use, but not safely on two threads at once.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
    SdlSurface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
    return Pixels{surface->w, surface->h, {bytes, bytes + size_t{4} * surface->w * surface->h}};
}

}  // namespace

std::optional<Pixels> ImageDecoder::decode(const std::string& fullPath) const {
    const std::string file = files::read(fullPath, sizeOnly ? kHeaderSize : std::string::npos).value_or("");
    if (auto size = peekPvr(file)) return sizeOnly ? size : decodePvr(file, key);
    if (auto size = peekPngOrWebP(file)) return sizeOnly ? size : decodePngOrWebP(file);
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
    pixels = std::move(content);
    return Pixels::isValidSize(pixels.width, pixels.height);
}

bool savePng(const Pixels& pixels, const std::string& path) {
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.bytes.data()), pixels.width, pixels.height, 32,
                                           pixels.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface && !pixels.bytes.empty() && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    logLine(format("Cannot write %s: %s", path.c_str(), SDL_GetError()));
    return false;
}

}  // namespace engine
