// The native methods of com.tazu.qiv.Game, through which a Java host runs the game. The host calls them all, and the
// channels' entry points too, on one thread. docs/java-host.md describes them.

#include <jni.h>

#include "app/WindowedGame.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "host/jni/JavaHost.h"
#include "host/jni/JavaStrings.h"

namespace qiv {
namespace {

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

/// It holds the engine, and so cannot be one of the engine's singletons. Only `stop` takes it down: the process may end
/// on any thread, where that would not be safe.
std::optional<WindowedGame>& game = *std::make_unique<std::optional<WindowedGame>>().release();

std::vector<std::string> textsOf(JNIEnv& env, jobjectArray array) {
    std::vector<std::string> texts;
    for (jsize i = 0; array && i < env.GetArrayLength(array); ++i) {
        const auto element = static_cast<jstring>(env.GetObjectArrayElement(array, i));
        texts.push_back(fromJava(env, element).value_or(""));
        env.DeleteLocalRef(element);
    }
    return texts;
}

bool start(JNIEnv& env, jobjectArray arguments) {
    JavaVM* machine = nullptr;
    if (game || env.GetJavaVM(&machine) != JNI_OK) return false;
    try {
        game.emplace(LaunchOptions::parse(textsOf(env, arguments)), std::make_unique<JavaHost>(*machine));
    } catch (const LaunchError& error) {
        logError("{}", error.what());
    }
    return game.has_value();
}

void touch(TouchPhase phase, Vec2 pixel) {
    const Vec2 point = director().worldToScreen().inverted().apply(pixel);
    switch (phase) {
        case TouchPhase::Began:
            return input().touchBegan(point);
        case TouchPhase::Moved:
            return input().touchMoved(point);
        case TouchPhase::Ended:
            return input().touchEnded(point);
        case TouchPhase::Cancelled:
            return input().touchCancelled();
    }
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_tazu_qiv_Game_start(JNIEnv* env, jclass, jobjectArray arguments) {
    return start(*env, arguments);
}

JNIEXPORT jboolean JNICALL Java_com_tazu_qiv_Game_frame(JNIEnv*, jclass) {
    return game && game->frame();
}

JNIEXPORT void JNICALL Java_com_tazu_qiv_Game_touch(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    if (game) touch(TouchPhase{phase}, {x, y});
}

JNIEXPORT void JNICALL Java_com_tazu_qiv_Game_accelerate(JNIEnv*, jclass, jfloat x, jfloat y, jfloat z) {
    if (game) input().accelerate({.x = x, .y = y, .z = z, .timestamp = wallClock()});
}

JNIEXPORT void JNICALL Java_com_tazu_qiv_Game_back(JNIEnv*, jclass) {
    if (game) input().pressKey(Key::Back);
}

JNIEXPORT void JNICALL Java_com_tazu_qiv_Game_pause(JNIEnv*, jclass) {
    if (game) game->application().onEnterBackground();
}

JNIEXPORT void JNICALL Java_com_tazu_qiv_Game_resume(JNIEnv*, jclass) {
    if (game) game->application().onEnterForeground();
}

JNIEXPORT void JNICALL Java_com_tazu_qiv_Game_stop(JNIEnv*, jclass) {
    game.reset();
}

}  // extern "C"
}  // namespace qiv
