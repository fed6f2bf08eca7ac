// The game's one contact with the social network, whose SDK lives on the Java side: it forwards
// the game's wishes to the bridge, turns the Java side's "loaded" call-backs into a leaderboard
// and a request list, keeps the leaderboard in the settings store, and fetches profile pictures.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "social/FQFBTypes.h"
#include "social/ProfilePictureDownloader.h"
#include "engine/Ref.h"

namespace eng {
class Sprite;
}

// Told when a gift from a friend has been received.
class FQFBUtilListener {
public:
    virtual ~FQFBUtilListener() = default;
    virtual void fbGiftReceived(const std::string& uid) = 0;
};

class FQFBUtil : public eng::Ref {
public:
    static constexpr size_t kMaxEntries = 100;
    static constexpr std::int64_t kGiftIntervalSeconds = 21600;

    static FQFBUtil* sharedManager();
    static void destroyInstance();

    // Where the call-backs read the Java side's texts: the bridge's getters unless replaced.
    struct Responses {
        std::function<void(std::string&)> scores;
        std::function<void(std::string&)> friendLists;
        std::function<void(std::string&)> requests;
    };
    void setResponses(Responses responses) { responses_ = std::move(responses); }
    // Seconds since the epoch, for the gift rules: the system clock unless replaced.
    void setClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

    // Forwarded to the Java side.
    bool FB_isLogined();
    void FB_Login();
    void FB_Logout() {}
    void FB_CreateNewSession() {}
    void FB_PostToWall(long first, long second);
    void FB_PostToWallSilent(long first, long second);
    void processSendScore(long score, bool thenShow);
    void FB_SendScore(long score);
    void FB_SendAndGetScores(long score);
    void FB_GetScores();
    void FB_SendRequest(const std::string& uid, REQUEST_TYPE type);
    void FB_GetRequests();
    // Asks the Java side to delete every raw request from uid of that type; the lists stay.
    void FB_DeleteRequests(const std::string& uid, REQUEST_TYPE type);
    bool isMySelf(const std::string& uid);

    // Call-backs of the Java side, and the steps they run.
    void fbOnLoadedScores();
    void fbOnLoadedRequests();
    void fbOnLoadedFriendLists() { friendListsLoaded_ = true; }
    void FB_RandomFriend();
    void FB_PostGetScores();
    void FB_PostGetRequests();

    // Queries; an index outside the table is a failed check and yields an empty value.
    size_t getLeaderboardEntryCount() const { return leaderboard_.size(); }
    std::string getLeaderboardEntryName(size_t i) const;
    std::string getLeaderboardEntryUID(size_t i) const;
    int getLeaderboardEntryScore(size_t i) const;
    int getLeaderboardEntryMaxScore() const;
    size_t getRawRequestEntryCount() const { return rawRequests_.size(); }
    size_t getRequestEntryCount() const { return requests_.size(); }
    REQUEST_TYPE getRequestEntryType(size_t i) const;
    std::string getRequestEntryFromName(size_t i) const;
    std::string getRequestEntryFromUID(size_t i) const;
    bool isScoresLoaded() const { return scoresLoaded_; }
    bool isRequestsLoaded() const { return requestsLoaded_; }
    bool isFriendListsLoaded() const { return friendListsLoaded_; }
    const std::string& getMyUID() const { return myUID_; }

    // Gifts; i is a leaderboard index.
    void askGift(size_t i);
    void recordAskGiftTime(size_t i);
    void sendGift(size_t i);
    void receiveGift(size_t i);
    bool isAllowToAsk(const std::string& uid) const;
    bool isAllowToReceive(const std::string& uid, REQUEST_TYPE type) const;
    void setListener(FQFBUtilListener* listener) { listener_ = listener; }
    FQFBUtilListener* getListener() const { return listener_; }

    // Pictures of the leaderboard's and the requests' users, fetched into the writable directory.
    void FB_DownloadProfileImages();
    void FB_DownloadReqImages();
    // Lets go of the running job; its worker goes on to the end.
    void networkClose();
    ProfilePictureDownloader* getDownloader() const { return downloader_; }
    // A new sprite of the user's downloaded picture, else of "lb_unknown.png".
    eng::Sprite* FB_GetProfilePicture(const std::string& uid) const;

    void saveLeaderBoardList();
    void loadLeaderBoardList();

    ~FQFBUtil() override;

private:
    FQFBUtil() = default;
    bool init();
    const LeaderboardEntry* leaderboardEntry(size_t i) const;
    const RequestEntry* requestEntry(size_t i) const;
    void downloadPictures(const std::vector<std::string>& uids);
    std::int64_t now() const { return clock_(); }

    Responses responses_;
    std::function<std::int64_t()> clock_;
    eng::RefPtr<ProfilePictureDownloader> downloader_;
    bool scoresLoaded_ = false;
    bool requestsLoaded_ = false;
    bool friendListsLoaded_ = false;
    std::string myUID_;
    std::vector<LeaderboardEntry> leaderboard_;
    std::vector<RequestEntry> rawRequests_;
    std::vector<RequestEntry> requests_;
    FQFBUtilListener* listener_ = nullptr;
};
