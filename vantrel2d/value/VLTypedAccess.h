#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "vantrel2d/value/VLNumber.h"
#include "vantrel2d/value/VLString.h"

namespace vantrel2d {

class VLArray;
class VLDictionary;
class VLDictionaryInt;

/// How the containers read a node of a value tree. A number is converted and a text is parsed; null, or a node of any
/// other class, gives the fallback.
namespace node {
int read(engine::Ref* node, int fallback);
unsigned read(engine::Ref* node, unsigned fallback);
int64_t read(engine::Ref* node, int64_t fallback);
uint64_t read(engine::Ref* node, uint64_t fallback);
float read(engine::Ref* node, float fallback);
double read(engine::Ref* node, double fallback);
bool read(engine::Ref* node, bool fallback);

/// These accept only a node of their own class.
std::string read(engine::Ref* node, const std::string& fallback);
VLString* read(engine::Ref* node, VLString* fallback);
VLArray* read(engine::Ref* node, VLArray* fallback);
VLDictionary* read(engine::Ref* node, VLDictionary* fallback);
VLDictionaryInt* read(engine::Ref* node, VLDictionaryInt* fallback);

/// With `convert`, a text gives a new number.
VLNumber* read(engine::Ref* node, VLNumber* fallback, bool convert);
}  // namespace node

/// The typed accessors of the three containers. None of them fails: a missing key, an index out of range or a value of
/// another class gives the fallback. Each has a static twin that also takes a null container:
///
///     moves = record->tryToGetIntValue("a", moves);
///     name = VLDictionary::tryToGetText(recordOrNull, "b");
template <class Container, class Key, class Nested>
class VLTypedAccess {
public:
    /// A container or null. A class of its own, so that the index 0 is never taken for a null pointer.
    struct OrNull {
        template <std::convertible_to<const Container*> Pointer>
        OrNull(const Pointer& pointer) : container(pointer) {}
        engine::Ref* at(Key key) const { return container ? container->at(key) : nullptr; }
        const Container* container;
    };

#define VL_TYPED_ACCESSOR(Type, name)                                                        \
    Type name(Key key, Type fallback = {}) const { return node::read(find(key), fallback); } \
    static Type name(OrNull container, Key key, Type fallback = {}) { return node::read(container.at(key), fallback); }

    VL_TYPED_ACCESSOR(int, tryToGetIntValue)
    VL_TYPED_ACCESSOR(unsigned, tryToGetUIntValue)
    VL_TYPED_ACCESSOR(int64_t, tryToGetInt64Value)
    VL_TYPED_ACCESSOR(uint64_t, tryToGetUInt64Value)
    VL_TYPED_ACCESSOR(float, tryToGetFloatValue)
    VL_TYPED_ACCESSOR(double, tryToGetDoubleValue)
    VL_TYPED_ACCESSOR(bool, tryToGetBoolValue)
    VL_TYPED_ACCESSOR(std::string, tryToGetText)
    VL_TYPED_ACCESSOR(VLString*, tryToGetStringValue)
    VL_TYPED_ACCESSOR(VLArray*, tryToGetArrayValue)
    VL_TYPED_ACCESSOR(Nested*, tryToGetDictionaryValue)
#undef VL_TYPED_ACCESSOR

    VLNumber* tryToGetNumberValue(Key key, bool convert) const { return node::read(find(key), nullptr, convert); }
    VLNumber* tryToGetNumberValue(Key key, VLNumber* fallback, bool convert) const {
        return node::read(find(key), fallback, convert);
    }
    static VLNumber* tryToGetNumberValue(OrNull container, Key key, bool convert) {
        return node::read(container.at(key), nullptr, convert);
    }
    static VLNumber* tryToGetNumberValue(OrNull container, Key key, VLNumber* fallback, bool convert) {
        return node::read(container.at(key), fallback, convert);
    }

    /// An enumeration that is stored as its int.
    template <class Enum>
    Enum tryToGetEnum(Key key, Enum fallback = {}) const {
        return static_cast<Enum>(tryToGetIntValue(key, static_cast<int>(fallback)));
    }

    /// The object when it is a T, else null.
    template <class T>
    T* get(Key key) const {
        return dynamic_cast<T*>(find(key));
    }

private:
    engine::Ref* find(Key key) const { return static_cast<const Container*>(this)->at(key); }
};

/// A plain value as a node of a value tree: a VLNumber for a number or an enumeration, a VLString for a text.
template <class T>
engine::Ref* box(const T& plain) {
    if constexpr (std::is_enum_v<T>) {
        return engine::make<VLNumber>(static_cast<int>(plain));
    } else if constexpr (PlainNumber<T>) {
        return engine::make<VLNumber>(plain);
    } else {
        return engine::make<VLString>(std::string(plain));
    }
}

}  // namespace vantrel2d
