#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Paint.h"
#include "engine/render/Texture.h"

namespace engine {

/// A picture that is a part of a texture. Its transparent border may have been trimmed away; it still counts as size.
class SpriteFrame : public Ref {
public:
    /// The whole texture.
    explicit SpriteFrame(Texture* whole);
    /// A region, in pixels from the texture's top left.
    SpriteFrame(Texture* sheet, const Rect& region);
    /// A region that lay at `corner`, from the top left, in a picture of `fullSize` pixels before it was trimmed.
    SpriteFrame(Texture* sheet, const Rect& region, Vec2 corner, Size fullSize);

    Texture* getTexture() const { return texture.get(); }
    /// Untrimmed, in points.
    Size getSize() const { return size; }
    /// The part that was kept, as fractions of the size from the bottom left, and where that lies in the texture.
    const Rect& getKeptPart() const { return keptPart; }
    const TexCoords& getTexCoords() const { return texCoords; }
    /// Where a point of the picture, as fractions of its size from the bottom left, lies in the texture.
    Vec2 texCoordAt(Vec2 fraction) const;

private:
    RefPtr<Texture> texture;
    Size size;
    Rect keptPart;
    TexCoords texCoords;
};

/// The frames of the loaded sheets (docs/formats.md), by name. A frame that is in use outlives its sheet.
class SpriteFrameCache {
public:
    /// Adds a sheet's frames and loads its texture, unless it is loaded. False, and reported, if it is missing or
    /// damaged.
    bool addSheet(const std::string& plist);
    /// Takes its frames out. The texture stays in `textures()` until it is removed there.
    void removeSheet(const std::string& plist);
    bool hasSheet(const std::string& plist) const { return sheets.contains(plist); }
    void add(const std::string& name, SpriteFrame* frame);
    void removeAll();

    /// Null if there is none. `find` is for asking whether; `get` reports the frame as a missing asset.
    SpriteFrame* find(const std::string& name) const;
    SpriteFrame* get(const std::string& name) const;

private:
    struct NamedFrame {
        std::string name;
        RefPtr<SpriteFrame> frame;
    };

    /// Two sheets may hold the same name; the later one shows until it is removed.
    std::unordered_map<std::string, std::vector<RefPtr<SpriteFrame>>> frames;
    std::map<std::string, std::vector<NamedFrame>> sheets;
};

SpriteFrameCache& spriteFrames();

/// The loaded frame of that name, or else the whole of that picture file. Null, and reported, if there is neither.
SpriteFrame* loadPicture(const std::string& frameOrFile);

}  // namespace engine
