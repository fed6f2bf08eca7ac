/*
 * Checks the three callback actions, which pass nothing, the node, or the node and a data pointer.
 * They are built from lambdas and from member functions, run on a node, and judged by the calls
 * they record. The remaining tests cover how long a target lives, what a clone does and which
 * arguments are refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionTestFixture.h"

namespace {

using rvtest::ActionTest;

// Lets a test pair a member pointer of a base class with a target of a derived one, and so check
// virtual dispatch.
struct Listener : eng::Ref {
    virtual void plain() = 0;
};

struct Receiver : Listener {
    explicit Receiver(std::vector<std::string>* calls, bool* alive) : calls_(calls), alive_(alive) {
        *alive_ = true;
    }
    // The flag lives outside the object, so a test can read it after the receiver is gone.
    ~Receiver() override { *alive_ = false; }
    void plain() override { calls_->push_back("plain"); }
    void withNode(eng::Node* node) { calls_->push_back("node " + node->name()); }
    void withData(eng::Node* node, void* data) {
        calls_->push_back("data " + node->name() + " " + *static_cast<std::string*>(data));
    }
    std::vector<std::string>* calls_;
    bool* alive_;
};

TEST_F(ActionTest, CallBacksFromFunctionsGetTheNodeAndTheData) {
    node_->setName("n");
    std::vector<std::string> calls;
    std::string datum = "d";
    // None of the three takes time, so a single step runs the whole sequence in order.
    node_->runAction(eng::Sequence::create(
        {eng::CallFunc::create([&] { calls.push_back("plain"); }),
         eng::CallFuncN::create([&](eng::Node* node) { calls.push_back("node " + node->name()); }),
         eng::CallFuncND::create(
             [&](eng::Node* node, void* data) {
                 calls.push_back("data " + node->name() + " " + *static_cast<std::string*>(data));
             },
             &datum)}));
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "node n", "data n d"}));
}

TEST_F(ActionTest, MemberCallBacksKeepTheirTargetAliveWhileTheyLive) {
    node_->setName("n");
    std::vector<std::string> calls;
    bool alive = false;
    // Starts with one reference, held by the test until the `release` below.
    auto* receiver = new Receiver(&calls, &alive);
    std::string datum = "d";
    // The delay is three steps of 1/60 s: after two nothing has been called, and the third runs
    // all three callbacks.
    node_->runAction(eng::Sequence::create({eng::DelayTime::create(0.05f),
                                            eng::CallFunc::create(receiver, &Listener::plain),
                                            eng::CallFuncN::create(receiver, &Receiver::withNode),
                                            eng::CallFuncND::create(receiver, &Receiver::withData, &datum)}));
    receiver->release(); // the actions alone hold it now
    step(2);
    EXPECT_TRUE(alive);
    EXPECT_TRUE(calls.empty());
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "node n", "data n d"}));
    // By this further step the finished sequence must have let go of its callbacks, and with them
    // the last references to the receiver.
    step();
    EXPECT_FALSE(alive);
}

TEST_F(ActionTest, CallBackClonesCallTheSameFunctionOnTheirOwnNode) {
    std::vector<eng::Node*> called;
    auto* original = eng::CallFuncN::create([&](eng::Node* node) { called.push_back(node); });
    auto* other = eng::Node::create();
    scene_->addChild(other);
    node_->runAction(original);
    // The clone is made from an action already running on another node, and must report `other`,
    // not `node_`.
    other->runAction(original->clone());
    step();
    EXPECT_EQ(called, (std::vector<eng::Node*>{node_, other}));
}

TEST_F(ActionTest, CallBacksWithoutAFunctionOrTargetAreNotMade) {
    EXPECT_EQ(eng::CallFunc::create(std::function<void()>()), nullptr);
    EXPECT_EQ(eng::CallFuncN::create(std::function<void(eng::Node*)>()), nullptr);
    EXPECT_EQ(eng::CallFuncND::create(std::function<void(eng::Node*, void*)>(), nullptr), nullptr);
    // The cast gives the null pointer a type, which the member function form needs.
    EXPECT_EQ(eng::CallFunc::create(static_cast<Receiver*>(nullptr), &Receiver::plain), nullptr);
    // One logged line for each of the four refused calls above.
    EXPECT_EQ(log().count("Assert failed:"), 4);
}

} // namespace
