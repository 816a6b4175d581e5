/*
 * Copies strings, string arrays and int arrays between Java objects and C++ values. Text passes
 * through UTF-16 units and whole code points on its way from or to UTF-8, so surrogate pairs are
 * joined coming in and split going out. The string-array forms call the single-string ones for
 * their elements and drop the element references as they go.
 */
#include "host/jni/Conversions.h"

#include "engine/core/Text.h"

namespace host::jni {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;
constexpr char32_t kSecondPlane = 0x10000;

// Both kinds fill a block of 1024 units, so clearing the low ten bits leaves the start of the
// block: 0xDE00 becomes 0xDC00.
bool isSurrogate(char32_t unit, char32_t kind) { return (unit & ~kSurrogateBits) == kind; }

}  // namespace

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env->GetStringLength(text));
    if (!units.empty()) env->GetStringRegion(text, 0, std::ssize(units), units.data());

    std::u32string codes;
    for (const char32_t unit : units) {
        // A low unit joins only a high one right before it: 0xD83D and 0xDE00 give 0x10000 + (0x3D
        // << 10 | 0x200) = 0x1F600. A lone surrogate goes on as it is.
        if (isSurrogate(unit, kLowSurrogate) && !codes.empty() && isSurrogate(codes.back(), kHighSurrogate)) {
            codes.back() = kSecondPlane + ((codes.back() & kSurrogateBits) << 10 | (unit & kSurrogateBits));
        } else {
            codes += unit;
        }
    }
    return engine::encodeUtf8(codes);
}

std::vector<std::string> fromJava(JNIEnv* env, jobjectArray texts) {
    std::vector<std::string> result(texts ? env->GetArrayLength(texts) : 0);
    for (jsize i = 0; i < std::ssize(result); ++i) {
        const auto text = static_cast<jstring>(env->GetObjectArrayElement(texts, i));
        result[i] = fromJava(env, text);
        // Without this a long array would pile up local references until the native returns.
        env->DeleteLocalRef(text);
    }
    return result;
}

std::vector<int> fromJava(JNIEnv* env, jintArray numbers) {
    std::vector<int> result(numbers ? env->GetArrayLength(numbers) : 0);
    if (!result.empty()) env->GetIntArrayRegion(numbers, 0, std::ssize(result), result.data());
    return result;
}

jstring toJava(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    for (const char32_t code : engine::decodeUtf8(text)) {
        if (code >= kSecondPlane) units.push_back(kHighSurrogate | (code - kSecondPlane) >> 10);
        // Taking off 0x10000 does not touch the low ten bits, so they can be read from the code
        // itself.
        units.push_back(code >= kSecondPlane ? kLowSurrogate | (code & kSurrogateBits) : code);
    }
    return units.empty() ? env->NewStringUTF("") : env->NewString(units.data(), std::ssize(units));
}

jobjectArray toJava(JNIEnv* env, const std::vector<std::string>& texts) {
    const jclass stringClass = env->FindClass("java/lang/String");
    const jobjectArray array = env->NewObjectArray(std::ssize(texts), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    // A failed allocation leaves null and a pending exception, under which no element may be made
    // or stored.
    for (jsize i = 0; array && i < std::ssize(texts); ++i) {
        const jstring text = toJava(env, texts[i]);
        env->SetObjectArrayElement(array, i, text);
        env->DeleteLocalRef(text);
    }
    return array;
}

jintArray toJava(JNIEnv* env, const std::vector<int>& numbers) {
    const jintArray array = env->NewIntArray(std::ssize(numbers));
    if (array && !numbers.empty()) env->SetIntArrayRegion(array, 0, std::ssize(numbers), numbers.data());
    return array;
}

}  // namespace host::jni
