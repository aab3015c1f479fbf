#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

// JNI's own "UTF" functions speak a modified UTF-8, and a text from the network that breaks its rules can abort the
// virtual machine. These two go through java.lang.String instead. They make local references, which the caller's
// frame frees, and leave no exception pending.
namespace qiv {

/// Null when the string cannot be made.
jstring toJava(JNIEnv& env, std::string_view text);
std::optional<std::string> fromJava(JNIEnv& env, jstring text);

/// Answers whether there was an exception to clear.
bool clearJavaException(JNIEnv& env);

}  // namespace qiv
