// The native methods of the Java class "com/fernquill/rivavede3/Rivavede3", exported under
// their JNI names; the Java side must call them on the thread that runs the engine's main loop.
#pragma once

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_com_fernquill_rivavede3_Rivavede3_fbOnLoadedScores(JNIEnv* env, jclass type);
JNIEXPORT void JNICALL Java_com_fernquill_rivavede3_Rivavede3_fbOnLoadedRequests(JNIEnv* env, jclass type);
JNIEXPORT void JNICALL Java_com_fernquill_rivavede3_Rivavede3_fbOnLoadedFriendLists(JNIEnv* env, jclass type);
JNIEXPORT void JNICALL Java_com_fernquill_rivavede3_Rivavede3_appRated(JNIEnv* env, jclass type);

} // extern "C"
