// The engine's hooks into the Java side: the VM, static-method lookup and string conversion.
#pragma once

#include <jni.h>

#include <string>

namespace eng {

// One looked-up static method, valid for a single call on the calling thread.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr; // a local reference; finishCall deletes it
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    // Handed over when the library is loaded; there is none on the desktop.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The environment at JNI 1.4 for this thread, the thread attached, the class found and the
    // static method found: false when any step fails, leaving no pending Java exception behind.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    // Ends a call made through info: clears an exception the Java method threw (logged with the
    // method's name) and deletes the class reference. True when the method returned normally.
    static bool finishCall(JniMethodInfo& info, const char* methodName);

    // UTF-8 text of a Java string (unpaired surrogates become U+FFFD); empty for null.
    static std::string jstring2string(JNIEnv* env, jstring text);
    // A new local Java string from UTF-8 text; malformed bytes become U+FFFD rather than reaching
    // the VM, which aborts on them when it checks JNI use. Null when the VM is out of memory.
    static jstring newStringUTF8(JNIEnv* env, const std::string& text);
};

} // namespace eng
