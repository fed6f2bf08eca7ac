package com.fernquill.rivavede3;

import java.util.ArrayList;
import java.util.List;

// Stands in for the application's activity in the bridge tests: it records every call with its
// arguments, answers with canned texts, and calls the native side back the way the real one does.
public final class Rivavede3 {
    private static final List<String> calls = new ArrayList<>();
    private static boolean sessionValid;
    private static boolean failing;
    private static String scoresResponse;
    private static String friendListsResponse;
    private static String requestsResponse;
    private static String currentUserUID;

    private Rivavede3() {}

    // The native entry points of the core.
    private static native void fbOnLoadedScores();
    private static native void fbOnLoadedRequests();
    private static native void fbOnLoadedFriendLists();
    private static native void appRated();

    // Controls for the tests.
    public static void reset() {
        calls.clear();
        sessionValid = false;
        failing = false;
        scoresResponse = null;
        friendListsResponse = null;
        requestsResponse = null;
        currentUserUID = null;
    }

    public static void setSessionValid(boolean valid) { sessionValid = valid; }

    // From now on every method records its call and then throws.
    public static void setFailing(boolean fail) { failing = fail; }

    public static void setResponses(String scores, String friendLists, String requests, String uid) {
        scoresResponse = scores;
        friendListsResponse = friendLists;
        requestsResponse = requests;
        currentUserUID = uid;
    }

    // A user id holding accented, astral, NUL and lone-surrogate characters.
    public static void useUnicodeUserUID() { currentUserUID = "h\u00e9llo \ud83d\ude00 \u0000 end\ud800"; }

    // The calls so far, one a line, texts with everything outside printable ASCII as \\uXXXX.
    public static String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    private static void record(String call) {
        calls.add(call);
        if (failing) throw new IllegalStateException("failing on purpose: " + call);
    }

    private static String escaped(String text) {
        StringBuilder out = new StringBuilder();
        for (char c : text.toCharArray()) {
            if (c >= 0x20 && c < 0x7f) out.append(c);
            else out.append(String.format("\\u%04x", (int) c));
        }
        return out.toString();
    }

    // The methods the core calls.
    public static boolean facebook_IsSessionValid() {
        record("facebook_IsSessionValid");
        return sessionValid;
    }

    public static void facebook_login() { record("facebook_login"); }

    public static void facebook_postScore(int score, int thenShow) {
        record("facebook_postScore " + score + " " + thenShow);
    }

    public static void facebook_postToWall(int first, int second) {
        record("facebook_postToWall " + first + " " + second);
    }

    public static void facebook_postToWallSilent(int first, int second) {
        record("facebook_postToWallSilent " + first + " " + second);
    }

    public static void facebook_postAchievement(int value, String text) {
        record("facebook_postAchievement " + value + " " + escaped(text));
    }

    public static void facebook_showRequests() {
        record("facebook_showRequests");
        fbOnLoadedRequests();
    }

    public static void facebook_showScores() {
        record("facebook_showScores");
        fbOnLoadedScores();
    }

    public static void facebook_showFriendLists() {
        record("facebook_showFriendLists");
        fbOnLoadedFriendLists();
    }

    public static String facebook_getScoresResponse() {
        record("facebook_getScoresResponse");
        return scoresResponse;
    }

    public static String facebook_getFriendListsResponse() {
        record("facebook_getFriendListsResponse");
        return friendListsResponse;
    }

    public static String facebook_getRequestsResponse() {
        record("facebook_getRequestsResponse");
        return requestsResponse;
    }

    public static String facebook_getCurrentUserUID() {
        record("facebook_getCurrentUserUID");
        return currentUserUID;
    }

    public static void facebook_sendRequest(String uid, int type) {
        record("facebook_sendRequest " + escaped(uid) + " " + type);
    }

    public static void facebook_deleteRequest(String requestId) {
        record("facebook_deleteRequest " + escaped(requestId));
    }

    public static void openURL() { record("openURL"); }

    public static void rateApp() {
        record("rateApp");
        appRated();
    }

    public static void showFullScreenAd() { record("showFullScreenAd"); }

    public static void showBannerAd(int mode) { record("showBannerAd " + mode); }
}
