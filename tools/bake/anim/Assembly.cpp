/*
 * Builds an animation document and its pictures from the rigs of all skins. The first rig gives
 * the bones, slots and clips, and each skin gives attachments that fill those slots. One painter
 * serves all skins, so a look they share is painted once and has one region, which is also how a
 * skin is reduced to what differs from the default. Other skins must have the same pieces and
 * looks in the same order as the first, as they are matched by index.
 */
#include "tools/bake/anim/Assembly.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "engine/core/Geometry.h"
#include "tools/bake/anim/ClipSampler.h"
#include "tools/bake/picture/Studio.h"

namespace bake {
namespace {

using engine::Vec2;

/// Clears all but a slice of at most half a turn round the middle. Slices overlap a little, so no seam shows.
void keepWedge(Image& image, Point angles) {
    // Angles run clockwise from straight up, so 0 to 90 keeps the upper right quarter.
    const auto direction = [](double degrees) { return Vec2(0, 1).rotated(-engine::toRadians(degrees)); };
    const Vec2 from = direction(angles.x), to = direction(angles.y);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The centre of the pixel, measured from the middle with y upwards. In a 4 by 4 image
            // the first pixel lies at (-1.5, 1.5).
            const Vec2 point(x + 0.5f - image.width / 2.f, image.height / 2.f - y - 0.5f);
            // The directions have length 1, so the cross products are distances in pixels to the
            // two edges, positive inside. Adding 1 keeps pixels on an edge whole and fades them
            // out over the next pixel: -0.5 gives half, -1 nothing. That fade is the overlap
            // between slices.
            const float cover = std::clamp(std::min(point.cross(from), to.cross(point)) + 1, 0.f, 1.f);
            std::uint32_t faded = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                faded |= static_cast<std::uint32_t>((image.at(x, y) >> shift & 0xFF) * cover) << shift;
            }
            image.at(x, y) = faded;
        }
    }
}

/// Paints each distinct look once, cut down to its ink.
class Painter {
public:
    Painter(const Studio& studio, double density, std::vector<Image>& regions)
        : studio(studio), density(density), regions(regions) {}

    /// The look as an attachment of a bone whose joint is the centre of the box.
    engine::Attachment attach(const Look& look) {
        // Keys that are equal lead to the same region, also across skins, and differences relies
        // on this.
        const auto [entry, isNew] = painted.try_emplace(look.key());
        if (isNew) entry->second = paint(look);
        return entry->second;
    }

private:
    engine::Attachment paint(const Look& look) {
        Image image = look.drawing.layers.empty() ? Image(1, 1) : studio.render(look.drawing, density);
        if (look.wedge) keepWedge(image, *look.wedge);
        const PixelRect ink = image.inkBounds();
        // One clear pixel all round keeps the edges smooth when the piece turns.
        const PixelRect kept =
            ink.empty() ? PixelRect{0, 0, 1, 1} : PixelRect{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
        // Units per pixel come from the painted image rather than the density, because an image
        // has whole pixels and its true scale can be slightly off.
        const auto unitX = static_cast<float>(look.drawing.width / image.width);
        const auto unitY = static_cast<float>(look.drawing.height / image.height);
        // The margin may reach outside the image: ink that starts at 0 gives a box that starts at
        // -1.
        regions.push_back(image.cropped(kept));
        // The placement is the way from the centre of the image to the centre of the kept box,
        // with y turned upwards. In an image 100 wide, a box at 10 with width 20 has its centre at
        // 20, and 10 + (20 - 100) / 2 gives -30.
        return {.region = std::to_string(regions.size() - 1),
                .placement = {.x = (kept.x + (kept.width - image.width) / 2.f) * unitX,
                              .y = -(kept.y + (kept.height - image.height) / 2.f) * unitY},
                .width = kept.width * unitX,
                .height = kept.height * unitY};
    }

    const Studio& studio;
    double density;
    // Attachments name regions by index, so this list may only grow at its end.
    std::vector<Image>& regions;
    std::map<std::string, engine::Attachment> painted;
};

engine::Bone boneOf(const Rig& rig, const Piece& piece) {
    // A bone sits at the joint of its piece and is placed from the joint of its parent. With the
    // centre at 30, the joint at -10 and the parent's joint at 5, x is 15.
    const Point above = piece.parent == Piece::kNone ? Point() : rig.pieces[piece.parent].joint;
    return {piece.name,
            piece.parent,
            {static_cast<float>(piece.centre.x + piece.joint.x - above.x),
             static_cast<float>(piece.centre.y + piece.joint.y - above.y), static_cast<float>(-piece.turn),
             static_cast<float>(piece.scale.x), static_cast<float>(piece.scale.y)}};
}

/// Adds a slot for each piece with a picture, back to front, and tells which piece got which.
std::vector<int> addSlots(const Rig& rig, engine::AnimationDocument& document) {
    std::vector<int> order(rig.pieces.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so pieces with the same z keep the order of the rig.
    std::ranges::stable_sort(order, {}, [&](int index) { return rig.pieces[index].z; });
    std::vector<int> slotOfPiece(rig.pieces.size(), engine::kNoIndex);
    for (const int index : order) {
        const Piece& piece = rig.pieces[index];
        // Such a piece still has a bone that can carry others, but its entry stays kNoIndex.
        if (piece.looks.empty()) continue;
        slotOfPiece[index] = static_cast<int>(document.slots.size());
        document.slots.push_back({piece.name, index, setupTint(rig, index),
                                  isShownAtSetup(rig, index) ? 0 : engine::kNoIndex, piece.additive});
        // Pieces share the names p0, p1 and so on. As they are added in rising order, the number
        // of a look is also its picture index, which skinOf and the setup picture above depend on.
        for (std::size_t look = 0; look < piece.looks.size(); ++look)
            document.internPicture('p' + std::to_string(look));
    }
    return slotOfPiece;
}

engine::Skin skinOf(const Rig& rig, const std::vector<int>& slotOfPiece, Painter& painter) {
    engine::Skin skin{rig.skin, {}};
    for (std::size_t index = 0; index < rig.pieces.size(); ++index) {
        const Piece& piece = rig.pieces[index];
        for (int look = 0; look < std::ssize(piece.looks); ++look) {
            engine::Attachment& attachment = skin.attachments.emplace_back(painter.attach(piece.looks[look]));
            attachment.slot = slotOfPiece[index];
            attachment.picture = look;
            // The painter places a picture from the centre of the box, but the bone sits at the
            // joint, so the joint is taken off. This changes a copy and not the painter's stored
            // attachment.
            attachment.placement.x -= static_cast<float>(piece.joint.x);
            attachment.placement.y -= static_cast<float>(piece.joint.y);
        }
    }
    return skin;
}

engine::Skin differences(const engine::Skin& skin, const engine::Skin& standard) {
    engine::Skin own{skin.name, {}};
    for (std::size_t i = 0; i < skin.attachments.size(); ++i) {
        if (skin.attachments[i].region != standard.attachments[i].region)
            own.attachments.push_back(skin.attachments[i]);
    }
    return own;
}

}  // namespace

Assembly assemble(const std::vector<Rig>& skins, const Studio& studio, double density) {
    Assembly assembly;
    engine::AnimationDocument& document = assembly.document;
    const Rig& rig = skins.front();
    for (const Piece& piece : rig.pieces) document.bones.push_back(boneOf(rig, piece));
    const std::vector<int> slotOfPiece = addSlots(rig, document);

    Painter painter(studio, density, assembly.regions);
    document.skins.push_back(skinOf(rig, slotOfPiece, painter));
    // A first skin with a name of its own appears again in the loop, then without attachments,
    // since nothing differs from itself.
    document.skins[0].name = "default";
    for (const Rig& skin : skins) {
        if (skin.skin.empty() || skin.skin == "default") continue;
        document.skins.push_back(differences(skinOf(skin, slotOfPiece, painter), document.skins[0]));
    }
    for (int clip = 0; clip < std::ssize(rig.clips); ++clip)
        document.clips.push_back(sampleClip(rig, clip, slotOfPiece));
    return assembly;
}

}  // namespace bake
