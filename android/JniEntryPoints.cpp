#include "android/JniEntryPoints.h"

#include "social/FQFBUtil.h"
#include "social/SocialPlayerFlags.h"

namespace {

// sharedManager() yields none only when the facade cannot be made; the call-back is then lost.
template <class Call> void withFacade(Call&& call) {
    if (FQFBUtil* facade = FQFBUtil::sharedManager()) call(*facade);
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_fernquill_rivavede3_Rivavede3_fbOnLoadedScores(JNIEnv*, jclass) {
    withFacade([](FQFBUtil& facade) { facade.fbOnLoadedScores(); });
}

JNIEXPORT void JNICALL Java_com_fernquill_rivavede3_Rivavede3_fbOnLoadedRequests(JNIEnv*, jclass) {
    withFacade([](FQFBUtil& facade) { facade.fbOnLoadedRequests(); });
}

JNIEXPORT void JNICALL Java_com_fernquill_rivavede3_Rivavede3_fbOnLoadedFriendLists(JNIEnv*, jclass) {
    withFacade([](FQFBUtil& facade) { facade.fbOnLoadedFriendLists(); });
}

JNIEXPORT void JNICALL Java_com_fernquill_rivavede3_Rivavede3_appRated(JNIEnv*, jclass) {
    markGameRated();
}

} // extern "C"
