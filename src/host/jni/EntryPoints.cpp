// The native methods of the Java hosts. Every distribution channel has a package of its own, and JNI finds a method
// by a symbol that spells out its package, so the same few functions are exported under many names.

#include <jni.h>

#include "host/Host.h"
#include "host/jni/JavaStrings.h"

#define QIV_CHANNEL_PACKAGE(package)                                                               \
    JNIEXPORT void JNICALL Java_com_tazu_##package##_qivmobile_exitapp(JNIEnv*, jobject) {         \
        qiv::hostEvents().exitApp();                                                               \
    }                                                                                              \
    JNIEXPORT void JNICALL Java_com_tazu_##package##_qivmobile_leaveplatform(JNIEnv*, jobject) {   \
        qiv::hostEvents().leavePlatform();                                                         \
    }                                                                                              \
    JNIEXPORT void JNICALL Java_com_tazu_##package##_VideoView_nativeStopVideo(JNIEnv*, jobject) { \
        qiv::hostEvents().videoStopped();                                                          \
    }

extern "C" {

QIV_CHANNEL_PACKAGE(qivmobilezibe)
QIV_CHANNEL_PACKAGE(qivmobilequor)
QIV_CHANNEL_PACKAGE(qivmobilequor2)
QIV_CHANNEL_PACKAGE(qivmobile)
QIV_CHANNEL_PACKAGE(qivmobile_kowt)
QIV_CHANNEL_PACKAGE(qivmobileFeln)
QIV_CHANNEL_PACKAGE(qivmobileVanq)
QIV_CHANNEL_PACKAGE(qivmobile_jusk)
QIV_CHANNEL_PACKAGE(qivmobile_Yorv)

JNIEXPORT void JNICALL Java_com_tazu_qivmobilezibe_qivmobile_finishinitsdk(JNIEnv*, jobject) {
    qiv::hostEvents().finishInitSdk();
}

JNIEXPORT void JNICALL Java_com_tazu_qivmobileVanq_qivmobile_gettoken(JNIEnv* env, jobject, jstring token) {
    if (const auto text = qiv::fromJava(*env, token)) qiv::hostEvents().getToken(*text);
}

JNIEXPORT void JNICALL Java_com_tazu_qivmobile_jusk_qivmobile_getuid(JNIEnv* env, jobject, jstring sid) {
    if (const auto text = qiv::fromJava(*env, sid)) qiv::hostEvents().getUid(*text);
}

}  // extern "C"
