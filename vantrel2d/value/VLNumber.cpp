#include "vantrel2d/value/VLNumber.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/value/NumberCast.h"
#include "vantrel2d/value/VLString.h"

namespace vantrel2d {
namespace {

/// A float is only trusted with whole numbers below this.
constexpr int64_t kFloatPrecisionLimit = int64_t{1} << 23;

bool hasIntMagnitude(int64_t value) { return value >= -INT_MAX && value <= INT_MAX; }

/// Whether a conversion deserves a warning.
template <class To, class From>
bool overflows(From value) {
    if constexpr (std::same_as<To, From> || std::same_as<From, bool> || std::same_as<To, double>) {
        return false;
    } else if constexpr (std::same_as<To, float>) {
        if constexpr (std::same_as<From, int64_t>)
            return value <= -kFloatPrecisionLimit || value >= kFloatPrecisionLimit;
        return std::same_as<From, double> && std::abs(static_cast<double>(value)) > FLT_MAX;
    } else if constexpr (std::floating_point<From>) {
        if (std::is_unsigned_v<To>) return value < 0;
        return std::same_as<To, int> && std::same_as<From, double> && std::abs(static_cast<double>(value)) > INT_MAX;
    } else if constexpr (std::same_as<To, int> && std::same_as<From, int64_t>) {
        return !hasIntMagnitude(value);
    } else {
        return !std::in_range<To>(value);
    }
}

template <class To>
To convert(const VLNumber::Storage& storage, const char* targetName) {
    static constexpr const char* kSourceNames[] = {"int", "unsigned", "bool", "float", "double", "int64", "uint64"};
    return std::visit(
        [&]<class From>(From value) {
            if (overflows<To>(value)) {
                logLine(format("Warning: VLNumber cast %s to %s overflow!", kSourceNames[storage.index()], targetName));
            }
            if constexpr (std::floating_point<From> && std::integral<To>) {
                return saturate<To>(value);
            } else {
                return static_cast<To>(value);
            }
        },
        storage);
}

}  // namespace

VLNumber::VLNumber(const std::string& text) {
    const std::string lowered = VLString::lowercaseString(text);
    if (lowered == "true" || lowered == "false") {
        value = lowered == "true";
    } else if (lowered.find_first_of(".e") != std::string::npos) {
        value = VLString::doubleValue(text);
    } else if (const int64_t whole = VLString::int64Value(text); hasIntMagnitude(whole)) {
        value = static_cast<int>(whole);
    } else {
        value = whole;
    }
}

VLNumber* VLNumber::create(const Value* node) {
    if (!node) return make<VLNumber>();
    switch (node->getType()) {
        case Value::Type::Unsigned: return make<VLNumber>(node->asUnsigned());
        case Value::Type::Float: return make<VLNumber>(node->asFloat());
        case Value::Type::Double: return make<VLNumber>(node->asDouble());
        case Value::Type::Boolean: return make<VLNumber>(node->asBool());
        case Value::Type::String: return make<VLNumber>(node->asString());
        default: return make<VLNumber>(node->asInt());
    }
}

bool VLNumber::isFloatEqual(float a, float b) { return std::abs(a - b) <= FLT_EPSILON; }

bool VLNumber::isDoubleEqual(double a, double b) { return std::abs(a - b) <= DBL_EPSILON; }

bool VLNumber::boolValue() const {
    return valueType() == ValueType::Float ? !isFloatEqual(floatValue(), 0) : !isDoubleEqual(doubleValue(), 0);
}

int VLNumber::intValue() const { return convert<int>(value, "int"); }

unsigned VLNumber::uintValue() const { return convert<unsigned>(value, "uint"); }

float VLNumber::floatValue() const { return convert<float>(value, "float"); }

double VLNumber::doubleValue() const { return convert<double>(value, "double"); }

int64_t VLNumber::int64Value() const { return convert<int64_t>(value, "int64"); }

uint64_t VLNumber::uint64Value() const { return convert<uint64_t>(value, "uint64"); }

}  // namespace vantrel2d
