/*
 * Converts text between C++ and Java as byte arrays, using Java's String constructor and getBytes
 * with a named encoding. JNI's own UTF functions use a modified UTF-8, in which a character beyond
 * U+FFFF takes six bytes instead of four, so they serve only for the plain ASCII encoding name.
 */
#include "host/jni/JavaStrings.h"

namespace qiv {
namespace {

constexpr const char* kEncoding = "UTF-8";

}  // namespace

// Leaves up to four local references behind, which the caller's frame must release.
jstring toJava(JNIEnv& env, std::string_view text) {
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env.NewByteArray(size);
    if (clearJavaException(env)) return nullptr;
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jstring encoding = env.NewStringUTF(kEncoding);
    if (clearJavaException(env)) return nullptr;

    // The encoding name is itself a String, so its class can be used without a lookup by name.
    const jclass type = env.GetObjectClass(encoding);
    const jobject result =
        env.NewObject(type, env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes, encoding);
    return clearJavaException(env) ? nullptr : static_cast<jstring>(result);
}

std::optional<std::string> fromJava(JNIEnv& env, jstring text) {
    // Null becomes nullopt, while an empty Java string gives an empty text.
    if (!text) return std::nullopt;
    const jstring encoding = env.NewStringUTF(kEncoding);
    if (clearJavaException(env)) return std::nullopt;
    const jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, encoding));
    if (clearJavaException(env)) return std::nullopt;

    const jsize size = env.GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(size), '\0');
    env.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

// True means that an exception was pending, so the result of the preceding call must not be used.
bool clearJavaException(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

}  // namespace qiv
