#include "vantrel2d/value/VLTypedAccess.h"

#include "vantrel2d/Prelude.h"
#include "vantrel2d/value/VLArray.h"
#include "vantrel2d/value/VLDictionary.h"

namespace vantrel2d::node {
namespace {

template <class T, class Parsed>
T scalar(Ref* node, T fallback, T (VLNumber::*convert)() const, Parsed (*parse)(const std::string&)) {
    if (const auto* number = dynamic_cast<VLNumber*>(node)) return (number->*convert)();
    if (const auto* text = dynamic_cast<VLString*>(node)) return parse(text->getString());
    return fallback;
}

template <class T>
T* object(Ref* node, T* fallback) {
    T* found = dynamic_cast<T*>(node);
    return found ? found : fallback;
}

}  // namespace

int read(Ref* node, int fallback) { return scalar(node, fallback, &VLNumber::intValue, VLString::intValue); }

unsigned read(Ref* node, unsigned fallback) {
    return scalar(node, fallback, &VLNumber::uintValue, VLString::uintValue);
}

int64_t read(Ref* node, int64_t fallback) {
    return scalar(node, fallback, &VLNumber::int64Value, VLString::int64Value);
}

uint64_t read(Ref* node, uint64_t fallback) {
    return scalar(node, fallback, &VLNumber::uint64Value, VLString::uintValue);
}

float read(Ref* node, float fallback) { return scalar(node, fallback, &VLNumber::floatValue, VLString::floatValue); }

double read(Ref* node, double fallback) {
    return scalar(node, fallback, &VLNumber::doubleValue, VLString::doubleValue);
}

bool read(Ref* node, bool fallback) { return scalar(node, fallback, &VLNumber::boolValue, VLString::boolValue); }

std::string read(Ref* node, const std::string& fallback) {
    const auto* text = dynamic_cast<VLString*>(node);
    return text ? text->getString() : fallback;
}

VLString* read(Ref* node, VLString* fallback) { return object(node, fallback); }

VLArray* read(Ref* node, VLArray* fallback) { return object(node, fallback); }

VLDictionary* read(Ref* node, VLDictionary* fallback) { return object(node, fallback); }

VLDictionaryInt* read(Ref* node, VLDictionaryInt* fallback) { return object(node, fallback); }

VLNumber* read(Ref* node, VLNumber* fallback, bool convert) {
    const auto* text = convert ? dynamic_cast<VLString*>(node) : nullptr;
    return text ? make<VLNumber>(text->getString()) : object(node, fallback);
}

}  // namespace vantrel2d::node
