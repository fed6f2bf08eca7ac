/*
 * Drives buttons built from level JSON with simulated touches and stepped frames, then checks
 * which clicks reach the screen, how the button looks and what is logged. Tests load a layout made
 * by the string helpers, touch the centre of a sprite found by name and compare screen->events,
 * which gathers entries such as "click ok". A click is reported when its clicked effect has ended,
 * so tests of timed effects step frames between the release and the check. The static
 * FQButton::buttonClickLock is set while such an effect runs and blocks other clicks, which is why
 * it must be clear between tests.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/ui/FQButton.h"
#include "common/WidgetScreen.h"

namespace {

using Events = std::vector<std::string>;
const eng::Color3B kGray(166, 166, 166);
const eng::Vec2 kOutside(10, 10);

// A 130 x 48 point button at the centre of the screen.
std::string button(const std::string& name, const std::string& properties, eng::Vec2 at = {160, 240}) {
    // The tag alone yields an FQButton, while className and properties supply its record. The
    // properties text is pasted between the braces as it is, so callers pass quoted JSON pairs,
    // and they join several sprites with a comma.
    return R"({"uniqueName": ")" + name + R"(", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnOk",
      "position": [)" +
           std::to_string(at.x) + ", " + std::to_string(at.y) +
           R"(], "tag": 1, "className": "LHButton", "properties": {)" + properties + "}}";
}

std::string plain(const std::string& name, eng::Vec2 at) {
    return R"({"uniqueName": ")" + name + R"(", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnOn",
      "position": [)" +
           std::to_string(at.x) + ", " + std::to_string(at.y) + "]}";
}

class FQButtonTest : public rvtest::WidgetScreenTest {
protected:
    void TearDown() override {
        // The lock is static and outlives the screen. It is checked before the base class tears
        // the screen down, and then cleared even after a failure, so that one bad test cannot make
        // the buttons of the next ones ignore their touches.
        EXPECT_FALSE(FQButton::buttonClickLock) << "no test leaves the lock set";
        FQButton::buttonClickLock = false;
        WidgetScreenTest::TearDown();
    }
    FQButton* ok() { return sprite<FQButton>("ok"); }
};

TEST_F(FQButtonTest, ClickIsReportedWhenItsAnimationEnds) {
    // Pairs each ClickedEffect with the seconds from release to report. Effects with 0 seconds
    // must have reported by the time touchEnded returns.
    const struct {
        const char* effect;
        float seconds;
    } cases[] = {{"0", 0},    {"1", 0},    {"2", 0},    {"3", 0.35f},
                 {"4", 0.6f}, {"5", 1.0f}, {"6", 0.5f}, {"8", 0.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        load(button("ok", std::string(R"("SFX": "UIClick.mp3", "ClickedEffect": ")") + c.effect + "\""));
        const eng::Vec2 at = centreOf("ok");
        touchBegan(at);
        touchEnded(at);
        // Rounding keeps a product just under a whole number from losing a frame. For effect 3,
        // 0.35 s gives 21 frames: after 19 the click must still be pending, and after 2 more it
        // must have been reported.
        const int frames = static_cast<int>(std::lround(c.seconds * 60));
        if (frames > 1) {
            step(frames - 2);
            EXPECT_EQ(screen->events, Events{}) << "still animating";
            EXPECT_TRUE(FQButton::buttonClickLock);
            step(2);
        }
        EXPECT_EQ(screen->events, Events{"click ok"});
        EXPECT_FALSE(FQButton::buttonClickLock);
        EXPECT_EQ(takeSounds(), std::vector<std::string>{"playEffect UIClick.mp3"});
    }
}

TEST_F(FQButtonTest, UndefinedClickedEffectIsLoggedAndStillClicks) {
    // An effect number without an animation must not swallow the click: it is reported by the end
    // of the tap, with one log line for each load.
    for (const char* effect : {"7", "9", "250"}) {
        SCOPED_TRACE(effect);
        log().clear();
        load(button("ok", std::string(R"("ClickedEffect": ")") + effect + "\""));
        tap(centreOf("ok"));
        EXPECT_EQ(screen->events, Events{"click ok"});
        EXPECT_EQ(log().count("FQButton: undefined button clicked effect."), 1);
        EXPECT_FALSE(FQButton::buttonClickLock);
    }
}

TEST_F(FQButtonTest, RecordChoicesAreTruncated) {
    // The fraction is dropped before the range is checked. So -0.5 becomes 0 and passes silently,
    // while -1 is still negative, is logged and falls back to 0, as does 1e12, which is far too
    // large. A nan gives 0 without a log line.
    const struct {
        const char* value;
        uint32_t effect;
        bool logged;
    } cases[] = {{"3.9", 3, false}, {"2.7", 2, false}, {"-0.5", 0, false}, {"-1", 0, true},
                 {"nan", 0, false}, {"", 0, false},    {"1e12", 0, true}};
    for (const auto& c : cases) {
        log().clear();
        load(button("ok", std::string(R"("DownEffect": ")") + c.value + "\""));
        EXPECT_EQ(ok()->downEffect, c.effect) << c.value;
        EXPECT_EQ(log().count("FQButton: sprite ok has DownEffect"), c.logged ? 1 : 0) << c.value;
    }
}

TEST_F(FQButtonTest, TouchThatLeavesAndEndsOutsideDoesNotClick) {
    load(button("ok", R"("DownEffect": "1", "EnableEffect": "1", "ClickedEffect": "0")"));
    const eng::Vec2 at = centreOf("ok");
    touchBegan(at);
    EXPECT_TRUE(ok()->isPressed());
    EXPECT_EQ(ok()->color(), kGray);
    EXPECT_EQ(ok()->runningActionCount(), 0u) << "the idle animation stops while pressed";
    touchMoved(kOutside);
    EXPECT_FALSE(ok()->isPressed());
    EXPECT_EQ(ok()->color(), eng::colors::white);
    EXPECT_EQ(ok()->runningActionCount(), 1u) << "idle again";
    touchEnded(kOutside);
    // A second of frames gives a click that was wrongly started time to show up.
    step(60);
    EXPECT_EQ(screen->events, Events{});
}

TEST_F(FQButtonTest, TouchThatComesBackClicks) {
    load(button("ok", R"("DownEffect": "1", "ClickedEffect": "0")"));
    const eng::Vec2 at = centreOf("ok");
    touchBegan(at);
    touchMoved(kOutside);
    // The button reaches 65 points sideways and 24 up and down from its centre, so an offset of
    // (20, 5) is inside. The touch need not return to the point where it began.
    touchMoved(at + eng::Vec2(20, 5));
    EXPECT_TRUE(ok()->isPressed());
    EXPECT_EQ(ok()->color(), kGray);
    touchEnded(at + eng::Vec2(20, 5));
    EXPECT_EQ(screen->events, Events{"click ok"});
    EXPECT_EQ(ok()->color(), eng::colors::white);
}

TEST_F(FQButtonTest, SecondReleaseWaitsForTheFirstClick) {
    load(button("a", R"("ClickedEffect": "8")", {160, 100}) + "," +
         button("b", R"("ClickedEffect": "0")", {160, 300}));
    // The second argument tells the two fingers apart. Both buttons are pressed before either is
    // released, so b's release arrives while a's 0.3 s effect holds the lock. It is dropped and
    // not queued: b clicks only after a fresh tap.
    touchBegan(centreOf("a"), 1);
    touchBegan(centreOf("b"), 2);
    touchEnded(centreOf("a"), 1);
    touchEnded(centreOf("b"), 2);
    EXPECT_EQ(screen->events, Events{}) << "b is ignored while a's click runs";
    stepSeconds(0.3f);
    EXPECT_EQ(screen->events, Events{"click a"});
    tap(centreOf("b"));
    EXPECT_EQ(screen->events, (Events{"click a", "click b"}));
}

TEST_F(FQButtonTest, HiddenByDisablingStaysHiddenWhenEnabled) {
    load(button("ok", R"("DisableEffect": "1", "ClickedEffect": "0")"));
    // DisableEffect 1 hides the button, and setEnabled(true) alone does not bring it back. It then
    // counts as enabled but, being invisible, still takes no touches.
    ok()->setEnabled(false);
    EXPECT_FALSE(ok()->isVisible());
    ok()->setEnabled(true);
    EXPECT_FALSE(ok()->isVisible()) << "the enable effect does nothing for an invisible button";
    tap(centreOf("ok"));
    EXPECT_EQ(screen->events, Events{});
}

TEST_F(FQButtonTest, DisableEffectGrays) {
    load(button("ok", R"("DisableEffect": "2", "EnableEffect": "2")"));
    ok()->setEnabled(false);
    EXPECT_EQ(ok()->color(), kGray);
    // Disabling stops the idle animation, and enabling starts exactly one again, so repeated
    // switching does not pile up actions.
    EXPECT_EQ(ok()->runningActionCount(), 0u);
    ok()->setEnabled(true);
    EXPECT_EQ(ok()->color(), eng::colors::white);
    EXPECT_EQ(ok()->runningActionCount(), 1u);
}

TEST_F(FQButtonTest, EnableAllAndDisableAllPlayNoEffect) {
    load(button("ok", R"("EnableEffect": "1", "DisableEffect": "2", "ClickedEffect": "0")"));
    // With this same DisableEffect, setEnabled(false) would turn the button gray. The calls for
    // all buttons change only whether they react, so colour and idle animation stay as they were.
    FQButton::disableAllFQButtons(screen->loader);
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(ok()->color(), eng::colors::white) << "no disable look";
    EXPECT_EQ(ok()->runningActionCount(), 1u) << "the idle animation goes on";
    tap(centreOf("ok"));
    EXPECT_EQ(screen->events, Events{});
    FQButton::enableAllFQButtons(screen->loader);
    EXPECT_TRUE(ok()->isEnabled());
    tap(centreOf("ok"));
    EXPECT_EQ(screen->events, Events{"click ok"});
}

TEST_F(FQButtonTest, LayerWithItsGuiOffIsIgnored) {
    load(button("ok", R"("ClickedEffect": "0")"));
    // This switch belongs to the screen, and setEnabled is not called on the button. A tap made
    // while it is off is lost, so one click in all is expected at the end.
    screen->FQguiDisable();
    tap(centreOf("ok"));
    EXPECT_EQ(screen->events, Events{});
    screen->FQguiEnable();
    tap(centreOf("ok"));
    EXPECT_EQ(screen->events, Events{"click ok"});
}

TEST_F(FQButtonTest, DownAndDisableSpritesStandInForTheButton) {
    load(button("ok", R"("DownUniqueName": "down", "DisableUniqueName": "off", "ClickedEffect": "0")") + "," +
         plain("down", {160, 240}) + "," + plain("off", {160, 240}));
    EXPECT_FALSE(sprite("down")->isVisible());
    EXPECT_FALSE(sprite("off")->isVisible());
    touchBegan(centreOf("ok"));
    EXPECT_TRUE(sprite("down")->isVisible());
    EXPECT_EQ(ok()->opacity(), 0);
    touchEnded(centreOf("ok"));
    EXPECT_FALSE(sprite("down")->isVisible());
    EXPECT_EQ(ok()->opacity(), 255);
    ok()->setEnabled(false);
    EXPECT_TRUE(sprite("off")->isVisible());
    ok()->setEnabled(true);
    EXPECT_FALSE(sprite("off")->isVisible());
}

TEST_F(FQButtonTest, MissingNamedSpritesAreSkipped) {
    // Names that match no sprite must be harmless on each path that would use them: disabling,
    // enabling and pressing.
    load(button("ok", R"("DownUniqueName": "nowhere", "DisableUniqueName": "gone", "ClickedEffect": "0")"));
    ok()->setEnabled(false);
    ok()->setEnabled(true);
    tap(centreOf("ok"));
    EXPECT_EQ(screen->events, Events{"click ok"});
}

TEST_F(FQButtonTest, WithoutRecordTheButtonWaitsForInitUserInfo) {
    load(R"({"uniqueName": "bare", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnOk",
             "position": [160, 240], "tag": 1})");
    EXPECT_TRUE(log().contains("FQButton: no LHButton record for sprite bare"));
    EXPECT_TRUE(log().contains("Or setup parameters and call initUserInfo"));
    auto* bare = sprite<FQButton>("bare");
    ASSERT_NE(bare, nullptr);
    tap(centreOf("bare"));
    EXPECT_EQ(screen->events, Events{});
    // A button without a record ignores touches until it is set up by hand. The fields are filled
    // in before initUserInfo, and a frame passes before the button is expected to be live.
    bare->clickedEffect = 8;
    bare->initUserInfo();
    step();
    EXPECT_TRUE(bare->isLive());
    tap(centreOf("bare"));
    stepSeconds(0.3f);
    EXPECT_EQ(screen->events, Events{"click bare"});
}

TEST_F(FQButtonTest, LockIsReleasedWhenTheSceneGoesAwayMidClick) {
    load(button("ok", R"("ClickedEffect": "5")"));
    touchBegan(centreOf("ok"));
    touchEnded(centreOf("ok"));
    ASSERT_TRUE(FQButton::buttonClickLock);
    // Effect 5 lasts a second, so the click is still running here. The fixture's own references to
    // the screen and scene must go as well, or they would keep the button alive and the test would
    // not show that its end frees the lock.
    run(eng::Scene::create());
    screen.reset();
    scene.reset();
    step();
    EXPECT_FALSE(FQButton::buttonClickLock);
}

TEST_F(FQButtonTest, ClickCutShortByALookChangeReleasesTheLock) {
    load(button("a", R"("ClickedEffect": "8")", {160, 100}) + "," +
         button("b", R"("ClickedEffect": "0")", {160, 300}));
    tap(centreOf("a"));
    ASSERT_TRUE(FQButton::buttonClickLock);
    // Disabling stops the effect that would have reported the click and freed the lock. If the
    // lock stayed set, b could not click either. The half second that follows outlasts effect 8,
    // proving that a does not report late.
    sprite<FQButton>("a")->setEnabled(false);
    EXPECT_FALSE(FQButton::buttonClickLock) << "the cut click can no longer report";
    stepSeconds(0.5f);
    tap(centreOf("b"));
    EXPECT_EQ(screen->events, Events{"click b"});
}

TEST_F(FQButtonTest, IdleAndDownEffectsShapeTheButton) {
    load(button("ok", R"("DownEffect": "4", "EnableEffect": "3")"));
    EXPECT_EQ(ok()->runningActionCount(), 1u);
    touchBegan(centreOf("ok"));
    stepSeconds(0.1f);
    EXPECT_EQ(ok()->color(), kGray);
    EXPECT_FLOAT_EQ(ok()->scaleX(), 0.95f);
    EXPECT_FLOAT_EQ(ok()->scaleY(), 0.95f);
    touchMoved(kOutside);
    // The idle effect starts afresh from scale 1 and not from the pressed 0.95, hence the narrow
    // tolerance.
    EXPECT_NEAR(ok()->scaleX(), 1, 0.02f) << "idle again, squashing by at most 2 %";
    EXPECT_EQ(ok()->color(), eng::colors::white);
    touchEnded(kOutside);

    load(button("ok", R"("DownEffect": "5")"));
    touchBegan(centreOf("ok"));
    EXPECT_FLOAT_EQ(ok()->scaleY(), -1) << "turned half round its horizontal axis";
    touchEnded(kOutside);
    EXPECT_FLOAT_EQ(ok()->scaleY(), 1);
}

} // namespace
