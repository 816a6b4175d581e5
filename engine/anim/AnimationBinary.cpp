/*
 * Turns an animation document into the bytes of a ".skel" file and back. A `Writer` or `Reader`
 * serves as the `io` that the `transfer` functions call with their fields; it handles numbers,
 * texts and lists itself and sends other types back to `transfer`. One edit there changes both
 * directions, and with them the format, so files written before would no longer match.
 */
#include <bit>
#include <cstring>
#include <type_traits>

#include "engine/anim/AnimationFormats.h"

// A ".skel" file is a signature and then the document's fields in the order of the `transfer` functions below, which
// serve both directions. Numbers are little-endian; texts and lists start with a 32-bit count.

namespace engine {
namespace {

// Numbers are copied just as they lie in memory, which gives the file's byte order only on such a
// machine.
static_assert(std::endian::native == std::endian::little);

constexpr std::string_view kSignature = "RZSKEL01";

// An enum is stored as its raw value in its own width, so its underlying type is part of the
// format.
template <typename T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

void transfer(auto& io, Placement& at) { io(at.x, at.y, at.rotation, at.scaleX, at.scaleY); }
void transfer(auto& io, std::array<float, 4>& numbers) { io(numbers[0], numbers[1], numbers[2], numbers[3]); }
void transfer(auto& io, Bone& bone) { io(bone.name, bone.parent, bone.setup); }
void transfer(auto& io, Slot& slot) { io(slot.name, slot.bone, slot.tint, slot.picture, slot.additive); }
void transfer(auto& io, Attachment& it) { io(it.slot, it.picture, it.region, it.placement, it.width, it.height); }
void transfer(auto& io, Skin& skin) { io(skin.name, skin.attachments); }
void transfer(auto& io, Key& key) {
    // The kind has to come before the handles, because the reader decides by the kind just read
    // whether any follow.
    io(key.time, key.value, key.curve.kind);
    if (key.curve.kind == Curve::Kind::Bezier) io(key.curve.handles);
}
void transfer(auto& io, Track& track) { io(track.property, track.target, track.keys); }
void transfer(auto& io, Clip& clip) { io(clip.name, clip.duration, clip.loops, clip.tracks); }
void transfer(auto& io, AnimationDocument& it) {
    io(it.bones, it.slots, it.pictureNames, it.skins, it.clips);
    io(it.name, it.atlas, it.width, it.height, it.pointsPerUnit);
}

class Writer {
public:
    // The comma fold goes strictly from left to right, so the order of the arguments is the order
    // in the file.
    void operator()(auto&... fields) { (write(fields), ...); }

    std::string bytes{kSignature};

private:
    template <typename T>
    void write(T& field) {
        if constexpr (Scalar<T>) {
            bytes.append(reinterpret_cast<const char*>(&field), sizeof field);
        } else if constexpr (requires { field.resize(0); }) {
            // Texts and lists both have `resize` and come here; the fixed array of four has not,
            // and is stored without a count. A text of three characters takes 4 + 3 = 7 bytes.
            auto count = static_cast<std::uint32_t>(field.size());
            write(count);
            for (auto& item : field) write(item);
        } else {
            transfer(*this, field);
        }
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    void operator()(auto&... fields) { (read(fields), ...); }
    bool readEverything() const { return !ranOut && rest.empty(); }

private:
    template <typename T>
    void read(T& field) {
        if constexpr (std::is_same_v<T, bool>) {
            // Goes by way of a byte because copying anything but 0 or 1 straight into a bool is
            // undefined.
            std::uint8_t byte = 0;
            read(byte);
            field = byte != 0;
        } else if constexpr (Scalar<T>) {
            // Once set, the flag stays set: the fields that follow keep their values, and list
            // loops end.
            ranOut = ranOut || rest.size() < sizeof field;
            if (ranOut) return;
            std::memcpy(&field, rest.data(), sizeof field);
            rest.remove_prefix(sizeof field);
        } else if constexpr (requires { field.resize(0); }) {
            std::uint32_t count = 0;
            read(count);
            // Growing item by item keeps a garbled count from asking for memory that the file cannot fill.
            for (; count > 0 && !ranOut; --count) {
                field.push_back({});
                read(field.back());
            }
        } else {
            transfer(*this, field);
        }
    }

    std::string_view rest;
    bool ranOut = false;
};

}  // namespace

std::optional<AnimationDocument> parseAnimationBinary(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return std::nullopt;
    Reader reader(bytes.substr(kSignature.size()));
    AnimationDocument document;
    reader(document);
    // Bytes left over are refused just like missing ones.
    if (!reader.readEverything() || !document.isSound()) return std::nullopt;
    return document;
}

std::string encodeAnimationBinary(const AnimationDocument& document) {
    // The shared `transfer` functions take fields they may change, as reading needs, so writing
    // works on a copy.
    AnimationDocument fields = document;
    Writer writer;
    writer(fields);
    return std::move(writer.bytes);
}

}  // namespace engine
