#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Pixels.h"
#include "engine/render/PvrFile.h"

namespace engine {

/// Reads PNG, WebP and `.pvr.z` files, told apart by content. Take one on the main thread (`textures().getDecoder()`);
/// the copy then works on any thread.
struct ImageDecoder {
    TextureKey key{};
    bool sizeOnly = false;

    /// Nothing if the file cannot be read. It logs nothing.
    std::optional<Pixels> decode(const std::string& fullPath) const;
};

/// A picture in memory that can be shared, changed, and made into a texture. Without graphics it has a size but no
/// bytes, so ask `Pixels::contains` before touching one.
class Image : public Ref {
public:
    /// From an asset, on the main thread. A failure is reported as a missing asset.
    bool init(const std::string& file);
    /// On any thread, and silently.
    bool init(const std::string& fullPath, const ImageDecoder& decoder);
    bool init(Pixels content);

    int getWidth() const { return pixels.width; }
    int getHeight() const { return pixels.height; }
    Pixels& getPixels() { return pixels; }
    const Pixels& getPixels() const { return pixels; }

private:
    Pixels pixels;
};

/// Writes the bytes as they are, so they should have straight alpha or be opaque.
bool savePng(const Pixels& pixels, const std::string& path);

}  // namespace engine
