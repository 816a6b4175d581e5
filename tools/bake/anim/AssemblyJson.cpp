/*
 * Writes an animation document as JSON, with bones and slots as arrays and skins and clips as
 * objects keyed by name. Indices in the document become names on the way, so the names of bones,
 * slots, skins and clips have to be distinct. Numbers are rounded and left out when they equal the
 * value a reader assumes, which keeps the text short. Attachments and tracks lie in flat lists and
 * are grouped by slot or target first, because each of those gets a single member.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/core/Text.h"
#include "tools/bake/anim/Assembly.h"
#include "tools/bake/source/Scope.h"

namespace bake {
namespace {

using engine::AnimationDocument;
using Property = engine::Track::Property;

// Serves for one document and one call of write, as the buffer is not cleared. The document is
// held by reference and must outlive the writer.
class DocumentWriter {
public:
    explicit DocumentWriter(const AnimationDocument& document) : document(document) {}

    std::string write() {
        json.StartObject();
        if (!document.name.empty()) object("skeleton", [&] { writeHeader(); });
        objects("bones", document.bones, [&](const engine::Bone& bone) { writeBone(bone); });
        objects("slots", document.slots, [&](const engine::Slot& slot) { writeSlot(slot); });
        object("skins", [&] {
            for (const engine::Skin& skin : document.skins) object(skin.name, [&] { writeSkin(skin); });
        });
        object("animations", [&] {
            for (const engine::Clip& clip : document.clips) object(clip.name, [&] { writeClip(clip); });
        });
        json.EndObject();
        return buffer.GetString();
    }

private:
    void object(const std::string& name, auto fill) {
        json.Key(name.c_str());
        json.StartObject();
        fill();
        json.EndObject();
    }

    // Writes an array because the order matters: slots are listed from back to front, and keys
    // follow one another.
    void objects(const char* name, const auto& items, auto fill) {
        json.Key(name);
        json.StartArray();
        for (const auto& item : items) {
            json.StartObject();
            fill(item);
            json.EndObject();
        }
        json.EndArray();
    }

    void text(const char* name, const std::string& value) {
        json.Key(name);
        json.String(value.c_str());
    }

    /// Rounds to a multiple of `step`, and leaves out what the reader assumes anyway.
    void number(const char* name, double value, double step, double assumed = 0) {
        // With a step of 0.01, 0.337 becomes 0.34 and 0.004 becomes 0, which is then left out. A
        // scale of 1.0004 with a step of 0.001 becomes 1 and is left out too.
        const double rounded = std::round(value / step) * step;
        // Multiplying by the step can leave a tiny error, so an exact comparison would miss some
        // values.
        if (std::abs(rounded - assumed) < step / 2) return;
        const std::string digits = formatNumber(rounded);
        json.Key(name);
        // The digits go in as formatted, where Double would spell out such errors, as in
        // 0.30000000000000004 for 3 * 0.1.
        json.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
    }

    void tint(const engine::Tint& color) {
        // Clamping keeps each channel to two digits: 0.5 gives 127.5, rounded to 128 and written
        // as 80.
        const auto byte = [&](int i) { return static_cast<int>(std::lround(std::clamp(color[i], 0.f, 1.f) * 255)); };
        text("color", engine::format("%02x%02x%02x%02x", byte(0), byte(1), byte(2), byte(3)));
    }

    void writeHeader() {
        text("name", document.name);
        number("width", document.width, 0.01);
        number("height", document.height, 0.01);
        json.Key("pointsPerUnit");
        // Written in full, since this factor is small: rounding 480 / 1620 to hundredths would
        // turn 0.296 into 0.3.
        json.Double(document.pointsPerUnit);
        text("atlas", document.atlas);
    }

    void writePlacement(const engine::Placement& at) {
        number("x", at.x, 0.01);
        number("y", at.y, 0.01);
        number("rotation", at.rotation, 0.01);
        number("scaleX", at.scaleX, 0.001, 1);
        number("scaleY", at.scaleY, 0.001, 1);
    }

    void writeBone(const engine::Bone& bone) {
        text("name", bone.name);
        // A root has no parent member at all.
        if (bone.parent != engine::kNoIndex) text("parent", document.bones[bone.parent].name);
        writePlacement(bone.setup);
    }

    void writeSlot(const engine::Slot& slot) {
        text("name", slot.name);
        text("bone", document.bones[slot.bone].name);
        if (slot.tint != engine::Tint{1, 1, 1, 1}) tint(slot.tint);
        // A slot that starts hidden has no attachment member.
        if (slot.picture != engine::kNoIndex) text("attachment", document.pictureNames[slot.picture]);
        if (slot.additive) text("blend", "additive");
    }

    void writeSkin(const engine::Skin& skin) {
        // The map also sorts by slot index, so the same document gives the same text. The pointers
        // lead into the skin, which doesn't change while it is written.
        std::map<int, std::vector<const engine::Attachment*>> bySlot;
        for (const engine::Attachment& attachment : skin.attachments) bySlot[attachment.slot].push_back(&attachment);
        for (const auto& entry : bySlot) {
            object(document.slots[entry.first].name, [&] {
                for (const engine::Attachment* attachment : entry.second) writeAttachment(*attachment);
            });
        }
    }

    void writeAttachment(const engine::Attachment& attachment) {
        object(document.pictureNames[attachment.picture], [&] {
            // The member is named after the picture, which skins share, while the path names the
            // region of the atlas that this skin shows for it.
            text("path", attachment.region);
            writePlacement(attachment.placement);
            number("width", attachment.width, 0.01);
            number("height", attachment.height, 0.01);
        });
    }

    void writeClip(const engine::Clip& clip) {
        number("duration", clip.duration, 0.0001);
        json.Key("loop");
        json.Bool(clip.loops);
        // The tracks of a clip are gone through twice, once for bones and once for slots, as their
        // target numbers index different lists.
        object("bones", [&] { writeTracks(clip, true, document.bones); });
        object("slots", [&] { writeTracks(clip, false, document.slots); });
    }

    void writeTracks(const engine::Clip& clip, bool ofBones, const auto& targets) {
        // Picked by the value of the property, so the order must be that of the enum.
        constexpr const char* kNames[] = {"translate", "rotate", "scale", "color", "attachment"};
        std::map<int, std::vector<const engine::Track*>> byTarget;
        for (const engine::Track& track : clip.tracks) {
            if (track.targetsBone() == ofBones) byTarget[track.target].push_back(&track);
        }
        for (const auto& entry : byTarget) {
            object(targets[entry.first].name, [&] {
                for (const engine::Track* track : entry.second) {
                    // A target should have no more than one track of a property, or its name would
                    // appear twice in the object.
                    objects(kNames[static_cast<int>(track->property)], track->keys,
                            [&](const engine::Key& key) { writeKey(track->property, key); });
                }
            });
        }
    }

    void writeKey(Property property, const engine::Key& key) {
        // A key at time 0 has no time member.
        number("time", key.time, 0.0001);
        switch (property) {
            // Movement is rounded to tenths, more coarsely than the setup pose, which keeps
            // hundredths.
            case Property::Translate: number("x", key.value[0], 0.1); return number("y", key.value[1], 0.1);
            case Property::Rotate: return number("angle", key.value[0], 0.1);
            case Property::Scale: number("x", key.value[0], 0.001, 1); return number("y", key.value[1], 0.001, 1);
            case Property::Color: return tint(key.value);
            case Property::Picture:
                // The key holds an index into the picture names as a float. A negative one shows
                // no picture and is written as an explicit null.
                if (key.value[0] >= 0) return text("name", document.pictureNames[static_cast<int>(key.value[0])]);
                json.Key("name");
                json.Null();
        }
    }

    const AnimationDocument& document;
    rapidjson::StringBuffer buffer;
    // Must stay below the buffer, which it takes when it is initialised.
    rapidjson::Writer<rapidjson::StringBuffer> json{buffer};
};

}  // namespace

std::string toJson(const AnimationDocument& document) { return DocumentWriter(document).write(); }

}  // namespace bake
