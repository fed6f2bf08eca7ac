/*
 * Drives the Facebook facade through its loading callbacks with prepared JSON texts and a clock
 * that the tests move by hand. loadScores() and loadRequests() put the text in place first and
 * then call the callback, upon which the facade fetches it, parses it and fills its tables.
 * restart() destroys the instance and makes a new one, which shows what was really stored. The
 * tests cover merging and sorting, the bounds of the tables, unusable input, the six-hour rule for
 * gifts and the profile pictures.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/util/FQStorage.h"

#include <SDL_image.h>

#include <fstream>
#include <tuple>

#include "common/EngineTest.h"
#include "engine/FileUtils.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "player/Player.h"
#include "social/FQFBUtil.h"

namespace {

// A scores response for (name, id, score) rows, and a friend list for (name, uid) rows.
std::string scoresJson(const std::vector<std::tuple<std::string, std::string, int>>& rows) {
    // Rows are written with a comma after each, and the last one is taken off again; with no rows
    // there is none to take. Names go in unescaped, so a row must not contain quotes or
    // backslashes.
    std::string json = "{\"data\":[";
    for (const auto& [name, id, score] : rows)
        json += "{\"user\":{\"name\":\"" + name + "\",\"id\":\"" + id +
                "\"},\"score\":" + std::to_string(score) + "},";
    if (!rows.empty()) json.pop_back();
    return json + "]}";
}

// The uid is written as a number here, while the scores carry the id as text; the facade has to
// see 2 and "2" as the same friend.
std::string friendsJson(const std::vector<std::pair<std::string, long long>>& rows) {
    std::string json = "{\"data\":[";
    for (const auto& [name, uid] : rows)
        json += "{\"name\":\"" + name + "\",\"uid\":" + std::to_string(uid) + "},";
    if (!rows.empty()) json.pop_back();
    return json + "]}";
}

// The sender's name is made from the id, so friend 7 is called N7.
std::string requestsJson(const std::vector<std::tuple<std::string, std::string, std::string>>& rows) {
    std::string json = "{\"data\":[";
    for (const auto& [id, from, kind] : rows)
        json += "{\"id\":\"" + id + "\",\"from\":{\"name\":\"N" + from + "\",\"id\":\"" + from +
                "\"},\"data\":\"" + kind + "\"},";
    if (!rows.empty()) json.pop_back();
    return json + "]}";
}

class FQFBUtilTest : public rvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        facade_ = FQFBUtil::sharedManager();
        ASSERT_NE(facade_, nullptr);
        connect(facade_);
    }

    // Canned texts and a test clock in place of the Java side and the system clock.
    void connect(FQFBUtil* facade) {
        // The order is scores, friends, requests. The functions read the members when they are
        // called, so a test changes the next response by assigning to a member.
        facade->setResponses({[this](std::string& text) { text = scores_; },
                              [this](std::string& text) { text = friends_; },
                              [this](std::string& text) { text = requests_; }});
        facade->setClock([this] { return now_; });
    }

    // The friend list is part of the same load, so it defaults to a valid empty one; an unusable
    // list would keep the scores from counting as loaded.
    void loadScores(const std::string& scores, const std::string& friends = "{\"data\":[]}") {
        scores_ = scores;
        friends_ = friends;
        facade_->fbOnLoadedScores();
    }

    void loadRequests(const std::string& requests) {
        requests_ = requests;
        facade_->fbOnLoadedRequests();
    }

    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (size_t i = 0; i < facade_->getLeaderboardEntryCount(); ++i)
            all.push_back(facade_->getLeaderboardEntryName(i));
        return all;
    }

    bool hasUID(const std::string& uid) const {
        for (size_t i = 0; i < facade_->getLeaderboardEntryCount(); ++i)
            if (facade_->getLeaderboardEntryUID(i) == uid) return true;
        return false;
    }

    // The facade as the next start of the game finds it.
    FQFBUtil* restart() {
        // Pointers to the old instance are dead after this. The new one knows neither the prepared
        // texts nor the test clock, hence the second connect().
        FQFBUtil::destroyInstance();
        facade_ = FQFBUtil::sharedManager();
        connect(facade_);
        return facade_;
    }

    // The -1 tells a value that was not stored from a stored 0.
    static int stored(const std::string& key) {
        return eng::SettingsStore::getInstance()->getIntegerForKey(key, -1);
    }

    FQFBUtil* facade_ = nullptr;
    std::string scores_, friends_, requests_;
    // In seconds. It stands still unless a test moves it, and its 64 bits are needed for the times
    // past 2038.
    std::int64_t now_ = 1'700'000'000;
};

TEST_F(FQFBUtilTest, ScoresMergeWithFriendsSortAndPersist) {
    // The scores come unsorted, and uid 2 is also in the friend list under another name: Bo keeps
    // the name and the score from the scores, and Cy is added with 0 points.
    loadScores(scoresJson({{"Bo", "2", 50}, {"Ann", "1", 100}}), friendsJson({{"Bo again", 2}, {"Cy", 3}}));
    EXPECT_TRUE(facade_->isScoresLoaded());
    EXPECT_EQ(names(), (std::vector<std::string>{"Ann", "Bo", "Cy"})) << "a listed friend is not added again";
    EXPECT_EQ(facade_->getLeaderboardEntryUID(2), "3");
    EXPECT_EQ(facade_->getLeaderboardEntryScore(2), 0);
    EXPECT_EQ(facade_->getLeaderboardEntryMaxScore(), 100);
    EXPECT_EQ(stored("LeaderBoardListNum"), 3);
    EXPECT_EQ(stored("LeaderBoardListScore0"), 100);

    // The table comes back from the store, but the loaded flag stays false, because it speaks of a
    // response received since the start.
    FQFBUtil* again = restart();
    EXPECT_FALSE(again->isScoresLoaded());
    EXPECT_EQ(names(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    EXPECT_EQ(again->getLeaderboardEntryUID(0), "1");
}

TEST_F(FQFBUtilTest, EntriesSwapOnlyOnAStrictlyLowerScore) {
    struct Case {
        std::vector<std::tuple<std::string, std::string, int>> scores;
        std::vector<std::string> sorted;
    };
    // In the second case A is compared with C, which has more points, and the two change places:
    // A, B, C becomes C, B, A. B and A are equal and are left alone, so A ends up behind B
    // although it came first.
    const Case cases[] = {
        {{{"A", "1", 1}, {"B", "2", 1}}, {"A", "B"}},
        {{{"A", "1", 1}, {"B", "2", 1}, {"C", "3", 2}}, {"C", "B", "A"}}, // not the order a stable sort keeps
        {{{"A", "1", -5}, {"B", "2", 3}, {"C", "3", 0}}, {"B", "C", "A"}},
    };
    for (const Case& c : cases) {
        loadScores(scoresJson(c.scores));
        EXPECT_EQ(names(), c.sorted);
    }
}

TEST_F(FQFBUtilTest, EmptyDataEmptiesTheTableButNotTheStore) {
    loadScores(scoresJson({{"Ann", "1", 10}}));
    // An empty list is a valid answer, so it counts as loaded and clears the table in memory. It
    // is not written to the store, which is why Ann is back after the restart.
    loadScores("{\"data\":[]}");
    EXPECT_TRUE(facade_->isScoresLoaded());
    EXPECT_EQ(facade_->getLeaderboardEntryCount(), 0u);
    EXPECT_EQ(facade_->getLeaderboardEntryMaxScore(), 0);
    restart();
    EXPECT_EQ(names(), std::vector<std::string>{"Ann"});
}

TEST_F(FQFBUtilTest, UnusableScoresChangeNothing) {
    loadScores(scoresJson({{"Ann", "1", 10}}));
    facade_->FB_GetScores(); // clears the loaded flag; the Java side is absent here
    // Valid JSON, and an element that is not an object would be accepted, as the 4 in
    // MissingMembersReadAsDefaults is. It is the nesting of a hundred levels that makes this text
    // unusable.
    const std::string deep = "{\"data\":" + std::string(100, '[') + std::string(100, ']') + "}";
    // Among these are texts that break off, a "data" that is no array, a missing "data", and an
    // outermost value that is no object.
    for (const std::string& bad :
         {std::string(), std::string("not json"), std::string("{\"data\":[{\"score\":1}"),
          std::string("{\"data\":{}}"), std::string("[{\"data\":[]}]"), std::string("{}"),
          std::string("\"data\""), deep}) {
        SCOPED_TRACE(bad);
        loadScores(bad);
        EXPECT_FALSE(facade_->isScoresLoaded());
        // The table loaded before has to survive: a bad response must not wipe out what is being
        // shown.
        EXPECT_EQ(names(), std::vector<std::string>{"Ann"});
    }
}

TEST_F(FQFBUtilTest, UnusableFriendListLeavesTheNewTableUnsortedAndUnstored) {
    loadScores(scoresJson({{"Ann", "1", 10}}));
    facade_->FB_GetScores();
    // The scores are taken over before the friend list is read. When the list then fails, the new
    // rows stand in the order they came, Bo with 1 before Cy with 5, and the store still holds the
    // one entry of Ann.
    loadScores(scoresJson({{"Bo", "2", 1}, {"Cy", "3", 5}}), "{\"data\":");
    EXPECT_FALSE(facade_->isScoresLoaded());
    EXPECT_EQ(names(), (std::vector<std::string>{"Bo", "Cy"}));
    EXPECT_EQ(stored("LeaderBoardListNum"), 1);
}

TEST_F(FQFBUtilTest, MissingMembersReadAsDefaults) {
    // Three score rows and one friend make the four entries. The second row has members of the
    // wrong type and the third is no object, so both fall back to "unknown", "0" and 0 points. The
    // three rows with id "0" all stay, since it is the friends who are checked against the table.
    loadScores("{\"data\":[{\"score\":7},{\"user\":{\"name\":[1],\"id\":{}},\"score\":\"9\"},4]}",
               "{\"data\":[{\"uid\":12},{\"name\":\"NoUid\"}]}");
    ASSERT_EQ(facade_->getLeaderboardEntryCount(), 4u);
    EXPECT_EQ(facade_->getLeaderboardEntryName(0), "unknown");
    EXPECT_EQ(facade_->getLeaderboardEntryUID(0), "0");
    EXPECT_EQ(facade_->getLeaderboardEntryScore(0), 7);
    EXPECT_EQ(facade_->getLeaderboardEntryScore(1), 0) << "a score given as text is not a number";
    // The friend without "uid" has "0", already listed; the one without a name is "unknown".
    EXPECT_EQ(facade_->getLeaderboardEntryUID(3), "12");
    EXPECT_EQ(facade_->getLeaderboardEntryName(3), "unknown");
}

TEST_F(FQFBUtilTest, TablesHoldAtMostAHundredEntries) {
    std::vector<std::pair<std::string, long long>> friends;
    // These ids do not fit into 32 bits, so one that was cut short on the way would not be found
    // below.
    for (int i = 0; i < 150; ++i)
        friends.push_back({"F" + std::to_string(i), 5'000'000'000LL + i});
    std::vector<std::tuple<std::string, std::string, int>> scores;
    for (int i = 0; i < 150; ++i)
        scores.push_back({"S" + std::to_string(i), std::to_string(i + 1), i});
    // With 60 places taken by scores, 40 are left for friends: those numbered 0 to 39.
    std::vector<std::tuple<std::string, std::string, int>> someScores(scores.begin(), scores.begin() + 60);
    struct Case {
        const char* why;
        std::string scores, friends;
    };
    for (const Case& c : {Case{"150 friends", scoresJson({{"S", "1", 1}}), friendsJson(friends)},
                          Case{"150 scores", scoresJson(scores), friendsJson(friends)},
                          Case{"60 scores, then friends", scoresJson(someScores), friendsJson(friends)}}) {
        SCOPED_TRACE(c.why);
        loadScores(c.scores, c.friends);
        EXPECT_EQ(facade_->getLeaderboardEntryCount(), 100u);
        EXPECT_EQ(stored("LeaderBoardListNum"), 100);
    }
    // Relies on the last case of the loop being the one with 60 scores: 5000000039 is the last
    // friend to find a place there.
    EXPECT_TRUE(hasUID("5000000039")) << "64-bit ids are written in full";

    std::vector<std::tuple<std::string, std::string, std::string>> requests;
    // Each request has a different sender, so the filter drops none of them and both counts show
    // the bound itself.
    for (int i = 0; i < 150; ++i)
        requests.push_back({"r" + std::to_string(i), std::to_string(i), "coins"});
    loadRequests(requestsJson(requests));
    EXPECT_EQ(facade_->getRawRequestEntryCount(), 100u);
    EXPECT_EQ(facade_->getRequestEntryCount(), 100u);
}

TEST_F(FQFBUtilTest, StoredCountOutsideTheTableIsCappedOnLoad) {
    // The stored number decides how many entries are read back, so one that does not fit has to be
    // brought into the range of 0 to 100 first.
    eng::SettingsStore::getInstance()->setIntegerForKey("LeaderBoardListNum", 5000);
    EXPECT_EQ(restart()->getLeaderboardEntryCount(), 100u);
    eng::SettingsStore::getInstance()->setIntegerForKey("LeaderBoardListNum", -3);
    EXPECT_EQ(restart()->getLeaderboardEntryCount(), 0u);
}

TEST_F(FQFBUtilTest, RequestFilterKeepsTheLastOfAKindPerFriend) {
    // Of the three "ask" requests of friend 7 the last one, a3, remains. What is kept stays in the
    // order of arrival: c1, x, a3. "hello" is no known kind and is kept as REQUEST_TYPE_NONE. The
    // raw table still counts all five.
    loadRequests(requestsJson({{"a1", "7", "ask"},
                               {"c1", "7", "coins"},
                               {"a2", "7", "ask"},
                               {"x", "8", "hello"},
                               {"a3", "7", "ask"}}));
    EXPECT_TRUE(facade_->isRequestsLoaded());
    EXPECT_EQ(facade_->getRawRequestEntryCount(), 5u);
    ASSERT_EQ(facade_->getRequestEntryCount(), 3u);
    EXPECT_EQ(facade_->getRequestEntryType(0), REQUEST_TYPE_COINS);
    EXPECT_EQ(facade_->getRequestEntryType(1), REQUEST_TYPE_NONE);
    EXPECT_EQ(facade_->getRequestEntryType(2), REQUEST_TYPE_ASK);
    EXPECT_EQ(facade_->getRequestEntryFromUID(2), "7");
    EXPECT_EQ(facade_->getRequestEntryFromName(2), "N7");

    loadRequests("{\"data\":[]}");
    EXPECT_EQ(facade_->getRawRequestEntryCount(), 0u);
    EXPECT_EQ(facade_->getRequestEntryCount(), 0u);

    // Clears the loaded flag, so that the false below is the result of the broken text and not
    // left over from before.
    facade_->FB_GetRequests();
    loadRequests("{\"data\":[{\"from\":");
    EXPECT_FALSE(facade_->isRequestsLoaded());
}

TEST_F(FQFBUtilTest, AskingIsAllowedOnceEverySixHours) {
    loadScores(scoresJson({{"Ann", "1", 10}}));
    EXPECT_TRUE(facade_->isAllowToAsk("1")) << "never asked";
    // The argument is the index in the table, not the id; entry 0 is Ann, whose id is "1".
    facade_->recordAskGiftTime(0);
    // Exactly six hours later it is still refused; more than the interval has to have passed,
    // hence the extra second below.
    now_ += FQFBUtil::kGiftIntervalSeconds;
    EXPECT_FALSE(facade_->isAllowToAsk("1"));
    now_ += 1;
    EXPECT_TRUE(facade_->isAllowToAsk("1"));
    EXPECT_TRUE(facade_->isAllowToAsk("2")) << "times are per friend";
}

TEST_F(FQFBUtilTest, TheSixHoursHoldPast2038AndOldRecordsStillRead) {
    loadScores(scoresJson({{"Ann", "1", 10}, {"Bo", "2", 5}}));
    loadRequests(requestsJson({{"c1", "1", "coins"}}));
    // The first start is one more than a signed 32-bit number can hold. The other two would be cut
    // to 5 and 0 in 32 bits, and a time so long ago would wrongly allow asking again ten seconds
    // later.
    for (const std::int64_t start :
         {std::int64_t{1} << 31, (std::int64_t{1} << 32) + 5, std::int64_t{1} << 40}) {
        now_ = start;
        facade_->recordAskGiftTime(0);
        facade_->receiveGift(0);
        now_ += 10;
        EXPECT_FALSE(facade_->isAllowToAsk("1")) << "asked ten seconds ago, at " << start;
        EXPECT_FALSE(facade_->isAllowToReceive("1", REQUEST_TYPE_COINS)) << start;
        now_ += FQFBUtil::kGiftIntervalSeconds;
        EXPECT_TRUE(facade_->isAllowToAsk("1")) << start;
        EXPECT_TRUE(facade_->isAllowToReceive("1", REQUEST_TYPE_COINS)) << start;
    }
    // A record of before keeps the time as a 32-bit number.
    FQStorage::sharedManager()->setIntForKey(2000000000, "FBS2");
    // The clock is set back for this part. That does not disturb it, as Bo has a record of his own
    // under "FBS" and his id.
    now_ = 2000000000 + 10;
    EXPECT_FALSE(facade_->isAllowToAsk("2"));
    now_ += FQFBUtil::kGiftIntervalSeconds;
    EXPECT_TRUE(facade_->isAllowToAsk("2"));
}

TEST_F(FQFBUtilTest, GiftsAreReceivedOnceEverySixHours) {
    struct Recorder : FQFBUtilListener {
        std::vector<std::string> uids;
        void fbGiftReceived(const std::string& uid) override { uids.push_back(uid); }
    } listener;
    loadScores(scoresJson({{"Ann", "1", 10}, {"Bo", "2", 5}}));
    EXPECT_FALSE(facade_->isAllowToReceive("1", REQUEST_TYPE_COINS)) << "no requests at all";
    // Receiving needs a waiting request of the same kind from the same friend, so each of the two
    // may be received as its own kind and not as the other.
    loadRequests(requestsJson({{"c1", "1", "coins"}, {"a1", "2", "ask"}}));
    EXPECT_TRUE(facade_->isAllowToReceive("1", REQUEST_TYPE_COINS));
    EXPECT_FALSE(facade_->isAllowToReceive("2", REQUEST_TYPE_COINS));
    EXPECT_TRUE(facade_->isAllowToReceive("2", REQUEST_TYPE_ASK));
    EXPECT_FALSE(facade_->isAllowToReceive("1", REQUEST_TYPE_ASK));
    EXPECT_FALSE(facade_->isAllowToReceive("1", REQUEST_TYPE_NONE));

    facade_->setListener(&listener);
    facade_->receiveGift(0);
    EXPECT_EQ(listener.uids, std::vector<std::string>{"1"});
    // The request is still in the table; it is the time recorded by receiveGift() that refuses it,
    // so it becomes receivable again once the six hours are over.
    EXPECT_FALSE(facade_->isAllowToReceive("1", REQUEST_TYPE_COINS));
    now_ += FQFBUtil::kGiftIntervalSeconds + 1;
    EXPECT_TRUE(facade_->isAllowToReceive("1", REQUEST_TYPE_COINS));
    // The listener is a local object and the facade outlives it, so it has to be taken off before
    // the function ends.
    facade_->setListener(nullptr);
}

TEST_F(FQFBUtilTest, WithoutJavaNothingLoadsNobodyIsMyselfAndPostsAreMarked) {
    EXPECT_FALSE(facade_->FB_isLogined());
    facade_->FB_GetScores();
    facade_->FB_GetRequests();
    EXPECT_FALSE(facade_->isScoresLoaded());
    EXPECT_FALSE(facade_->isRequestsLoaded());
    EXPECT_FALSE(facade_->isMySelf(""));
    facade_->FB_PostToWallSilent(1, 2);
    EXPECT_TRUE(Player::sharedPlayer()->isFacebookPosted) << "set even when the post goes nowhere";
}

TEST_F(FQFBUtilTest, IndexOutsideTheTablesIsAFailedCheck) {
    // The tables are empty at this point, so index 0 is outside too. Each call returns a default
    // and logs one failed check, which makes three.
    EXPECT_EQ(facade_->getLeaderboardEntryName(0), "");
    EXPECT_EQ(facade_->getLeaderboardEntryScore(3), 0);
    EXPECT_EQ(facade_->getRequestEntryType(0), REQUEST_TYPE_NONE);
    EXPECT_EQ(log().count("Assert failed: FQFBUtil:"), 3);
}

TEST_F(FQFBUtilTest, ProfilePictureIsTheDownloadedFileElseTheUnknownFace) {
    // A width of 6 is used as the mark of this picture, since JPEG may alter the colours but keeps
    // the size.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(IMG_SaveJPG(picture, (dataDir() + "42.jpg").c_str(), 90), 0);
    SDL_FreeSurface(picture);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the facade looks at it.
    std::ofstream(dataDir() + "43.jpg") << "not a picture";

    eng::Sprite* face = facade_->FB_GetProfilePicture("42");
    ASSERT_TRUE(face && face->texture());
    EXPECT_EQ(face->texture()->pixelsWide(), 6);
    eng::Sprite* unknown = eng::Sprite::create("lb_unknown.png");
    ASSERT_TRUE(unknown && unknown->texture());
    // 43 has a file that is no picture and 44 has none. "../42" must not be taken as a path, and
    // an empty id names nobody. Each has to give the unknown face, recognised by its width.
    for (const std::string uid : {"43", "44", "../42", ""}) {
        SCOPED_TRACE(uid);
        eng::Sprite* fallback = facade_->FB_GetProfilePicture(uid);
        ASSERT_TRUE(fallback && fallback->texture());
        EXPECT_EQ(fallback->texture()->pixelsWide(), unknown->texture()->pixelsWide());
    }
}

TEST_F(FQFBUtilTest, DownloadJobIsKeptUntilTheNetworkIsClosed) {
    // A closed loopback port: the job fails fast and never leaves the machine.
    eng::SettingsStore::getInstance()->setStringForKey(ProfilePictureDownloader::kHostKey, "127.0.0.1:9");
    // The second id would lead out of the picture folder if it became part of a file name. It is
    // left out with one log line, and the job for Ann is started all the same.
    loadScores(scoresJson({{"Ann", "1", 10}, {"Evil", "../../x", 5}}));
    facade_->FB_DownloadProfileImages();
    ASSERT_NE(facade_->getDownloader(), nullptr);
    EXPECT_EQ(log().count("skipped a user id"), 1);
    // Releases what was only autoreleased. A downloader without a reference from the facade would
    // be gone after this.
    eng::AutoreleasePool::shared().drain();
    EXPECT_NE(facade_->getDownloader(), nullptr) << "the facade holds its own reference";
    facade_->networkClose();
    EXPECT_EQ(facade_->getDownloader(), nullptr);
    // Giving up the reference does not end a job that is running, so the test waits for it, up to
    // 2000 * 5 ms = 10 seconds, and leaves no work behind for the tests that follow.
    for (int i = 0; i < 2000 && !ProfilePictureDownloader::completed(); ++i)
        SDL_Delay(5);
    EXPECT_TRUE(ProfilePictureDownloader::completed());
}

} // namespace
