#include "TestJvm.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <sstream>

#include "android/JniEntryPoints.h"

namespace rvtest {
namespace {

constexpr const char* kStandIn = "com/fernquill/rivavede3/Rivavede3";

// JNI_CreateJavaVM attaches the thread that calls it, so the thread of the first bridgeJvm call
// finds an environment here. On an unattached thread the pointer stays null, so the controls must
// not be used there.
JNIEnv* mainEnv() {
    JNIEnv* env = nullptr;
    bridgeJvm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    return env;
}

// Calls a static control method of the stand-in and fails the test on any Java exception.
template <class... Args> void control(const char* name, const char* signature, Args... args) {
    JNIEnv* env = mainEnv();
    jclass standIn = env->FindClass(kStandIn);
    ASSERT_NE(standIn, nullptr);
    jmethodID method = env->GetStaticMethodID(standIn, name, signature);
    ASSERT_NE(method, nullptr) << name;
    env->CallStaticVoidMethod(standIn, method, args...);
    // The exception is noted and cleared before the assertion can return, so a failed control does
    // not leave it pending for the next JNI call.
    const bool threw = env->ExceptionCheck();
    env->ExceptionClear();
    env->DeleteLocalRef(standIn);
    ASSERT_FALSE(threw) << name;
}

jstring javaText(JNIEnv* env, const char* text) {
    return text ? env->NewStringUTF(text) : nullptr;
}

// Binds the stand-in's native methods to the core's entry points, found by their exported
// names as the JVM would find them in the application's library.
void registerEntryPoints(JNIEnv* env) {
    struct Entry {
        const char* method;
        const char* symbol;
    };
    const Entry entries[] = {
        {"fbOnLoadedScores", "Java_com_fernquill_rivavede3_Rivavede3_fbOnLoadedScores"},
        {"fbOnLoadedRequests", "Java_com_fernquill_rivavede3_Rivavede3_fbOnLoadedRequests"},
        {"fbOnLoadedFriendLists", "Java_com_fernquill_rivavede3_Rivavede3_fbOnLoadedFriendLists"},
        {"appRated", "Java_com_fernquill_rivavede3_Rivavede3_appRated"},
    };
    // Referenced here so the linker keeps the object that exports them.
    const void* linked[] = {
        reinterpret_cast<void*>(&Java_com_fernquill_rivavede3_Rivavede3_fbOnLoadedScores),
        reinterpret_cast<void*>(&Java_com_fernquill_rivavede3_Rivavede3_fbOnLoadedRequests),
        reinterpret_cast<void*>(&Java_com_fernquill_rivavede3_Rivavede3_fbOnLoadedFriendLists),
        reinterpret_cast<void*>(&Java_com_fernquill_rivavede3_Rivavede3_appRated)};
    std::vector<JNINativeMethod> natives;
    for (size_t i = 0; i < std::size(entries); ++i) {
        void* symbol = dlsym(RTLD_DEFAULT, entries[i].symbol);
        // The lookup by name must give the very function linked in; a different address would mean
        // that another symbol of the same name was found. A bad entry is skipped and the rest are
        // still bound.
        if (!symbol || symbol != linked[i]) {
            ADD_FAILURE() << "entry point not exported: " << entries[i].symbol;
            continue;
        }
        natives.push_back({const_cast<char*>(entries[i].method), const_cast<char*>("()V"), symbol});
    }
    jclass standIn = env->FindClass(kStandIn);
    if (!standIn ||
        env->RegisterNatives(standIn, natives.data(), static_cast<jint>(natives.size())) != JNI_OK) {
        // Prints the pending Java exception and also clears it.
        env->ExceptionDescribe();
        ADD_FAILURE() << "cannot register the entry points";
    }
    env->DeleteLocalRef(standIn);
}

} // namespace

JavaVM* startJvm(const std::string& classPath) {
    // Must outlive JNI_CreateJavaVM: the first option points into this string.
    std::string classPathOption = "-Djava.class.path=" + classPath;
    // Interpreted, one collector thread and no signal handlers of its own beyond what the VM
    // needs: the test process stays small and the sanitizers keep their own.
    JavaVMOption options[] = {{const_cast<char*>(classPathOption.c_str()), nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr},
                              {const_cast<char*>("-Xint"), nullptr},
                              {const_cast<char*>("-XX:+UseSerialGC"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    // An option the VM does not know makes the start fail, and startJvm return null, instead of
    // being passed over.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    return vm;
}

JavaVM* bridgeJvm() {
    // The static is set once, even on failure: a null is kept and returned from then on, without a
    // second start or report.
    static JavaVM* vm = [] {
        JavaVM* started = startJvm(RV_JAVA_CLASS_DIR);
        if (!started) {
            ADD_FAILURE() << "cannot start the JVM";
            return started;
        }
        JNIEnv* env = nullptr;
        started->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
        registerEntryPoints(env);
        return started;
    }();
    return vm;
}

void JavaStandIn::reset() {
    control("reset", "()V");
}

void JavaStandIn::setSessionValid(bool valid) {
    control("setSessionValid", "(Z)V", static_cast<jboolean>(valid ? JNI_TRUE : JNI_FALSE));
}

void JavaStandIn::setFailing(bool failing) {
    control("setFailing", "(Z)V", static_cast<jboolean>(failing ? JNI_TRUE : JNI_FALSE));
}

void JavaStandIn::setResponses(const char* scores, const char* friendLists, const char* requests,
                               const char* uid) {
    JNIEnv* env = mainEnv();
    jstring texts[] = {javaText(env, scores), javaText(env, friendLists), javaText(env, requests),
                       javaText(env, uid)};
    control("setResponses", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
            texts[0], texts[1], texts[2], texts[3]);
    for (jstring text : texts)
        if (text) env->DeleteLocalRef(text);
}

void JavaStandIn::useUnicodeUserUID() {
    control("useUnicodeUserUID", "()V");
}

std::vector<std::string> JavaStandIn::takeCalls() {
    JNIEnv* env = mainEnv();
    jclass standIn = env->FindClass(kStandIn);
    jmethodID take = env->GetStaticMethodID(standIn, "takeCalls", "()Ljava/lang/String;");
    auto all = static_cast<jstring>(env->CallStaticObjectMethod(standIn, take));
    env->DeleteLocalRef(standIn);
    if (env->ExceptionCheck() || !all) {
        env->ExceptionClear();
        ADD_FAILURE() << "takeCalls failed";
        return {};
    }
    // The recorder escapes everything outside printable ASCII, so plain UTF chars are enough here.
    const char* chars = env->GetStringUTFChars(all, nullptr);
    // The stream copies the characters, so they can be released before the lines are read.
    std::istringstream lines(chars);
    env->ReleaseStringUTFChars(all, chars);
    env->DeleteLocalRef(all);
    std::vector<std::string> calls;
    // An empty record gives no lines at all, so the result equals an empty list and not one with
    // an empty text.
    for (std::string line; std::getline(lines, line);)
        calls.push_back(line);
    return calls;
}

} // namespace rvtest

// Under LeakSanitizer: the JVM keeps what it allocates for itself until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer calls this function by its C name and reads one pattern per line; leaks whose
    // stack passes through either library are left out of its report.
    return "leak:libjvm.so\nleak:libjava.so\n";
}
