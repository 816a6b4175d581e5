#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Pixels.h"

namespace engine {

class GlTexture;

/// A picture that can be drawn; without graphics, only its size. Most come from `textures()`.
class Texture : public Ref {
public:
    explicit Texture(Pixels pixels, std::string cacheKey = {});
    ~Texture() override;

    int getPixelWidth() const { return width; }
    int getPixelHeight() const { return height; }
    /// The content scale at the time it was made.
    float getPixelsPerPoint() const { return pixelsPerPoint; }
    /// In points.
    Size getSize() const { return {width / pixelsPerPoint, height / pixelsPerPoint}; }
    /// The full path of its file, or the key that it was added under.
    const std::string& getKey() const { return key; }

    /// Replaces what it shows. Its size stays.
    void fill(Pixels pixels);

    bool isOpaque() const { return opaque; }
    /// Null without graphics.
    const GlTexture* getGlTexture() const { return uploaded.get(); }

private:
    int width;
    int height;
    float pixelsPerPoint;
    bool opaque = false;
    std::string key;
    std::unique_ptr<GlTexture> uploaded;
};

}  // namespace engine
