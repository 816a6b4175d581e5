/*
 * Turns a rig into byte strings that stand for its motion and for its pictures, and decides when a
 * cue is in force. The key writer takes nested structs apart down to numbers and texts and appends
 * these in a fixed order. The motion key sees only the names of looks and the picture key only
 * their drawings and the skin, so skins that differ in nothing but pictures share a motion key.
 */
#include "tools/bake/anim/Rig.h"

#include <type_traits>

namespace bake {
namespace {

/// Spells numbers and texts into a key; numbers go in as their bytes, which is much faster than as digits.
class KeyWriter {
public:
    // The comma fold adds the fields from left to right, so the order of the arguments is part of
    // the key.
    template <typename... Fields>
    void operator()(const Fields&... fields) {
        (add(fields), ...);
    }

    std::string key;

private:
    template <typename Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
    void add(Number number) { key.append(reinterpret_cast<const char*>(&number), sizeof number); }
    template <typename Item>
    void add(const std::vector<Item>& items) {
        // The count goes first to keep lists apart: without it {1, 2}, {3} and {1}, {2, 3} would
        // give the same bytes.
        add(items.size());
        for (const Item& item : items) add(item);
    }
    void add(const std::string& text) {
        add(text.size());
        key += text;
    }
    void add(Point point) { (*this)(point.x, point.y); }
    void add(const Motion::Value& value) { (*this)(value[0], value[1], value[2], value[3]); }
    void add(const Timing::Window& window) { (*this)(window.at, window.period, window.times); }
    void add(const Timing& timing) { (*this)(timing.duration(), timing.windows()); }
    void add(const Motion::Key& it) { (*this)(it.time, it.value, it.arrival); }
    void add(const Motion& it) { (*this)(it.piece, it.channel, it.timing, it.keys); }
    void add(const Cue& it) { (*this)(it.piece, it.look, it.timing, it.lasting); }
    void add(const RigClip& it) { (*this)(it.name, it.duration, it.loops, it.motions, it.cues); }
    void add(const Look& look) { add(look.name); }
    void add(const Piece& it) {
        (*this)(it.name, it.parent, it.clip, it.size, it.centre, it.joint, it.turn, it.scale, it.color, it.z);
        (*this)(it.additive, it.hidden, it.looks);
    }
};

}  // namespace

std::string Look::key() const {
    KeyWriter writer;
    // has_value() tells a missing wedge from one of 0,0, since value_or makes the two look alike.
    writer(drawing.key(), wedge.has_value(), wedge.value_or(Point()));
    return writer.key;
}

bool Cue::holdsAt(double clipTime) const {
    const double time = timing.localTime(clipTime, !lasting);
    // The end is exclusive: with a duration of 0.2 a cue holds at 0.19 but no longer at 0.2.
    return time >= 0 && (lasting || time < timing.duration());
}

std::string Rig::motionKey() const {
    KeyWriter writer;
    writer(pieces, clips);
    return writer.key;
}

std::string Rig::pictureKey() const {
    KeyWriter writer;
    writer(skin);
    for (const Piece& piece : pieces) {
        for (const Look& look : piece.looks) writer(look.key());
    }
    return writer.key;
}

}  // namespace bake
