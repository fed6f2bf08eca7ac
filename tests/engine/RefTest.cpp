/*
 * Checks reference counts, the autorelease pool, RefPtr and the failed-check log by counting
 * destructor calls. The Counted objects report their end through a counter owned by the test,
 * which can be read after the object is gone.
 */
#include <gtest/gtest.h>

#include "common/EngineTest.h"
#include "engine/Ref.h"

namespace {

struct Counted : eng::Ref {
    explicit Counted(int* deaths) : deaths_(deaths) {}
    ~Counted() override { ++*deaths_; }
    int* deaths_;
};

using RefTest = rvtest::EngineTest;

TEST_F(RefTest, AutoreleasedObjectLivesUntilTheDrainUnlessRetained) {
    int deaths = 0;
    auto* kept = new Counted(&deaths);
    auto* dropped = new Counted(&deaths);
    kept->autorelease();
    dropped->autorelease();
    // Raises the count from 1 to 2, so the drain leaves 1 here while dropped goes from 1 to 0.
    kept->retain();
    EXPECT_EQ(deaths, 0);
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST_F(RefTest, FailedInitialisationYieldsNoObject) {
    int deaths = 0;
    // A failed initialiser destroys the object at once, without waiting for a drain.
    auto* none = eng::createAutoreleased(new Counted(&deaths), [](Counted*) { return false; });
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(deaths, 1);
    auto* made = eng::createAutoreleased(new Counted(&deaths), [](Counted*) { return true; });
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(eng::AutoreleasePool::shared().contains(made));
}

TEST_F(RefTest, RefPtrHoldsOneReference) {
    int deaths = 0;
    auto* object = new Counted(&deaths);
    {
        eng::RefPtr<Counted> a(object);
        // The creator's own reference plus a and b make 3.
        eng::RefPtr<Counted> b = a;
        EXPECT_EQ(object->referenceCount(), 3u);
        b.reset();
        EXPECT_EQ(object->referenceCount(), 2u);
    }
    EXPECT_EQ(object->referenceCount(), 1u);
    object->release();
    EXPECT_EQ(deaths, 1);
}

TEST_F(RefTest, FailedCheckLogsBothLinesAndGoesOn) {
    // The condition is false, yet execution continues.
    ENG_ASSERT(1 == 2, "numbers differ");
    ASSERT_EQ(log().lines().size(), 2u);
    EXPECT_EQ(log().lines()[0], "Assert failed: numbers differ");
    EXPECT_NE(log().lines()[1].find("RefTest.cpp function:"), std::string::npos);
}

} // namespace
