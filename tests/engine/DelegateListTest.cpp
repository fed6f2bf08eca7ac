#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DeviceInput.h"

namespace {

using eng::DelegateList;
using eng::KeypadDelegate;

class Named : public KeypadDelegate {
public:
    Named(std::string name, std::vector<std::string>* heard) : name_(std::move(name)), heard_(heard) {}
    void keyBackClicked() override { heard_->push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>* heard_;
};

// Every layer of every level adds and removes itself, mostly when no key is ever pressed: the list
// must not keep a slot for each of them.
TEST(DelegateListTest, DelegatesThatComeAndGoBetweenDeliveriesLeaveNoSlots) {
    DelegateList<KeypadDelegate> list;
    std::vector<std::string> heard;
    Named kept("kept", &heard);
    list.add(&kept);
    for (int level = 0; level < 1000; ++level) {
        Named layer("layer", &heard);
        list.add(&layer);
        list.add(&layer); // once only
        list.remove(&layer);
    }
    EXPECT_EQ(list.size(), 1u);
    list.forEach([](KeypadDelegate* d) { d->keyBackClicked(); });
    EXPECT_EQ(heard, (std::vector<std::string>{"kept"}));
}

TEST(DelegateListTest, RemovalDuringADeliveryKeepsTheRestOfItAndFreesTheSlotAfter) {
    DelegateList<KeypadDelegate> list;
    std::vector<std::string> heard;
    Named a("a", &heard), b("b", &heard), c("c", &heard), late("late", &heard);
    for (Named* d : {&a, &b, &c})
        list.add(d);
    list.forEach([&](KeypadDelegate* d) {
        d->keyBackClicked();
        if (d == &a) {
            list.remove(&b); // not called any more in this delivery
            list.remove(&a);
            list.add(&late); // called from the next one
        }
    });
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(list.size(), 2u);
    heard.clear();
    list.forEach([](KeypadDelegate* d) { d->keyBackClicked(); });
    EXPECT_EQ(heard, (std::vector<std::string>{"c", "late"}));
}

} // namespace
