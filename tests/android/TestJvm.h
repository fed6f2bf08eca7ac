// The JVM of the bridge tests and the controls of its Java stand-in for the activity.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace rvtest {

// Starts a JVM whose class path is classPath; JNI allows one per process, so call it once.
JavaVM* startJvm(const std::string& classPath);

// The JVM holding the Java test class, with the core's entry points registered as its natives;
// started on first use and kept for the rest of the process.
JavaVM* bridgeJvm();

// Static controls of "com/fernquill/rivavede3/Rivavede3" in bridgeJvm().
class JavaStandIn {
public:
    static void reset();
    static void setSessionValid(bool valid);
    static void setFailing(bool failing);
    // Null pointers make the getters return null.
    static void setResponses(const char* scores, const char* friendLists, const char* requests,
                             const char* uid);
    static void useUnicodeUserUID();
    // The calls recorded since the last take, one line each.
    static std::vector<std::string> takeCalls();
};

} // namespace rvtest
