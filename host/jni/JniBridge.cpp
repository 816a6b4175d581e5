/*
 * Calls static Java methods that are described by class name, method name, signature and a list of
 * arguments. The arguments become jvalues, the return type at the end of the signature picks the
 * JNI call, and the result is copied into a C++ value. Local references live in a frame around the
 * whole call, and Java exceptions end here as an empty answer and a log line.
 */
#include "host/jni/JniBridge.h"

#include "engine/core/Log.h"
#include "host/jni/Conversions.h"

namespace host::jni {
namespace {

using engine::JavaCall;
using engine::JavaValue;

/// Beside one for each argument: the class, the result, and those that conversions hold for a moment.
constexpr int kSpareLocalReferences = 8;

// A jvalue is a union, so the member filled here must be the one the signature names: an int
// passed for a J parameter would fill only part of it. Whatever has no overload of its own goes to
// toJava and becomes a local reference.
struct ToArgument {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const auto& object) const { return {.l = toJava(env, object)}; }
};

JavaValue objectValue(JNIEnv* env, jobject object, std::string_view type) {
    // An exception must be noticed before any conversion, as those make JNI calls that are not
    // allowed while one is pending.
    if (env->ExceptionCheck() || !object) return {};
    if (type == "Ljava/lang/String;") return fromJava(env, static_cast<jstring>(object));
    if (type == "[Ljava/lang/String;") return fromJava(env, static_cast<jobjectArray>(object));
    if (type == "[I") return fromJava(env, static_cast<jintArray>(object));
    return {};
}

JavaValue invoke(JNIEnv* env, jclass type, jmethodID method, const JavaCall& call) {
    std::vector<jvalue> values;
    for (const auto& argument : call.arguments) values.push_back(std::visit(ToArgument{env}, argument));
    const jvalue* arguments = values.data();

    // For "(I)Ljava/lang/String;" this leaves "Ljava/lang/String;". The method was already found
    // by this signature, so the part after the bracket is not empty.
    const std::string result = call.signature.substr(call.signature.find(')') + 1);
    switch (result.front()) {
        case 'V': env->CallStaticVoidMethodA(type, method, arguments); return {};
        // A jboolean is an unsigned char; the comparison makes it a bool and not a number.
        case 'Z': return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
        case 'I': return env->CallStaticIntMethodA(type, method, arguments);
        case 'J': return env->CallStaticLongMethodA(type, method, arguments);
        case 'F': return env->CallStaticFloatMethodA(type, method, arguments);
        case 'D': return env->CallStaticDoubleMethodA(type, method, arguments);
        default: return objectValue(env, env->CallStaticObjectMethodA(type, method, arguments), result);
    }
}

std::optional<JavaValue> lookUpAndInvoke(JNIEnv* env, const JavaCall& call) {
    const jclass type = env->FindClass(call.className.c_str());
    const jmethodID method = type ? env->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str()) : nullptr;
    if (!method) return std::nullopt;
    JavaValue answer = invoke(env, type, method, call);
    // After a throw the returned value means nothing, so it is dropped.
    if (env->ExceptionCheck()) return std::nullopt;
    return answer;
}

}  // namespace

std::optional<JavaValue> JniBridge::call(const JavaCall& call) {
    std::optional<JavaValue> answer;
    // GetEnv fails on a thread that is not attached to the machine. None is attached here, so such
    // a call ends with no answer.
    if (JNIEnv* env = nullptr; machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
        if (env->PushLocalFrame(std::ssize(call.arguments) + kSpareLocalReferences) == JNI_OK) {
            answer = lookUpAndInvoke(env, call);
            // Frees the class, the arguments and the result at once; the answer is already a C++
            // copy.
            env->PopLocalFrame(nullptr);
        }
        // Also covers a failed lookup or frame. Left pending, the exception would surface in the
        // Java code that called in.
        env->ExceptionClear();
    }
    if (!answer) engine::logLine("Cannot call " + call.className + "." + call.method + call.signature);
    return answer;
}

}  // namespace host::jni
