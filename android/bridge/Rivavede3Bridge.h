// Outgoing calls to the static methods of the Java class "com/fernquill/rivavede3/Rivavede3".
// Every call does nothing when there is no VM, no class or no such method: the boolean is then
// false and the text getters leave the caller's text empty.
#pragma once

#include <string>

extern "C" {

bool facebook_IsSessionValidJNI();
void facebook_loginJNI();
void facebook_postScoreJNI(int score, int thenShow);
void facebook_postToWallJNI(int first, int second);
void facebook_postToWallSilentJNI(int first, int second);
void facebook_postAchievementJNI(int value, const std::string& text);
void facebook_showRequestsJNI();
void facebook_showScoresJNI();
void facebook_showFriendListsJNI();

// Each getter clears the caller's text, then assigns what the Java method returned, if anything.
void facebook_getScoresResponseJNI(std::string& text);
void facebook_getFriendListsResponseJNI(std::string& text);
void facebook_getRequestsResponseJNI(std::string& text);
void facebook_getCurrentUserUIDJNI(std::string& text);

void facebook_sendRequestJNI(const std::string& uid, int type);
void facebook_deleteRequestJNI(const std::string& requestId);

void openURLJNI();
void rateAppJNI();
void showFullScreenAdJNI();
void showBannerAdJNI(int mode);

} // extern "C"
