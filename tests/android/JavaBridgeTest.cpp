#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "social/FQFBUtil.h"
#include "player/Player.h"
#include "TestJvm.h"
#include "android/bridge/Rivavede3Bridge.h"
#include "common/EngineTest.h"
#include "common/TempDir.h"
#include "engine/JniHelper.h"
#include "engine/SettingsStore.h"

namespace {

using Calls = std::vector<std::string>;
using rvtest::JavaStandIn;

// Every outgoing call that returns nothing, with the line the stand-in records for it.
struct VoidCall {
    std::function<void()> call;
    const char* recorded;
};

const std::vector<VoidCall>& voidCalls() {
    static const std::vector<VoidCall> calls = {
        {facebook_loginJNI, "facebook_login"},
        {[] { facebook_postScoreJNI(1234, 1); }, "facebook_postScore 1234 1"},
        {[] { facebook_postToWallJNI(5, -6); }, "facebook_postToWall 5 -6"},
        {[] { facebook_postToWallSilentJNI(7, 8); }, "facebook_postToWallSilent 7 8"},
        {[] { facebook_postAchievementJNI(9, "ten"); }, "facebook_postAchievement 9 ten"},
        {[] { facebook_sendRequestJNI("1001", 2); }, "facebook_sendRequest 1001 2"},
        {[] { facebook_deleteRequestJNI("req_1"); }, "facebook_deleteRequest req_1"},
        {openURLJNI, "openURL"},
        {showFullScreenAdJNI, "showFullScreenAd"},
        {[] { showBannerAdJNI(1); }, "showBannerAd 1"},
    };
    return calls;
}

using TextGetter = void (*)(std::string&);
// Same order as the arguments of setResponses, so index i here matches the answer at index i in
// the getter test.
const TextGetter kGetters[] = {facebook_getScoresResponseJNI, facebook_getFriendListsResponseJNI,
                               facebook_getRequestsResponseJNI, facebook_getCurrentUserUIDJNI};

// Makes every outgoing call and expects the nothing results: false and empty texts.
void expectEveryCallDoesNothing() {
    for (const VoidCall& c : voidCalls())
        c.call();
    // The calls that make the Java side call back too.
    facebook_showScoresJNI();
    facebook_showRequestsJNI();
    facebook_showFriendListsJNI();
    rateAppJNI();
    EXPECT_FALSE(facebook_IsSessionValidJNI());
    for (TextGetter get : kGetters) {
        // Starts with text in it, so a getter that leaves its argument alone on failure is caught.
        std::string text = "stale";
        get(text);
        EXPECT_EQ(text, "");
    }
}

class JavaBridgeTest : public rvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NE(rvtest::bridgeJvm(), nullptr);
        eng::JniHelper::setJavaVM(rvtest::bridgeJvm());
        JavaStandIn::reset();
    }
    void TearDown() override {
        // The helper's VM is shared by the whole process; left set, it would reach tests that
        // expect no Java.
        eng::JniHelper::setJavaVM(nullptr);
        EngineTest::TearDown();
    }

    // GetEnv answers for the calling thread, so this works only on a thread attached to the VM,
    // such as the one that started it.
    static bool exceptionPending() {
        JNIEnv* env = nullptr;
        rvtest::bridgeJvm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
        return env->ExceptionCheck();
    }
};

TEST_F(JavaBridgeTest, OutgoingCallsReachJavaWithTheirArguments) {
    for (const VoidCall& c : voidCalls()) {
        c.call();
        EXPECT_EQ(JavaStandIn::takeCalls(), Calls{c.recorded});
    }
    EXPECT_FALSE(facebook_IsSessionValidJNI());
    JavaStandIn::setSessionValid(true);
    EXPECT_TRUE(facebook_IsSessionValidJNI());
    EXPECT_EQ(JavaStandIn::takeCalls(), (Calls{"facebook_IsSessionValid", "facebook_IsSessionValid"}));
}

TEST_F(JavaBridgeTest, TextGettersClearTheCallersTextAndTakeJavasAnswer) {
    JavaStandIn::setResponses("scores", "friends", "requests", "uid-1");
    const char* expected[] = {"scores", "friends", "requests", "uid-1"};
    for (size_t i = 0; i < std::size(kGetters); ++i) {
        std::string text = "stale";
        kGetters[i](text);
        EXPECT_EQ(text, expected[i]);
    }
    EXPECT_EQ(JavaStandIn::takeCalls(),
              (Calls{"facebook_getScoresResponse", "facebook_getFriendListsResponse",
                     "facebook_getRequestsResponse", "facebook_getCurrentUserUID"}));
    JavaStandIn::setResponses(nullptr, nullptr, nullptr, nullptr);
    for (TextGetter get : kGetters) {
        std::string text = "stale";
        get(text);
        EXPECT_EQ(text, "") << "a null answer";
    }
}

TEST_F(JavaBridgeTest, TextsCrossAsUtf8BothWays) {
    // U+00E9 takes two bytes in UTF-8 and one UTF-16 unit in Java. U+1F600 takes four bytes and
    // lies above 0xFFFF: 0x1F600 - 0x10000 = 0xF600, whose upper and lower ten bits, 0x3D and
    // 0x200, give the pair d83d de00.
    facebook_postAchievementJNI(1, "h\xC3\xA9llo \xF0\x9F\x98\x80");
    facebook_postAchievementJNI(2, std::string("a\0b", 3));
    // Each bad byte becomes one U+FFFD: one for FF, one for C3 without its second byte, three for
    // the encoded surrogate ED A0 80 and two for the overlong C0 AF, seven in all.
    facebook_postAchievementJNI(3, "bad \xFF \xC3 \xED\xA0\x80 \xC0\xAF end");
    EXPECT_EQ(JavaStandIn::takeCalls(), (Calls{"facebook_postAchievement 1 h\\u00e9llo \\ud83d\\ude00",
                                               "facebook_postAchievement 2 a\\u0000b",
                                               "facebook_postAchievement 3 bad \\ufffd \\ufffd "
                                               "\\ufffd\\ufffd\\ufffd \\ufffd\\ufffd end"}));
    JavaStandIn::useUnicodeUserUID();
    std::string uid;
    facebook_getCurrentUserUIDJNI(uid);
    // Twenty bytes: 12 up to the space after the emoji, 1 for the zero, 4 for " end" and 3 for
    // U+FFFD. The length is given because the text would otherwise end at the zero byte.
    EXPECT_EQ(uid, std::string("h\xC3\xA9llo \xF0\x9F\x98\x80 \0 end\xEF\xBF\xBD", 20));
}

TEST_F(JavaBridgeTest, JavaExceptionsAreClearedAndYieldNothing) {
    // With real answers set, false and empty results can come only from the exceptions.
    JavaStandIn::setSessionValid(true);
    JavaStandIn::setResponses("scores", "friends", "requests", "uid");
    JavaStandIn::setFailing(true);
    expectEveryCallDoesNothing();
    EXPECT_FALSE(exceptionPending());
    EXPECT_TRUE(log().contains("JniHelper: facebook_login threw an exception"));
    JavaStandIn::setFailing(false);
    JavaStandIn::takeCalls();
    facebook_loginJNI();
    EXPECT_EQ(JavaStandIn::takeCalls(), Calls{"facebook_login"});
}

TEST_F(JavaBridgeTest, CallsLeaveNoLocalReferencesBehind) {
    // This thread never returns to Java, so every reference a call forgets stays; the checking
    // VM reports on its standard output once they outnumber its planned capacity.
    JavaStandIn::setResponses("scores", "friends", "requests", "uid");
    ::testing::internal::CaptureStdout();
    // Ten void calls, one query and four getters make 15 calls a round and 750 in all. JNI
    // guarantees room for 16 local references, so even a single one forgotten per round adds up to
    // 50 and shows.
    for (int round = 0; round < 50; ++round) {
        for (const VoidCall& c : voidCalls())
            c.call();
        facebook_IsSessionValidJNI();
        for (TextGetter get : kGetters) {
            std::string text;
            get(text);
        }
    }
    const std::string vmOutput = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(vmOutput.find("JNI local refs"), std::string::npos) << vmOutput.substr(0, 400);
}

TEST_F(JavaBridgeTest, MissingMethodIsANoOp) {
    eng::JniMethodInfo info;
    // First the class exists but has no such signature, then the class itself is missing. Both
    // lookups raise a Java exception, which the helper must clear, as most JNI calls are not
    // allowed while one is pending.
    EXPECT_FALSE(eng::JniHelper::getStaticMethodInfo(info, "com/fernquill/rivavede3/Rivavede3",
                                                     "facebook_login", "(I)V"));
    EXPECT_FALSE(eng::JniHelper::getStaticMethodInfo(info, "com/fernquill/rivavede3/Missing",
                                                     "facebook_login", "()V"));
    EXPECT_FALSE(exceptionPending());
    EXPECT_EQ(info.env, nullptr);
}

TEST_F(JavaBridgeTest, ThreadWithoutAJavaEnvironmentMakesNoCall) {
    JavaStandIn::setResponses("scores", "friends", "requests", "uid");
    // A new C++ thread is not attached to the VM, so GetEnv gives it no environment. It is joined
    // first, so the record is read after its last call.
    std::thread([] { expectEveryCallDoesNothing(); }).join();
    EXPECT_EQ(JavaStandIn::takeCalls(), Calls{});
}

TEST_F(JavaBridgeTest, LoadedCallBacksFillTheFacade) {
    JavaStandIn::setResponses(R"({"data":[{"user":{"name":"Ann","id":"1"},"score":10}]})",
                              R"({"data":[{"name":"Bo","uid":2}]})",
                              R"({"data":[{"id":"r1","from":{"name":"Ann","id":"1"},"data":"coins"}]})", "1");
    FQFBUtil* facade = FQFBUtil::sharedManager();
    facade->FB_GetScores();
    EXPECT_TRUE(facade->isFriendListsLoaded());
    EXPECT_TRUE(facade->isScoresLoaded());
    // Ann comes from the scores and Bo from the friend list; he has no score but still gets an
    // entry, after hers.
    ASSERT_EQ(facade->getLeaderboardEntryCount(), 2u);
    EXPECT_EQ(facade->getLeaderboardEntryName(1), "Bo");
    facade->FB_GetRequests();
    EXPECT_TRUE(facade->isRequestsLoaded());
    EXPECT_EQ(facade->getRequestEntryFromName(0), "Ann");
    EXPECT_TRUE(facade->isMySelf("1"));
    EXPECT_EQ(JavaStandIn::takeCalls(),
              (Calls{"facebook_showFriendLists", "facebook_showScores", "facebook_getScoresResponse",
                     "facebook_getFriendListsResponse", "facebook_showRequests",
                     "facebook_getRequestsResponse", "facebook_getCurrentUserUID"}));
    EXPECT_TRUE(log().contains("fbOnLoadedScores"));
    EXPECT_TRUE(log().contains("fbOnLoadedRequests"));
}

TEST_F(JavaBridgeTest, FacadeForwardsWithThePartsArguments) {
    JavaStandIn::setResponses(R"({"data":[{"user":{"name":"Ann","id":"1"},"score":10}]})", R"({"data":[]})",
                              R"({"data":[{"id":"a1","from":{"id":"1"},"data":"ask"},
                                          {"id":"c1","from":{"id":"1"},"data":"coins"},
                                          {"id":"a2","from":{"id":"1"},"data":"ask"}]})",
                              nullptr);
    FQFBUtil* facade = FQFBUtil::sharedManager();
    facade->FB_GetScores();
    facade->FB_GetRequests();
    JavaStandIn::takeCalls();
    EXPECT_FALSE(Player::sharedPlayer()->isFacebookPosted);
    // The facade swaps the two numbers: (1, 2) reaches Java as 2 1, and (3, 4) below as 4 3.
    facade->FB_PostToWall(1, 2);
    EXPECT_TRUE(Player::sharedPlayer()->isFacebookPosted);
    facade->FB_PostToWallSilent(3, 4);
    facade->FB_SendScore(50);
    facade->FB_SendAndGetScores(60);
    facade->sendGift(0);
    facade->askGift(0);
    // postScore ends in 0 for FB_SendScore and in 1 for FB_SendAndGetScores, which asks for the
    // friend lists first. Between the two sendRequest lines both "ask" requests of user 1 are
    // deleted, while the "coins" request c1 stays.
    EXPECT_EQ(JavaStandIn::takeCalls(),
              (Calls{"facebook_postToWall 2 1", "facebook_postToWallSilent 4 3", "facebook_postScore 50 0",
                     "facebook_showFriendLists", "facebook_postScore 60 1", "facebook_sendRequest 1 2",
                     "facebook_deleteRequest a1", "facebook_deleteRequest a2", "facebook_sendRequest 1 1"}));
}

TEST_F(JavaBridgeTest, AppRatedSetsAndSavesThePlayerRecordEveryTime) {
    rateAppJNI();
    EXPECT_TRUE(Player::sharedPlayer()->isGameRated);
    EXPECT_TRUE(eng::SettingsStore::getInstance()->getBoolForKey("isGameRated"));
    // Already set: the record is written again all the same.
    eng::SettingsStore::getInstance()->setBoolForKey("isGameRated", false);
    rateAppJNI();
    EXPECT_TRUE(eng::SettingsStore::getInstance()->getBoolForKey("isGameRated"));
    EXPECT_EQ(JavaStandIn::takeCalls(), (Calls{"rateApp", "rateApp"}));
}

// Without a VM, as on the desktop, and with a VM that lacks the class.
TEST(JavaBridgeWithoutJava, EveryCallIsANoOp) {
    rvtest::LogCapture quiet;
    eng::JniHelper::setJavaVM(nullptr);
    expectEveryCallDoesNothing();
}

TEST(JavaBridgeWithoutJava, VmWithoutTheClassMakesEveryCallANoOp) {
    // One VM per process: this one starts in a fresh process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child's failed expectations do not reach the parent, so the exit code carries them: 2
    // when no VM starts, 1 for a failed expectation or a pending exception, 0 otherwise. The
    // threadsafe style runs the test program anew, so no VM from the fixture's tests is present.
    EXPECT_EXIT(
        {
            rvtest::TempDir emptyClassPath;
            JavaVM* vm = rvtest::startJvm(emptyClassPath.path());
            if (!vm) std::_Exit(2);
            rvtest::LogCapture quiet;
            eng::JniHelper::setJavaVM(vm);
            expectEveryCallDoesNothing();
            JNIEnv* env = nullptr;
            vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
            std::_Exit(::testing::Test::HasFailure() || env->ExceptionCheck() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
