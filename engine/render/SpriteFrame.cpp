/*
 * Cuts textures into named pictures and looks them up. `addSheet` reads a sheet's description,
 * loads the texture beside it and parses each frame before it registers them. `frames` answers
 * lookups by name, while `sheets` remembers which frames each sheet brought, so that `removeSheet`
 * can take out exactly those; the two have to change together.
 */
#include "engine/render/SpriteFrame.h"

#include <array>
#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Null unless the text is four or eight numbers that describe a part of the texture.
RefPtr<SpriteFrame> parseFrame(std::string_view text, Texture* texture) {
    std::array<int, 8> numbers{};
    size_t count = 0;
    // `from_chars` does not skip leading space, so the text is trimmed before each number.
    for (text = trimmed(text); !text.empty() && count < numbers.size(); ++count) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), numbers[count]);
        if (error != std::errc{} || numbers[count] < 0 || numbers[count] > Pixels::kMaxSide) return nullptr;
        text = trimmed(text.substr(end - text.data()));
    }
    auto [x, y, width, height, left, top, fullWidth, fullHeight] = numbers;
    // Four numbers describe an untrimmed picture: `left` and `top` are still 0, and the full size
    // is the region's own.
    if (count == 4) std::tie(fullWidth, fullHeight) = std::pair(width, height);
    const bool inTexture = x + width <= texture->getPixelWidth() && y + height <= texture->getPixelHeight();
    const bool inPicture = left + width <= fullWidth && top + height <= fullHeight;
    // This also refuses wrong counts. Numbers not given stay 0, so up to three leave no height,
    // five to seven leave a full side of 0 that cannot hold the region, and a ninth leaves text
    // over.
    if (!text.empty() || width == 0 || height == 0 || !inTexture || !inPicture) return nullptr;
    return makeOwned<SpriteFrame>(texture, Rect(x, y, width, height), Vec2(left, top), Size(fullWidth, fullHeight));
}

}  // namespace

SpriteFrame::SpriteFrame(Texture* whole)
    : SpriteFrame(whole, Rect(0, 0, whole->getPixelWidth(), whole->getPixelHeight())) {}

SpriteFrame::SpriteFrame(Texture* sheet, const Rect& region) : SpriteFrame(sheet, region, {}, region.size) {}

SpriteFrame::SpriteFrame(Texture* sheet, const Rect& region, Vec2 corner, Size fullSize)
    : texture(sheet), size(fullSize / sheet->getPixelsPerPoint()) {
    const Size sheetSize(sheet->getPixelWidth(), sheet->getPixelHeight());
    texCoords = {region.minX() / sheetSize.width, region.minY() / sheetSize.height, region.maxX() / sheetSize.width,
                 region.maxY() / sheetSize.height};
    // An empty size would mean dividing by zero below.
    if (fullSize.isEmpty()) return;
    // Turns a corner measured from the top into fractions from the bottom. A 40 by 20 region at
    // (10, 5) in a 100 by 50 picture gives x 0.1, y 1 - 25 / 50 = 0.5, and 0.4 for both width and
    // height.
    keptPart = {corner.x / fullSize.width, 1 - (corner.y + region.size.height) / fullSize.height,
                region.size.width / fullSize.width, region.size.height / fullSize.height};
}

Vec2 SpriteFrame::texCoordAt(Vec2 fraction) const {
    // A fraction in the trimmed border gives a coordinate outside the region, since `lerp`
    // extrapolates.
    return {std::lerp(texCoords.left, texCoords.right, (fraction.x - keptPart.minX()) / keptPart.size.width),
            std::lerp(texCoords.bottom, texCoords.top, (fraction.y - keptPart.minY()) / keptPart.size.height)};
}

SpriteFrameCache& spriteFrames() { return singleton<SpriteFrameCache>(); }

bool SpriteFrameCache::addSheet(const std::string& plist) {
    if (hasSheet(plist)) return true;
    const auto damaged = [&] { return reportMissingAsset("sheet", plist), false; };
    const std::string path = files::fullPath(plist);
    const Value sheet = plist::parse(files::read(path).value_or(""));
    const std::string textureFile = sheet["texture"].asString();
    if (textureFile.empty()) return damaged();
    Texture* texture = textures().load(files::folderOf(path) + textureFile);
    // `load` has already reported the missing picture.
    if (!texture) return false;

    std::vector<NamedFrame> parsed;
    for (const auto& [name, description] : sheet["frames"].asMap()) {
        parsed.push_back({name, parseFrame(description.asString(), texture)});
        // Nothing has been added yet, so one bad frame keeps the whole sheet out, though its
        // texture stays cached.
        if (!parsed.back().frame) return damaged();
    }
    for (const auto& [name, frame] : parsed) add(name, frame);
    // Filed under the name as given, not the full path, so `removeSheet` needs the same spelling.
    sheets[plist] = std::move(parsed);
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& plist) {
    const auto sheet = sheets.extract(plist);
    if (!sheet) return;
    for (const auto& [name, frame] : sheet.mapped()) {
        auto& namesakes = frames[name];
        // Matches by pointer, so a frame of the same name from another sheet stays and shows
        // again.
        std::erase(namesakes, frame.get());
        // `find` calls `back()` on any list it meets, so an empty one must not remain.
        if (namesakes.empty()) frames.erase(name);
    }
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    if (frame) frames[name].emplace_back(frame);
}

void SpriteFrameCache::removeAll() {
    frames.clear();
    sheets.clear();
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : found->second.back().get();
}

SpriteFrame* SpriteFrameCache::get(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame) reportMissingAsset("frame", name);
    return frame;
}

SpriteFrame* loadPicture(const std::string& frameOrFile) {
    // `find` rather than `get`, because a file name that is no frame is not an error here.
    if (SpriteFrame* frame = spriteFrames().find(frameOrFile)) return frame;
    Texture* texture = textures().load(frameOrFile);
    return texture ? make<SpriteFrame>(texture) : nullptr;
}

}  // namespace engine
