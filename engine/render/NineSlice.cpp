/*
 * Stretches a picture over the node while its borders keep their size. Each axis is cut into three
 * bands, which pair a span of the picture with the span of the node that shows it, and draw
 * crosses them into at most nine quads. Since the frame may hold a trimmed picture, the bands are
 * first cut down to the part that was kept.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// One of the three stretches along an axis: a span of the picture and the span of the node that shows it, in
/// fractions.
struct Band {
    float sourceFrom = 0, sourceTo = 0;
    float targetFrom = 0, targetTo = 0;

    // An empty target is skipped, but a source of no length is not: it spreads one line of the
    // picture over the middle.
    bool isEmpty() const { return targetTo <= targetFrom || sourceTo < sourceFrom; }

    /// Only what is left of it in a trimmed picture.
    Band cutTo(float low, float high) const {
        if (sourceTo < low || sourceFrom > high) return {};
        // Keeps shownAt from dividing by zero.
        if (sourceTo == sourceFrom) return *this;
        const auto shownAt = [this](float source) {
            return std::lerp(targetFrom, targetTo, (source - sourceFrom) / (sourceTo - sourceFrom));
        };
        // Both spans are cut in step: if 0.2 to 0.8 is shown at 0.1 to 0.9, a cut at 0.35 lies a
        // quarter of the way in, at 0.3.
        const float from = std::max(sourceFrom, low);
        const float to = std::min(sourceTo, high);
        return {from, to, shownAt(from), shownAt(to)};
    }
};

std::array<Band, 3> slice(float pictureLength, float length, float middleFrom, float middleTo) {
    constexpr float kSlack = 0.01f;
    const bool middleIsOutside = middleFrom >= pictureLength - kSlack || middleTo <= kSlack;
    // One band shows the whole picture; the other two stay zero and count as empty.
    if (middleIsOutside || std::abs(length - pictureLength) < kSlack) return {Band{0, 1, 0, 1}};
    const float firstCap = std::max(middleFrom, 0.f);
    const float lastCap = pictureLength - std::clamp(middleTo, firstCap, pictureLength);
    // Picture 100, node 300, middle 30 to 60: the caps are 30 and 40, the source cuts 0.3 and 0.6,
    // the target cuts 0.1 and about 0.867. A node of 50 gets room 70, so the middle vanishes and
    // the caps shrink in proportion.
    const float room = std::max(length, firstCap + lastCap);
    const std::array source{firstCap / pictureLength, std::max(firstCap, pictureLength - lastCap) / pictureLength};
    const std::array target{firstCap / room, 1 - lastCap / room};
    return {Band{0, source[0], 0, target[0]}, Band{source[0], source[1], target[0], target[1]},
            Band{source[1], 1, target[1], 1}};
}

}  // namespace

bool NineSlice::init(const std::string& frameOrFile, const Rect& insets) {
    setCapInsets(insets);
    return setPicture(frameOrFile);
}

bool NineSlice::init(const std::string& frameOrFile, const Rect& insets, Size size) {
    if (!init(frameOrFile, insets)) return false;
    setContentSize(size);
    return true;
}

Rect NineSlice::getCapInsets() const {
    const Size third = getPictureSize() / 3;
    // Without insets the middle third is used: 30 x 20 at (30, 20) for a 90 x 60 picture.
    return middle.value_or(Rect(third.at(1, 1), third));
}

void NineSlice::draw(Renderer& renderer, const Affine& world) {
    const SpriteFrame* picture = getFrame();
    const Paint paint = paintWith(getTexture());
    if (!picture || getContentSize().isEmpty() || paint.color.a == 0) return;
    const Size size = picture->getSize();
    const Rect insets = getCapInsets();
    const Rect& kept = picture->getKeptPart();
    const Color tint = vertexColor(paint.color, paint.blend);
    // Neighbours compute their shared corners alike, so no crack can open between them.
    const auto corner = [&](Vec2 source, Vec2 target) {
        return Vertex{world.apply(placeOf(target)), picture->texCoordAt(source), tint};
    };

    // Insets count y from the top, bands from the bottom: in a height of 100, 20 to 70 becomes 30
    // to 80.
    for (Band y : slice(size.height, getHeight(), size.height - insets.maxY(), size.height - insets.minY())) {
        y = y.cutTo(kept.minY(), kept.maxY());
        for (Band x : slice(size.width, getWidth(), insets.minX(), insets.maxX())) {
            x = x.cutTo(kept.minX(), kept.maxX());
            if (x.isEmpty() || y.isEmpty()) continue;
            renderer.drawQuad(paint, {corner({x.sourceFrom, y.sourceFrom}, {x.targetFrom, y.targetFrom}),
                                      corner({x.sourceTo, y.sourceFrom}, {x.targetTo, y.targetFrom}),
                                      corner({x.sourceTo, y.sourceTo}, {x.targetTo, y.targetTo}),
                                      corner({x.sourceFrom, y.sourceTo}, {x.targetFrom, y.targetTo})});
        }
    }
}

}  // namespace engine
