/*
 * Holds the single manager object and passes sign-in, wall post, score and request calls on to the
 * Java bridge. The calls that fetch scores or requests return no data: they clear a loaded flag
 * and start the work, and callers watch the flag before reading the lists. The indexed getters all
 * go through two checked lookups that answer null outside the list, from which each getter makes
 * its empty value.
 */
#include "social/FQFBUtil.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include "social/SocialPlayerFlags.h"
#include "android/bridge/Rivavede3Bridge.h"
#include "engine/Log.h"
#include "engine/Singletons.h"

namespace {

FQFBUtil* instance = nullptr;

// The Java side takes 32-bit integers.
int toJavaInt(long value) {
    // Out-of-range values stick to the nearest limit instead of wrapping: where long has 64 bits,
    // 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

} // namespace

// The object is published only after init succeeds, so a failure returns null and the next call
// tries again.
FQFBUtil* FQFBUtil::sharedManager() {
    if (!instance) {
        auto* created = new FQFBUtil();
        if (!created->init()) {
            delete created;
            return nullptr;
        }
        instance = created;
        eng::registerSingletonReset(&FQFBUtil::destroyInstance);
    }
    return instance;
}

void FQFBUtil::destroyInstance() {
    if (FQFBUtil* old = instance) {
        // Cleared before the release, so code run during destruction can't get the old object from
        // the pointer.
        instance = nullptr;
        old->release();
    }
}

bool FQFBUtil::init() {
    responses_ = {facebook_getScoresResponseJNI, facebook_getFriendListsResponseJNI,
                  facebook_getRequestsResponseJNI};
    clock_ = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    downloader_.reset();
    leaderboard_.clear();
    rawRequests_.clear();
    requests_.clear();
    listener_ = nullptr;
    loadLeaderBoardList();
    // Set after the stored leaderboard is read: entries from the settings store don't count as
    // loaded scores.
    scoresLoaded_ = requestsLoaded_ = friendListsLoaded_ = false;
    return true;
}

FQFBUtil::~FQFBUtil() {
    // Covers an object destroyed other than through destroyInstance, which would leave the pointer
    // dangling.
    if (instance == this) instance = nullptr;
}

bool FQFBUtil::FB_isLogined() {
    return facebook_IsSessionValidJNI();
}

void FQFBUtil::FB_Login() {
    facebook_loginJNI();
}

void FQFBUtil::FB_PostToWall(long first, long second) {
    markPostedToWall();
    // The bridge is given the two values in reverse order, second before first, as in the silent
    // variant.
    facebook_postToWallJNI(toJavaInt(second), toJavaInt(first));
}

void FQFBUtil::FB_PostToWallSilent(long first, long second) {
    markPostedToWall();
    facebook_postToWallSilentJNI(toJavaInt(second), toJavaInt(first));
}

void FQFBUtil::processSendScore(long score, bool thenShow) {
    facebook_postScoreJNI(toJavaInt(score), thenShow ? 1 : 0);
}

void FQFBUtil::FB_SendScore(long score) {
    processSendScore(score, false);
}

void FQFBUtil::FB_SendAndGetScores(long score) {
    facebook_showFriendListsJNI();
    processSendScore(score, true);
}

void FQFBUtil::FB_GetScores() {
    // Lowered before asking, so an earlier answer can't pass for the new one.
    scoresLoaded_ = false;
    facebook_showFriendListsJNI();
    facebook_showScoresJNI();
}

void FQFBUtil::FB_SendRequest(const std::string& uid, REQUEST_TYPE type) {
    facebook_sendRequestJNI(uid, type);
}

void FQFBUtil::FB_GetRequests() {
    requestsLoaded_ = false;
    facebook_showRequestsJNI();
}

void FQFBUtil::FB_DeleteRequests(const std::string& uid, REQUEST_TYPE type) {
    // Goes through the raw list and deletes by request id, so several requests of one type from
    // the same user each get their own call.
    for (const RequestEntry& request : rawRequests_)
        if (request.fromUID == uid && request.type == type) facebook_deleteRequestJNI(request.requestId);
}

bool FQFBUtil::isMySelf(const std::string& uid) {
    // Asked anew on every call, which also refreshes what getMyUID returns.
    facebook_getCurrentUserUIDJNI(myUID_);
    // Without a signed-in user nobody is "myself", not even an entry with an empty id.
    return !myUID_.empty() && myUID_ == uid;
}

const LeaderboardEntry* FQFBUtil::leaderboardEntry(size_t i) const {
    ENG_ASSERT(i < leaderboard_.size(), "FQFBUtil: leaderboard index out of range");
    // Tested again after the assertion, so a bad index still gives null where assertions don't
    // stop the program.
    return i < leaderboard_.size() ? &leaderboard_[i] : nullptr;
}

const RequestEntry* FQFBUtil::requestEntry(size_t i) const {
    ENG_ASSERT(i < requests_.size(), "FQFBUtil: request index out of range");
    return i < requests_.size() ? &requests_[i] : nullptr;
}

std::string FQFBUtil::getLeaderboardEntryName(size_t i) const {
    const LeaderboardEntry* entry = leaderboardEntry(i);
    return entry ? entry->name : std::string();
}

std::string FQFBUtil::getLeaderboardEntryUID(size_t i) const {
    const LeaderboardEntry* entry = leaderboardEntry(i);
    return entry ? entry->uid : std::string();
}

int FQFBUtil::getLeaderboardEntryScore(size_t i) const {
    const LeaderboardEntry* entry = leaderboardEntry(i);
    return entry ? entry->score : 0;
}

int FQFBUtil::getLeaderboardEntryMaxScore() const {
    // Starting from 0 means an empty list, or one with only negative scores, answers 0.
    int best = 0;
    for (const LeaderboardEntry& entry : leaderboard_)
        best = std::max(best, entry.score);
    return best;
}

REQUEST_TYPE FQFBUtil::getRequestEntryType(size_t i) const {
    const RequestEntry* entry = requestEntry(i);
    // REQUEST_TYPE_NONE can therefore mean a bad index as well as a request of unknown type.
    return entry ? entry->type : REQUEST_TYPE_NONE;
}

std::string FQFBUtil::getRequestEntryFromName(size_t i) const {
    const RequestEntry* entry = requestEntry(i);
    return entry ? entry->fromName : std::string();
}

std::string FQFBUtil::getRequestEntryFromUID(size_t i) const {
    const RequestEntry* entry = requestEntry(i);
    return entry ? entry->fromUID : std::string();
}
