/*
 * Forwards the game's requests to static Java methods, covering login, scores, wall posts, friend
 * requests, ads and links. The exported functions go through callStatic, which finds the method by
 * name and signature, runs a small lambda that makes the JNI call, and then finishes it. Results
 * come back through variables the lambda captures, set to their defaults beforehand, so a failed
 * lookup leaves false or empty text.
 */
#include "android/bridge/Rivavede3Bridge.h"

#include "engine/JniHelper.h"

namespace {

// Slashes instead of dots, as JNI class lookup expects.
constexpr const char* kJavaClass = "com/fernquill/rivavede3/Rivavede3";

// Looks the method up afresh, runs call with it, and cleans up after the Java side.
template <class Call> void callStatic(const char* method, const char* signature, Call&& call) {
    eng::JniMethodInfo info;
    if (!eng::JniHelper::getStaticMethodInfo(info, kJavaClass, method, signature)) return;
    // The lambda runs at most once and before this function returns, which is why callers may
    // capture their locals by reference. finishCall must come last, since the lambdas themselves
    // check for a pending exception.
    call(info);
    eng::JniHelper::finishCall(info, method);
}

void callVoid(const char* method) {
    callStatic(method, "()V",
               [](eng::JniMethodInfo& m) { m.env->CallStaticVoidMethod(m.classID, m.methodID); });
}

void callVoidIntInt(const char* method, int first, int second) {
    callStatic(method, "(II)V", [&](eng::JniMethodInfo& m) {
        // JNI calls take variable arguments, which the compiler does not check against the
        // signature. The casts make each value the jint that "(II)V" promises.
        m.env->CallStaticVoidMethod(m.classID, m.methodID, static_cast<jint>(first),
                                    static_cast<jint>(second));
    });
}

// Hands text to call as a Java string and deletes that local reference afterwards.
template <class Call> void withJavaText(JNIEnv* env, const std::string& text, Call&& call) {
    jstring javaText = eng::JniHelper::newStringUTF8(env, text);
    // Without a Java string the Java method is not called at all, rather than being called with
    // null.
    if (!javaText) return;
    call(javaText);
    // Local references otherwise last until control returns to Java, so repeated calls within one
    // native call would pile them up.
    env->DeleteLocalRef(javaText);
}

void getText(const char* method, std::string& text) {
    // Cleared up front, so an answer from an earlier call cannot be mistaken for a new one when
    // the lookup or the call fails.
    text.clear();
    std::string result;
    callStatic(method, "()Ljava/lang/String;", [&](eng::JniMethodInfo& m) {
        auto javaText = static_cast<jstring>(m.env->CallStaticObjectMethod(m.classID, m.methodID));
        if (m.env->ExceptionCheck()) return; // finishCall clears it; a thrown call yields nothing
        result = eng::JniHelper::jstring2string(m.env, javaText);
        if (javaText) m.env->DeleteLocalRef(javaText);
    });
    text = std::move(result);
}

} // namespace

extern "C" {

bool facebook_IsSessionValidJNI() {
    bool valid = false;
    callStatic("facebook_IsSessionValid", "()Z", [&](eng::JniMethodInfo& m) {
        const jboolean result = m.env->CallStaticBooleanMethod(m.classID, m.methodID);
        // After a Java exception the returned value means nothing, so the session then counts as
        // not valid.
        valid = !m.env->ExceptionCheck() && result == JNI_TRUE;
    });
    return valid;
}

void facebook_loginJNI() {
    callVoid("facebook_login");
}

void facebook_postScoreJNI(int score, int thenShow) {
    callVoidIntInt("facebook_postScore", score, thenShow);
}

void facebook_postToWallJNI(int first, int second) {
    callVoidIntInt("facebook_postToWall", first, second);
}

void facebook_postToWallSilentJNI(int first, int second) {
    callVoidIntInt("facebook_postToWallSilent", first, second);
}

// The signature lists the int first and the string second, and the arguments must keep that order;
// facebook_sendRequestJNI has them the other way round.
void facebook_postAchievementJNI(int value, const std::string& text) {
    callStatic("facebook_postAchievement", "(ILjava/lang/String;)V", [&](eng::JniMethodInfo& m) {
        withJavaText(m.env, text, [&](jstring javaText) {
            m.env->CallStaticVoidMethod(m.classID, m.methodID, static_cast<jint>(value), javaText);
        });
    });
}

void facebook_showRequestsJNI() {
    callVoid("facebook_showRequests");
}
void facebook_showScoresJNI() {
    callVoid("facebook_showScores");
}
void facebook_showFriendListsJNI() {
    callVoid("facebook_showFriendLists");
}

void facebook_getScoresResponseJNI(std::string& text) {
    getText("facebook_getScoresResponse", text);
}
void facebook_getFriendListsResponseJNI(std::string& text) {
    getText("facebook_getFriendListsResponse", text);
}
void facebook_getRequestsResponseJNI(std::string& text) {
    getText("facebook_getRequestsResponse", text);
}
void facebook_getCurrentUserUIDJNI(std::string& text) {
    getText("facebook_getCurrentUserUID", text);
}

// A change to the parameters here needs the same change in the signature and in the Java method;
// if only the Java side changes, the lookup fails and the request is not sent.
void facebook_sendRequestJNI(const std::string& uid, int type) {
    callStatic("facebook_sendRequest", "(Ljava/lang/String;I)V", [&](eng::JniMethodInfo& m) {
        withJavaText(m.env, uid, [&](jstring javaUid) {
            m.env->CallStaticVoidMethod(m.classID, m.methodID, javaUid, static_cast<jint>(type));
        });
    });
}

void facebook_deleteRequestJNI(const std::string& requestId) {
    callStatic("facebook_deleteRequest", "(Ljava/lang/String;)V", [&](eng::JniMethodInfo& m) {
        withJavaText(m.env, requestId,
                     [&](jstring javaId) { m.env->CallStaticVoidMethod(m.classID, m.methodID, javaId); });
    });
}

void openURLJNI() {
    callVoid("openURL");
}
void rateAppJNI() {
    callVoid("rateApp");
}
void showFullScreenAdJNI() {
    callVoid("showFullScreenAd");
}
// "(I)V" stands for one int and no result. The mode is passed on unchecked, so its meaning is left
// to the Java side.
void showBannerAdJNI(int mode) {
    callStatic("showBannerAd", "(I)V", [&](eng::JniMethodInfo& m) {
        m.env->CallStaticVoidMethod(m.classID, m.methodID, static_cast<jint>(mode));
    });
}

} // extern "C"
