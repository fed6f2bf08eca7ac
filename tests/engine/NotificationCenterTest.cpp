/*
 * Registers observers with the shared notification centre, posts to them, and checks which ones
 * ran and in what order. Observers made through watch() append to the fixture's calls vector, so
 * one vector comparison covers who was called, how often and in which sequence. The later tests
 * add or remove registrations from inside a running post, which pins how the centre treats entries
 * that change while it walks them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/EngineTest.h"
#include "engine/NotificationCenter.h"

namespace {

using eng::NotificationCenter;

// Adds nothing to Ref: its address serves as an identity for a target, a sender or a payload.
struct Listener : eng::Ref {};

class NotificationCenterTest : public rvtest::EngineTest {
protected:
    NotificationCenter* centre() { return NotificationCenter::getInstance(); }
    // Registers `target` for `name`; each call appends "<who>:<name>" to calls.
    void watch(Listener& target, const std::string& who, const std::string& name,
               eng::Ref* sender = nullptr) {
        // The lambda holds who and name by value because it runs long after these parameters are
        // gone. A null sender means the observer hears posts from any sender.
        centre()->addObserver(
            &target, name, [this, who, name](eng::Ref*) { calls.push_back(who + ":" + name); }, sender);
    }
    std::vector<std::string> calls;
    Listener a, b, c;
};

TEST_F(NotificationCenterTest, PostReachesObserversOfThatNameInOrderWithTheObject) {
    eng::Ref* received = nullptr;
    // A lambda of its own, since watch() ignores the object that comes with the post.
    centre()->addObserver(&a, "save", [&](eng::Ref* object) { received = object; });
    watch(b, "b", "save");
    watch(c, "c", "other");
    Listener payload;
    centre()->postNotification("save", &payload);
    EXPECT_EQ(received, &payload);
    EXPECT_EQ(calls, std::vector<std::string>{"b:save"});
}

TEST_F(NotificationCenterTest, MemberFunctionObserver) {
    struct Scene : eng::Ref {
        int saves = 0;
        void onSave(eng::Ref*) { ++saves; }
    } scene;
    centre()->addObserver(&scene, &Scene::onSave, "kGBSaveGameStateNotification");
    centre()->postNotification("kGBSaveGameStateNotification");
    EXPECT_EQ(scene.saves, 1);
}

TEST_F(NotificationCenterTest, SenderFilter) {
    Listener sender, stranger;
    watch(a, "any", "n");
    watch(b, "fromSender", "n", &sender);
    centre()->postNotification("n", &stranger);
    // A post without a sender does not match an observer that asked for one. The three posts
    // therefore give "any:n" each time, and "fromSender:n" follows once, after the last.
    centre()->postNotification("n", nullptr);
    centre()->postNotification("n", &sender);
    EXPECT_EQ(calls, (std::vector<std::string>{"any:n", "any:n", "any:n", "fromSender:n"}));
}

TEST_F(NotificationCenterTest, RegisteringTwiceForTheSameSenderCallsOnce) {
    Listener first, second;
    watch(a, "a", "n");
    watch(a, "a", "n");
    watch(b, "first", "n", &first);
    watch(b, "first", "n", &first);
    // Same target and name but another sender, so this counts as a new registration and not as a
    // repeat.
    watch(b, "second", "n", &second);
    centre()->postNotification("n");
    centre()->postNotification("n", &second);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:n", "a:n", "second:n"}));
    centre()->removeObserver(&b, "n"); // every sender's registration
    // Had b's registration for first survived, this post would add two calls. It adds one, from a,
    // taking the size from 3 to 4.
    centre()->postNotification("n", &first);
    EXPECT_EQ(calls.back(), "a:n");
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(NotificationCenterTest, RemoveByNameAndTarget) {
    watch(a, "a", "n");
    watch(a, "a", "m");
    watch(b, "b", "n");
    centre()->removeObserver(&a, "n");
    centre()->postNotification("n");
    centre()->postNotification("m");
    EXPECT_EQ(calls, (std::vector<std::string>{"b:n", "a:m"}));
}

TEST_F(NotificationCenterTest, RemoveAllObserversCountsWhatItRemoved) {
    watch(a, "a", "n");
    watch(a, "a", "m");
    watch(b, "b", "n");
    EXPECT_EQ(centre()->removeAllObservers(&a), 2);
    // The first call counted one registration per name, "n" and "m". With none left the count is
    // 0, which is not an error.
    EXPECT_EQ(centre()->removeAllObservers(&a), 0);
    centre()->postNotification("n");
    centre()->postNotification("m");
    EXPECT_EQ(calls, std::vector<std::string>{"b:n"});
}

TEST_F(NotificationCenterTest, ObserverRemovingItselfDuringAPostIsSafeAndNotCalledAgain) {
    centre()->addObserver(&a, "n", [&](eng::Ref*) {
        calls.push_back("a");
        // Drops the entry whose callback is still running; b, registered later, must still be
        // reached in this post.
        centre()->removeObserver(&a, "n");
    });
    watch(b, "b", "n");
    centre()->postNotification("n");
    centre()->postNotification("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b:n", "b:n"}));
}

TEST_F(NotificationCenterTest, ObserverRemovedByAnEarlierOneIsSkippedInTheSamePost) {
    centre()->addObserver(&a, "n", [&](eng::Ref*) {
        calls.push_back("a");
        EXPECT_EQ(centre()->removeAllObservers(&b), 1);
    });
    watch(b, "b", "n");
    watch(c, "c", "n");
    centre()->postNotification("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c:n"}));
}

TEST_F(NotificationCenterTest, ObserverAddedDuringAPostWaitsForTheNextPost) {
    centre()->addObserver(&a, "n", [&](eng::Ref*) {
        calls.push_back("a");
        // Runs again in the second post, where b is already registered, so the repeat is ignored
        // and "b:n" appears once.
        watch(b, "b", "n");
    });
    centre()->postNotification("n");
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    centre()->postNotification("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b:n"}));
}

TEST_F(NotificationCenterTest, NestedPostsAndReregistrationDuringAPost) {
    // "outer" posts "inner" whose observer drops and re-adds "outer": the inner walk must not
    // sweep entries the outer walk still indexes, and the re-added one waits for the next post.
    centre()->addObserver(&a, "outer", [&](eng::Ref*) {
        calls.push_back("outer");
        centre()->postNotification("inner");
    });
    centre()->addObserver(&b, "inner", [&](eng::Ref*) {
        calls.push_back("inner");
        centre()->removeObserver(&a, "outer");
        // The new callback records "a:outer" while the dropped one recorded "outer", so calls
        // shows which of the two registrations ran.
        watch(a, "a", "outer");
    });
    watch(c, "c", "outer");
    centre()->postNotification("outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner", "c:outer"}));
    calls.clear();
    centre()->postNotification("outer");
    // The re-added a now stands behind c, and "inner" is missing because the callback that posted
    // it is gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"c:outer", "a:outer"}));
}

} // namespace
