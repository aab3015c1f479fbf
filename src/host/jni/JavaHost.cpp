/*
 * Forwards the game's host calls to static methods of the Java activity through JNI. Each call
 * builds a StaticMethod on the stack, which gets the thread's environment, opens a frame for local
 * references and looks the method up. If that works, the arguments are converted and the call is
 * made; any Java exception is cleared and logged. Leaving the scope closes the frame, so results
 * must be copied into C++ values before then.
 */
#include "host/jni/JavaHost.h"

#include <array>

#include "engine/Log.h"
#include "host/jni/JavaStrings.h"

namespace qiv {
namespace {

constexpr const char* kActivityClass = "com/tazu/qivmobilequor/qivmobile";
/// The title and the question of the activity's exit box.
constexpr std::array kExitTexts{"I'm a titile", "Are yor exit game?"};
// Room asked for in each frame. exitGame needs the most, 11: the activity class, the String class,
// the array, and four references for each of its two texts in toJava.
constexpr jint kLocalReferences = 32;

/// One call of a static method of the activity. It leaves neither local references nor an exception behind.
class StaticMethod {
public:
    StaticMethod(JavaVM& machine, const char* name, const char* signature) : name_(name) {
        void* env = nullptr;
        // Fails on a thread that is not attached to the virtual machine. All members then stay
        // unset, the object tests false and the destructor does nothing.
        if (machine.GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return;
        env_ = static_cast<JNIEnv*>(env);
        hasFrame_ = env_->PushLocalFrame(kLocalReferences) == JNI_OK;
        if (hasFrame_) class_ = env_->FindClass(kActivityClass);
        // Each step runs only if the one before succeeded, because a failed lookup leaves an
        // exception pending and JNI permits few calls until it is cleared.
        if (class_) method_ = env_->GetStaticMethodID(class_, name, signature);
        if (clearJavaException(*env_)) logInfo("the host has no method {}", name);
    }
    ~StaticMethod() {
        // Also frees the strings and arrays that the caller made since construction.
        if (hasFrame_) env_->PopLocalFrame(nullptr);
    }
    // A copy would pop the same frame a second time.
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    /// Whether the activity has the method; nothing below may be used otherwise.
    explicit operator bool() const { return method_ != nullptr; }
    JNIEnv& env() const { return *env_; }

    // Arguments travel as C varargs, unchecked against the signature, so callers must pass exact
    // JNI types; pay converts to jint for this reason.
    void callVoid(auto... arguments) const {
        env_->CallStaticVoidMethod(class_, method_, arguments...);
        returned();
    }

    bool callBool() const {
        const jboolean result = env_->CallStaticBooleanMethod(class_, method_);
        // The exception check comes first, as the result means nothing after a throw; the answer
        // is then false.
        return returned() && result;
    }

    std::optional<std::string> callString() const {
        const auto result = static_cast<jstring>(env_->CallStaticObjectMethod(class_, method_));
        // fromJava makes JNI calls of its own, so the exception must be cleared before it runs. A
        // null Java string also ends as nullopt.
        return returned() ? fromJava(*env_, result) : std::nullopt;
    }

private:
    bool returned() const {
        if (!clearJavaException(*env_)) return true;
        logError("the host's {} threw an exception", name_);
        return false;
    }

    const char* name_;
    JNIEnv* env_ = nullptr;
    bool hasFrame_ = false;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
};

}  // namespace

bool JavaHost::isLogined() {
    const StaticMethod method(machine_, "isLogined", "()Z");
    return method && method.callBool();
}

std::optional<std::string> JavaHost::getLoginUIN() {
    const StaticMethod method(machine_, "getLoginUIN", "()Ljava/lang/String;");
    return method ? method.callString() : std::nullopt;
}

void JavaHost::login() {
    call("login");
}

void JavaHost::switchAccount() {
    call("switchAccount");
}

void JavaHost::responseToken(std::string_view parameters) {
    call("responseToken", parameters);
}

void JavaHost::responseUID(std::string_view userId) {
    call("responseUID", userId);
}

void JavaHost::showPause() {
    call("showPause");
}

void JavaHost::exitGame() {
    const StaticMethod method(machine_, "exitGame", "([Ljava/lang/String;)V");
    if (!method) return;
    JNIEnv& env = method.env();
    const jobjectArray texts = env.NewObjectArray(kExitTexts.size(), env.FindClass("java/lang/String"), nullptr);
    if (clearJavaException(env)) return;
    // The order of the elements matters: title first, then question.
    for (jsize index = 0; const char* text : kExitTexts) env.SetObjectArrayElement(texts, index++, toJava(env, text));
    method.callVoid(texts);
}

void JavaHost::playVideo(std::string_view file) {
    call("playVideo", file);
}

void JavaHost::pay(int serverId, int amount) {
    if (const StaticMethod method{machine_, "pay", "(II)V"}) method.callVoid(jint{serverId}, jint{amount});
}

void JavaHost::call(const char* name) {
    if (const StaticMethod method{machine_, name, "()V"}) method.callVoid();
}

void JavaHost::call(const char* name, std::string_view argument) {
    const StaticMethod method(machine_, name, "(Ljava/lang/String;)V");
    if (!method) return;
    // If the text cannot be converted, the method is not called at all.
    if (const jstring text = toJava(method.env(), argument)) method.callVoid(text);
}

}  // namespace qiv
