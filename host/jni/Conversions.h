#pragma once

#include <string>
#include <vector>

#include <jni.h>

/// Texts cross as UTF-16, since JNI's own "UTF" garbles whatever lies outside the basic plane. Null reads as empty.
namespace host::jni {

std::string fromJava(JNIEnv* env, jstring text);
std::vector<std::string> fromJava(JNIEnv* env, jobjectArray texts);
std::vector<int> fromJava(JNIEnv* env, jintArray numbers);

/// Each gives a new local reference.
jstring toJava(JNIEnv* env, const std::string& text);
jobjectArray toJava(JNIEnv* env, const std::vector<std::string>& texts);
jintArray toJava(JNIEnv* env, const std::vector<int>& numbers);

}  // namespace host::jni
