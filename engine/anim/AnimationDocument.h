#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Stands for "no bone", "no picture" or "not found" wherever a document holds an index.
inline constexpr int kNoIndex = -1;

/// Where a bone or a picture sits in its parent. Unlike a node's, its rotation is counter-clockwise, as in the files.
struct Placement {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

/// Red, green, blue and alpha, each from 0 to 1.
using Tint = std::array<float, 4>;

/// A joint of the tree of parts. A parent always comes before its children.
struct Bone {
    std::string name;
    int parent = kNoIndex;
    Placement setup;
};

/// A place on a bone that shows at most one picture. Slots are drawn in order.
struct Slot {
    std::string name;
    int bone = 0;
    Tint tint{1, 1, 1, 1};
    int picture = kNoIndex;  ///< Index into `AnimationDocument::pictureNames`.
    bool additive = false;
};

/// What a skin shows when a slot asks for a picture: a region of the atlas, centred on a placement.
struct Attachment {
    int slot = 0;
    int picture = 0;
    std::string region;
    Placement placement;
    float width = 0;
    float height = 0;
};

/// A set of pictures. What a skin lacks comes from the skin named "default".
struct Skin {
    std::string name;
    std::vector<Attachment> attachments;
};

/// How a value travels from one key to the next.
struct Curve {
    enum class Kind : std::uint8_t { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    std::array<float, 4> handles{};  ///< x1, y1, x2, y2 of a Bezier curve from (0, 0) to (1, 1).

    /// How far the value has come when `progress` of the time has passed.
    float apply(float progress) const;
};

struct Key {
    float time = 0;
    std::array<float, 4> value{};
    Curve curve;
};

/// The keys of one property of one bone or slot, in order of time.
struct Track {
    /// Translate and Rotate add to the setup pose, Scale multiplies it; Color and Picture replace the slot's.
    enum class Property : std::uint8_t { Translate, Rotate, Scale, Color, Picture };

    Property property = Property::Translate;
    int target = 0;
    std::vector<Key> keys;

    bool targetsBone() const { return property <= Property::Scale; }
    /// How many of a key's values the property uses.
    int valueCount() const;
};

struct Clip {
    std::string name;
    float duration = 0;
    bool loops = false;  ///< What an armature does when the caller leaves it open.
    std::vector<Track> tracks;
};

/// The contents of a skeleton or armature file: parts, skins and clips, with no texture in sight.
struct AnimationDocument {
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<std::string> pictureNames;
    std::vector<Skin> skins;
    std::vector<Clip> clips;

    // Only armature files, which stand alone, say these.
    std::string name;
    std::string atlas;  ///< The text of the atlas.
    float width = 0;    ///< The content size, in the document's units.
    float height = 0;
    float pointsPerUnit = 1;

    const Clip* findClip(std::string_view clipName) const;
    int findSkin(std::string_view skinName) const;
    /// The index of a picture name, which is added if it is new.
    int internPicture(std::string_view pictureName);
    /// Whether every index points at something, every number is finite and all keys are in order.
    bool isSound() const;
};

/// The index of the item with this name, or kNoIndex.
template <typename Named>
int indexOfName(const std::vector<Named>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return kNoIndex;
}

}  // namespace engine
