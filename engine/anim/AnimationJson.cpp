/*
 * Turns JSON text into an `AnimationDocument`. `JsonReader` goes through header, bones, slots,
 * skins and animations in that order, because the later sections turn names into indices of the
 * earlier ones. Missing or mistyped members fall back to defaults through the small helpers at the
 * top. Names that lead nowhere leave a bad index, and `parseAnimationJson` then drops the whole
 * document when `isSound` refuses it.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include <rapidjson/document.h>

#include "engine/anim/AnimationFormats.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

const Json* find(const Json& object, const char* name) {
    // `FindMember` may be called on objects alone, so any other kind of value counts as having no
    // members. This lets callers chain lookups without checks.
    if (!object.IsObject()) return nullptr;
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

// The view points into the parsed JSON, so a name must be copied into a string before the JSON
// goes away.
std::string_view textOf(const Json* value, std::string_view fallback = {}) {
    return value && value->IsString() ? std::string_view(value->GetString(), value->GetStringLength()) : fallback;
}

std::string_view text(const Json& object, const char* name) { return textOf(find(object, name)); }

// A number written as a string also gives the fallback.
float number(const Json& object, const char* name, float fallback = 0) {
    const Json* value = find(object, name);
    return value && value->IsNumber() ? value->GetFloat() : fallback;
}

// A missing value or one that is no array gives an empty span, so loops over it simply do nothing.
std::span<const Json> elements(const Json* array) {
    return array && array->IsArray() ? std::span<const Json>(array->Begin(), array->Size()) : std::span<const Json>();
}

template <typename Visit>
void forEachMember(const Json* object, Visit visit) {
    if (!object || !object->IsObject()) return;
    for (auto member = object->MemberBegin(); member != object->MemberEnd(); ++member) {
        visit(textOf(&member->name), member->value);
    }
}

Placement readPlacement(const Json& json) {
    return {number(json, "x"), number(json, "y"), number(json, "rotation"), number(json, "scaleX", 1),
            number(json, "scaleY", 1)};
}

Tint readTint(const Json& json) {
    const std::string_view hex = text(json, "color");
    // Eight hex digits hold red, green, blue and alpha, from the highest byte down. "ff000080"
    // gives 1, 0, 0 and 128 / 255, about 0.5. A missing color or one of another length stays
    // opaque white.
    std::uint32_t rgba = 0xffffffff;
    if (hex.size() == 8) std::from_chars(hex.data(), hex.data() + hex.size(), rgba, 16);
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Curve readCurve(const Json& key) {
    const Json* json = find(key, "curve");
    // The word "stepped" and a list of four numbers are the two special forms; whatever else
    // stands here gives a linear curve.
    if (textOf(json) == "stepped") return {Curve::Kind::Stepped, {}};
    const auto handles = elements(json);
    if (handles.size() != 4 || !std::ranges::all_of(handles, &Json::IsNumber)) return {};
    return {Curve::Kind::Bezier,
            {handles[0].GetFloat(), handles[1].GetFloat(), handles[2].GetFloat(), handles[3].GetFloat()}};
}

/// In the files a rotation takes the short way to its next key; the player just interpolates.
void unwrapAngles(std::vector<Key>& keys) {
    // `std::remainder` brings each difference into -180 to 180. Keys at 170 and -170 differ by
    // -340, which becomes 20, so the second key turns into 190. The pass must run forwards, since
    // each key is measured from the already unwrapped one before it.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        keys[i].value[0] = keys[i - 1].value[0] + std::remainder(keys[i].value[0] - keys[i - 1].value[0], 360.f);
    }
}

// Bones and slots have separate sets of properties, so "color" under a bone gives nothing, as an
// unknown name does.
std::optional<Track::Property> propertyNamed(std::string_view name, bool ofBone) {
    using enum Track::Property;
    if (ofBone && name == "translate") return Translate;
    if (ofBone && name == "rotate") return Rotate;
    if (ofBone && name == "scale") return Scale;
    if (!ofBone && name == "color") return Color;
    if (!ofBone && name == "attachment") return Picture;
    return std::nullopt;
}

/// Fills a document without judging it: a name that leads nowhere leaves an index that is not sound.
class JsonReader {
public:
    AnimationDocument read(const Json& root) {
        if (const Json* header = find(root, "skeleton")) readHeader(*header);
        for (const Json& bone : elements(find(root, "bones"))) readBone(bone);
        for (const Json& slot : elements(find(root, "slots"))) readSlot(slot);
        forEachMember(find(root, "skins"), [this](auto name, const Json& skin) { readSkin(name, skin); });
        forEachMember(find(root, "animations"), [this](auto name, const Json& clip) { readClip(name, clip); });
        // Moves the member out, so a reader serves for one document.
        return std::move(document);
    }

private:
    void readHeader(const Json& json) {
        document.name = text(json, "name");
        document.atlas = text(json, "atlas");
        document.width = number(json, "width");
        document.height = number(json, "height");
        document.pointsPerUnit = number(json, "pointsPerUnit", 1);
    }

    void readBone(const Json& json) {
        const std::string_view parentName = text(json, "parent");
        // The search sees just the bones read so far, so a parent listed after its child counts as
        // not found.
        int parent = parentName.empty() ? kNoIndex : indexOfName(document.bones, parentName);
        const bool isOrphan = !parentName.empty() && parent == kNoIndex;
        // With kNoIndex an orphan would pass as a root. Its own index, such as parent 3 for bone
        // 3, makes `isSound` refuse the document instead.
        if (isOrphan) parent = static_cast<int>(document.bones.size());
        document.bones.push_back({std::string(text(json, "name")), parent, readPlacement(json)});
    }

    void readSlot(const Json& json) {
        // An unknown bone name leaves kNoIndex, which `isSound` does not accept for a slot. A slot
        // without an attachment gets kNoIndex as its picture, which is allowed.
        document.slots.push_back({std::string(text(json, "name")), indexOfName(document.bones, text(json, "bone")),
                                  readTint(json), picture(text(json, "attachment")),
                                  text(json, "blend") == "additive"});
    }

    void readSkin(std::string_view name, const Json& json) {
        Skin skin{std::string(name), {}};
        forEachMember(&json, [&](std::string_view slotName, const Json& attachments) {
            const int slot = indexOfName(document.slots, slotName);
            // Skins nest by slot name and then by picture name. The region has the name of the
            // picture unless "path" gives another.
            forEachMember(&attachments, [&](std::string_view pictureName, const Json& attachment) {
                skin.attachments.push_back(
                    {slot, picture(pictureName), std::string(textOf(find(attachment, "path"), pictureName)),
                     readPlacement(attachment), number(attachment, "width"), number(attachment, "height")});
            });
        });
        document.skins.push_back(std::move(skin));
    }

    void readClip(std::string_view name, const Json& json) {
        const Json* loop = find(json, "loop");
        // Anything but a literal true leaves the clip not looping.
        Clip clip{std::string(name), number(json, "duration"), loop && loop->IsTrue(), {}};
        forEachMember(find(json, "bones"), [&](std::string_view bone, const Json& tracks) {
            readTracks(tracks, true, indexOfName(document.bones, bone), clip);
        });
        forEachMember(find(json, "slots"), [&](std::string_view slot, const Json& tracks) {
            readTracks(tracks, false, indexOfName(document.slots, slot), clip);
        });
        document.clips.push_back(std::move(clip));
    }

    void readTracks(const Json& json, bool ofBone, int target, Clip& clip) {
        forEachMember(&json, [&](std::string_view propertyName, const Json& keys) {
            const auto property = propertyNamed(propertyName, ofBone);
            // Unknown properties are skipped without failing the file. Empty lists are skipped
            // because `isSound` refuses a track without keys, and the same test makes sure that
            // `keys` is an array before `Size` is called.
            if (!property || elements(&keys).empty()) return;
            Track track{*property, target, {}};
            track.keys.reserve(keys.Size());
            for (const Json& key : elements(&keys)) {
                track.keys.push_back({number(key, "time"), readValue(*property, key), readCurve(key)});
            }
            // Has to wait until all keys are read, as each angle depends on the one before.
            if (property == Track::Property::Rotate) unwrapAngles(track.keys);
            // Stretches the clip to its last key: with no duration given and a last key at 1.5, it
            // lasts 1.5. A longer duration in the file stands. Keys out of order are left for
            // `isSound` to find.
            clip.duration = std::max(clip.duration, track.keys.back().time);
            clip.tracks.push_back(std::move(track));
        });
    }

    std::array<float, 4> readValue(Track::Property property, const Json& key) {
        switch (property) {
            case Track::Property::Translate: return {number(key, "x"), number(key, "y")};
            case Track::Property::Rotate: return {number(key, "angle")};
            // A missing scale factor means 1, where a missing offset or angle means 0. Values that
            // a property does not use stay 0.
            case Track::Property::Scale: return {number(key, "x", 1), number(key, "y", 1)};
            case Track::Property::Color: return readTint(key);
            // The index travels as a float among the key's values. A key without a name gives -1,
            // which empties the slot, and a name not met before is added to the document.
            case Track::Property::Picture: return {static_cast<float>(picture(text(key, "name")))};
        }
        return {};
    }

    // The empty name is never interned; it stands for no picture.
    int picture(std::string_view name) { return name.empty() ? kNoIndex : document.internPicture(name); }

    AnimationDocument document;
};

}  // namespace

std::optional<AnimationDocument> parseAnimationJson(std::string text) {
    rapidjson::Document json;
    // Parsing in place rewrites `text` and leaves the JSON strings pointing into it, so this
    // function owns its copy and keeps it until the reader is done. The iterative parser spares
    // the call stack when the input is deeply nested.
    if (json.ParseInsitu<rapidjson::kParseIterativeFlag>(text.data()).HasParseError()) return std::nullopt;
    AnimationDocument document = JsonReader().read(json);
    // A root that is no object also ends here, since it yields no bones.
    if (!document.isSound()) return std::nullopt;
    return document;
}

}  // namespace engine
