// The Java side's "loaded" call-backs: parsing, the friend-list merge, the sort and the filter.
#include "engine/Log.h"
#include "social/FQFBResponseParser.h"
#include "social/FQFBUtil.h"

namespace {

std::string fetch(const std::function<void(std::string&)>& source) {
    std::string text;
    if (source) source(text);
    return text;
}

} // namespace

void FQFBUtil::fbOnLoadedScores() {
    eng::log("fbOnLoadedScores");
    const std::string text = fetch(responses_.scores);
    if (text.empty()) return;
    auto entries = FQFBResponseParser::parseScores(text, kMaxEntries);
    if (!entries) return;
    leaderboard_ = std::move(*entries);
    // An empty leaderboard is not stored, so the last one is still there at the next start.
    if (leaderboard_.empty()) {
        scoresLoaded_ = true;
        return;
    }
    FB_RandomFriend();
}

void FQFBUtil::FB_RandomFriend() {
    // Of distinct friends the first hundred always fill the table, whoever of them is listed.
    const auto friends = FQFBResponseParser::parseFriendLists(fetch(responses_.friendLists), kMaxEntries);
    if (!friends) return;
    for (const LeaderboardEntry& friendEntry : *friends) {
        if (leaderboard_.size() >= kMaxEntries) break;
        const bool listed =
            std::any_of(leaderboard_.begin(), leaderboard_.end(),
                        [&](const LeaderboardEntry& entry) { return entry.uid == friendEntry.uid; });
        if (!listed) leaderboard_.push_back(friendEntry);
    }
    FB_PostGetScores();
}

void FQFBUtil::FB_PostGetScores() {
    // Swaps only on a strictly lower score, as the stored leaderboards always were ordered.
    for (size_t i = 0; i < leaderboard_.size(); ++i)
        for (size_t j = i + 1; j < leaderboard_.size(); ++j)
            if (leaderboard_[i].score < leaderboard_[j].score) std::swap(leaderboard_[i], leaderboard_[j]);
    saveLeaderBoardList();
    scoresLoaded_ = true;
}

void FQFBUtil::fbOnLoadedRequests() {
    eng::log("fbOnLoadedRequests");
    const std::string text = fetch(responses_.requests);
    if (text.empty()) return;
    auto requests = FQFBResponseParser::parseRequests(text, kMaxEntries);
    if (!requests) return;
    rawRequests_ = std::move(*requests);
    FB_PostGetRequests();
}

void FQFBUtil::FB_PostGetRequests() {
    // Of several requests of one kind from one friend only the last one stays.
    requests_.clear();
    for (size_t i = 0; i < rawRequests_.size(); ++i) {
        const auto later = std::find_if(rawRequests_.begin() + static_cast<long>(i) + 1, rawRequests_.end(),
                                        [&](const RequestEntry& other) {
                                            return other.fromUID == rawRequests_[i].fromUID &&
                                                   other.type == rawRequests_[i].type;
                                        });
        if (later == rawRequests_.end()) requests_.push_back(rawRequests_[i]);
    }
    requestsLoaded_ = true;
}
