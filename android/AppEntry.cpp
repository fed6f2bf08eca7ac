/*
 * Turns platform events into calls on one application object. The first renderer initialisation
 * creates and launches it, and later ones only post a notification; the desktop start takes the
 * same path. Background and foreground events are ignored while no application exists.
 */
#include "android/AppEntry.h"

#include <memory>

#include "scenes/AppDelegate.h"
#include "engine/Director.h"
#include "engine/JniHelper.h"
#include "engine/NotificationCenter.h"
#include "engine/Singletons.h"

namespace {

// Null until the first launch and again after shutdown; the other functions test it to decide what
// to do.
std::unique_ptr<AppDelegate>& application() {
    static std::unique_ptr<AppDelegate> app;
    return app;
}

} // namespace

void rvRendererInitialised(int frameWidth, int frameHeight) {
    eng::Director* director = eng::Director::getInstance();
    // Launches if either the view or the application is missing, so a start after rvShutdownGame
    // goes through the full launch again.
    if (!director->hasView() || !application()) {
        // The frame size is set before the launch, so start-up code can already read it.
        director->setFrameSize({static_cast<float>(frameWidth), static_cast<float>(frameHeight)});
        application() = std::make_unique<AppDelegate>();
        eng::registerSingletonReset(&rvShutdownGame);
        application()->applicationDidFinishLaunching();
        return;
    }
    // Textures and renderer state live in the engine's own memory, so a new surface needs only
    // the notification.
    eng::NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
}

void rvStartGame(int frameWidth, int frameHeight) {
    if (!application()) rvRendererInitialised(frameWidth, frameHeight);
}

void rvEnterBackground() {
    if (application()) application()->applicationDidEnterBackground();
}

void rvEnterForeground() {
    if (application()) application()->applicationWillEnterForeground();
}

void rvShutdownGame() {
    application().reset();
}

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Runs when the library is loaded; the VM is stored here because the outgoing Java calls
    // depend on it.
    eng::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_fernquill_rivavede3_Rivavede3Renderer_nativeInit(JNIEnv*, jobject, jint width,
                                                                                 jint height) {
    rvRendererInitialised(width, height);
}

} // extern "C"
