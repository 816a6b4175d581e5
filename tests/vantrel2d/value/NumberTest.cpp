#include <cfloat>
#include <climits>

#include "engine/core/Value.h"
#include "tests/vantrel2d/value/ValueTest.h"

namespace vantrel2d {
namespace {

using Numbers = ValueTest;
using N = VLNumber;

/// The kind and the exact value.
std::string describe(const N& number) {
    return format("kind %d: %s", static_cast<int>(number.valueType()),
                  VLJson::writeJson(VLArray::create({make<N>(number)}))->getCString());
}

TEST_F(Numbers, TextDecidesTheKind) {
    const std::pair<const char*, N> cases[] = {
        {"", N(0)},
        {"TRUE", N(true)},
        {"False", N(false)},
        {" true", N(0.0)},
        {"1.5", N(1.5)},
        {"1E3", N(1000.0)},
        {"12abc", N(12)},
        {"abc", N(0)},
        {"2147483647", N(INT_MAX)},
        {"-2147483648", N(int64_t{INT_MIN})},
        {"99999999999999999999", N(INT64_MAX)},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(describe(*make<N>(text)), describe(expected)) << text;

    const Value text("2.5");
    EXPECT_EQ(describe(*N::create(&text)), describe(N(2.5)));
    EXPECT_EQ(describe(*N::create(nullptr)), describe(N(0)));
}

template <class T>
void expectConversion(const N& number, T (N::*convert)() const, std::type_identity_t<T> expected,
                      const std::string& warning = "") {
    LogCapture log;
    EXPECT_EQ((number.*convert)(), expected);
    std::vector<std::string> lines;
    if (!warning.empty()) lines.push_back("Warning: VLNumber cast " + warning + " overflow!");
    EXPECT_EQ(log.lines(), lines) << "giving " << expected;
}

TEST_F(Numbers, FloatingValuesSaturateAndIntegersKeepTheirLowBits) {
    expectConversion(N(-2.9), &N::intValue, -2);
    expectConversion(N(1e10), &N::intValue, INT_MAX, "double to int");
    expectConversion(N(-1e10f), &N::intValue, INT_MIN);
    expectConversion(N(NAN), &N::intValue, 0);
    expectConversion(N(UINT_MAX), &N::intValue, -1, "unsigned to int");
    expectConversion(N(int64_t{INT_MIN}), &N::intValue, INT_MIN, "int64 to int");
    expectConversion(N(-1.5), &N::uintValue, 0, "double to uint");
    expectConversion(N(1e10), &N::uintValue, UINT_MAX);
    expectConversion(N((uint64_t{1} << 32) + 5), &N::uintValue, 5, "uint64 to uint");
    expectConversion(N(8388607LL), &N::floatValue, 8388607);
    expectConversion(N(8388608LL), &N::floatValue, 8388608, "int64 to float");
    expectConversion(N(UINT64_MAX), &N::floatValue, 0x1p64f);
    expectConversion(N(1e300), &N::floatValue, INFINITY, "double to float");
    expectConversion(N(1e300), &N::int64Value, INT64_MAX);
    expectConversion(N(UINT64_MAX), &N::int64Value, -1, "uint64 to int64");
    expectConversion(N(-1), &N::uint64Value, UINT64_MAX, "int to uint64");
    expectConversion(N(1e-8f), &N::boolValue, false);
    expectConversion(N(1e-8), &N::boolValue, true);
    expectConversion(N(NAN), &N::boolValue, true);
}

TEST_F(Numbers, ArithmeticPromotesAndWraps) {
    const std::pair<N, N> cases[] = {
        {N(INT_MAX) + 1, N(INT_MIN)},
        {N(UINT_MAX) * 2u, N(UINT_MAX - 1)},
        {N(1u) + -2, N(-1LL)},
        {N(4000000000u) + 1ULL, N(4000000001ULL)},
        {N(3u) - 5u, N(-2LL)},
        {N(1ULL) - 2ULL, N(-1LL)},
        {N(-7) / 2, N(-3)},
        {N(7) / 2.f, N(3.5f)},
        {N(7LL) / 2.f, N(3.5)},
        {N(INT_MIN) / -1, N(INT_MIN)},
        {N(INT64_MIN) / -1, N(INT64_MIN)},
        {N(6) / UINT64_MAX, N(-6LL)},
        {N(UINT64_MAX) / 2u, N(UINT64_MAX / 2)},
        {N(false) + N(true), N(true)},
        {N(5) + N(true), N(5)},
        {N(true) * 3, N(true)},
        {N(5) / N(false), N(5)},
        {N(5) + nullptr, N(5)},
        {-N(INT_MIN), N(INT_MIN)},
        {-N(5u), N(-5LL)},
        {-N(5ULL), N(-5LL)},
        {-N(1.5f), N(-1.5f)},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(describe(actual), describe(expected));
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(describe(N(5) / -0.0), describe(N(5)));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Warning: VLNumber divide 0 is illegal!"});
}

TEST_F(Numbers, EqualityHasAToleranceAndOrderingHasNone) {
    struct Case {
        N a, b;
        bool equal, below;
    };
    const Case cases[] = {
        {N(-1), N(UINT_MAX), false, true},
        {N(UINT64_MAX), N(-1LL), false, false},
        {N(5u), N(5LL), true, false},
        {N(1), N(1 + DBL_EPSILON), true, true},
        {N(0.f), N(1e-8f), true, true},
        {N(-1e-20f), N(0u), false, true},
        {N(16777216.f), N(16777217), true, false},
        {N(16777216.f), N(16777217u), false, true},
        {N(0x1p53), N((1LL << 53) + 1), false, true},
        {N(true), N(1), false, false},
        {N(false), N(true), false, false},
        {N(NAN), N(NAN), false, false},
    };
    for (int i = 0; const auto& [a, b, equal, below] : cases) {
        SCOPED_TRACE(i++);
        EXPECT_EQ(a == b, equal);
        EXPECT_EQ(b == a, equal);
        EXPECT_EQ(a < b, below);
        EXPECT_EQ(a > b, !below && !equal);
        EXPECT_EQ(a >= b, !below);
    }
    const N notANumber(NAN);
    EXPECT_TRUE(notANumber == &notANumber);
    EXPECT_TRUE(N(INT_MIN) > nullptr);
    EXPECT_TRUE(N(0) != nullptr);
}

}  // namespace
}  // namespace vantrel2d
