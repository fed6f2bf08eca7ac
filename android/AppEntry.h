// The entry glue: the library is loaded, the renderer is initialised (at start and whenever the
// rendering surface is made anew); the desktop host calls the same launch path.
#pragma once

#include <jni.h>

// The first call creates the application object and launches it in a frame of that many pixels;
// later calls restore what a new surface needs and post "event_come_to_foreground".
void rvRendererInitialised(int frameWidth, int frameHeight);
// The desktop's launch: what renderer initialisation does the first time.
void rvStartGame(int frameWidth, int frameHeight);
void rvEnterBackground();
void rvEnterForeground();
// Forgets the application object (tests, host shutdown).
void rvShutdownGame();

extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
JNIEXPORT void JNICALL Java_com_fernquill_rivavede3_Rivavede3Renderer_nativeInit(JNIEnv* env,
                                                                                 jobject renderer, jint width,
                                                                                 jint height);
}
