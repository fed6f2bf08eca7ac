/*
 * Follows a dialog through its life: loading its document, entrance, button click, exit, and the
 * messages its owner gets. The order matters: the document is written first, the dialog is created
 * for its owner, added to it, and only then played in. The owner's screen records "pause",
 * "closed" and "resume", so most tests compare that list at chosen frames. Times are counted in
 * fixed steps of 60 a second, which lets the tests tell the last frame of an exit from the one
 * after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FQFramework.x9/dialog/FQDialog.h"
#include "FQFramework.x9/ui/FQButton.h"
#include "common/DocumentDialog.h"
#include "common/WidgetScreen.h"

namespace {

using Events = std::vector<std::string>;

// The button sits at the centre of the 320 x 480 screen, for the scene and for the dialogs alike,
// so one tap there shows which of the overlapping buttons receives it.
std::string okButton(const std::string& name) {
    return R"({"uniqueName": ")" + name + R"(", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnOk",
      "position": [160, 240], "z": 1, "tag": 1, "className": "LHButton", "properties": {"ClickedEffect": "0"}})";
}

// The opacity of 150 is where the background's fade-in has to end, not where it starts.
const char* kBackground = R"({"uniqueName": "bg", "document": "loading.pshs", "sheet": "loading",
      "picture": "loading_black.png", "position": [160, 240], "scale": [20, 30], "opacity": 150})";

// Loads its document and closes itself, with the style and delay it was given, when its button is clicked.
class TestDialog : public rvtest::DocumentDialog {
public:
    void FQButtonClickedForUniqueName(const std::string& name) override {
        closeDialogWithFQButton(name, style, delay);
    }
    FQDialogStyleOut style = FQDialogStyleOutNone;
    float delay = 0;
};

class FQDialogTest : public rvtest::WidgetScreenTest {
protected:
    void SetUp() override {
        WidgetScreenTest::SetUp();
        load(okButton("scene_ok"));
    }
    // The click lock is static and outlives a test, so it is released here to keep it from
    // carrying over to the next one.
    void TearDown() override {
        FQButton::buttonClickLock = false;
        WidgetScreenTest::TearDown();
    }
    TestDialog* open(FQDialogStyleIn style, bool background = true, const std::string& name = "dialog") {
        // The document name is static and shared by all test dialogs, so it must be set before the
        // dialog is created. A different name for each dialog keeps both documents and buttons
        // apart.
        TestDialog::document =
            writeDocument(name, okButton(name + "_ok") + (background ? std::string(",") + kBackground : ""));
        TestDialog* dialog = FQDialog::initWithTarget<TestDialog>(
            screen.get(), [this](const std::string& n) { screen->events.push_back("closed " + n); });
        // The dialog must have its parent before the entrance is played; the background layer is
        // then placed in that parent one step lower, at 9.
        screen->addChild(dialog, 10);
        dialog->playStyleIn(style);
        return dialog;
    }
    eng::Vec2 centre() const { return {160, 240}; }
};

TEST_F(FQDialogTest, OwnerIsToldAfterDelayAndExitAndResumedOneFrameLater) {
    eng::RefPtr<TestDialog> dialog = open(FQDialogStyleInNone);
    EXPECT_EQ(screen->events, Events{"pause"});
    stepSeconds(0.5f);
    dialog->closeDialogWithFQButton("dialog_ok", FQDialogStyleOutToBottom, 0.3f);
    int frames = 0;
    // The limit of 200 frames ends the loop even if the owner is never told.
    while (screen->events.size() < 2 && frames < 200) {
        step();
        ++frames;
    }
    // The 0.3 s delay and the 0.6 s exit make 0.9 s, which is 54 frames at 60 a second.
    EXPECT_EQ(frames, 54) << "0.3 s + 0.6 s";
    EXPECT_EQ(screen->events, (Events{"pause", "closed dialog_ok"}));
    EXPECT_NEAR(dialog->position().y, -480, 1e-3);
    // The owner hears of the closing while the dialog is still in place; removal and "resume"
    // follow one frame later.
    EXPECT_NE(dialog->parent(), nullptr);
    step();
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(screen->events, (Events{"pause", "closed dialog_ok", "resume"}));
    EXPECT_TRUE(screen->guiEnabled);
}

TEST_F(FQDialogTest, ButtonsWaitForTheEntranceAndTheSceneBelowGetsNothing) {
    eng::RefPtr<TestDialog> dialog = open(FQDialogStyleInNone);
    // Even without a visible entrance the buttons stay off at first: still at 0.25 s, but no
    // longer at 0.5 s.
    stepSeconds(0.25f);
    tap(centre());
    EXPECT_FALSE(dialog->guiEnabled);
    EXPECT_EQ(screen->events, Events{"pause"}) << "neither the dialog's button nor the scene's";
    stepSeconds(0.25f);
    EXPECT_TRUE(dialog->guiEnabled);
    // Closed by a touch, the dialog goes at the scheduler's next run, later in the same frame.
    tap(centre());
    EXPECT_EQ(screen->events, (Events{"pause", "closed dialog_ok", "resume"}));
    EXPECT_EQ(dialog->parent(), nullptr);
    tap(centre());
    EXPECT_EQ(screen->events.back(), "click scene_ok") << "the scene takes touches again";
}

TEST_F(FQDialogTest, TouchAnywhereIsClaimed) {
    open(FQDialogStyleInNone);
    stepSeconds(0.5f);
    // The scene's button itself still works, so it is the dialog's claim on the touch that keeps
    // clicks away from it.
    EXPECT_TRUE(sprite<FQButton>("scene_ok")->isLive());
    screen->FQguiEnable(); // even a scene that woke up early gets nothing
    tap({20, 20});
    tap({300, 460});
    EXPECT_EQ(screen->events, Events{"pause"});
}

TEST_F(FQDialogTest, BackgroundStaysWhileTheDialogMovesAndFades) {
    eng::RefPtr<TestDialog> dialog = open(FQDialogStyleInFromTop);
    // The test takes its own references because the dialog gives up its background on closing,
    // while the fade must still be watched.
    eng::RefPtr<eng::Layer> backgroundLayer = dialog->backgroundLayer();
    ASSERT_NE(backgroundLayer, nullptr);
    eng::RefPtr<lh::LevelSprite> bg = dialog->background();
    EXPECT_EQ(bg->parent(), backgroundLayer.get());
    // The layer is a sibling of the dialog, not its child, which is why the background stays put
    // while the dialog slides in.
    EXPECT_EQ(backgroundLayer->parent(), screen.get());
    EXPECT_EQ(backgroundLayer->zOrder(), 9);
    EXPECT_EQ(bg->opacity(), 0);
    EXPECT_EQ(bg->position(), eng::Vec2(160, 240));
    stepSeconds(0.5f);
    EXPECT_EQ(bg->opacity(), 150);
    EXPECT_EQ(bg->position(), eng::Vec2(160, 240));

    dialog->closeDialogWithFQButton("dialog_ok", FQDialogStyleOutNone);
    // The dialog lets go of the layer at once; the layer finishes its fade alone and then removes
    // itself.
    EXPECT_EQ(dialog->backgroundLayer(), nullptr);
    step();
    EXPECT_EQ(dialog->parent(), nullptr) << "gone on the next frame";
    EXPECT_EQ(backgroundLayer->parent(), screen.get()) << "while the background fades";
    EXPECT_GT(bg->opacity(), 0);
    stepSeconds(0.5f);
    EXPECT_EQ(bg->opacity(), 0);
    EXPECT_EQ(backgroundLayer->parent(), nullptr);
}

TEST_F(FQDialogTest, DocumentWithoutBackgroundHasNoLayer) {
    TestDialog* dialog = open(FQDialogStyleInScale, false);
    EXPECT_EQ(dialog->backgroundLayer(), nullptr);
    // Having no background is allowed, so nothing may be logged about it.
    EXPECT_EQ(log().lines().size(), 0u);
}

TEST_F(FQDialogTest, EntrancesStartOffAndEndWherePlaced) {
    const struct {
        FQDialogStyleIn style;
        eng::Vec2 start;
        float scale, rotation;
    } cases[] = {
        {FQDialogStyleInNone, {0, 0}, 1, 0},        {FQDialogStyleInFromBottom, {0, -480}, 1, 0},
        {FQDialogStyleInFromTop, {0, 480}, 1, 0},   {FQDialogStyleInFromLeft, {-320, 0}, 1, 0},
        {FQDialogStyleInFromRight, {320, 0}, 1, 0}, {FQDialogStyleInScale, {0, 0}, 0, 0},
        {FQDialogStyleInSwing, {320, 0}, 1, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        eng::RefPtr<TestDialog> dialog = open(c.style, false);
        EXPECT_EQ(dialog->position(), c.start);
        EXPECT_FLOAT_EQ(dialog->scaleX(), c.scale);
        EXPECT_FLOAT_EQ(dialog->rotation(), c.rotation);
        stepSeconds(0.5f);
        EXPECT_NEAR(dialog->position().x, 0, 1e-3);
        EXPECT_NEAR(dialog->position().y, 0, 1e-3);
        EXPECT_FLOAT_EQ(dialog->scaleX(), 1);
        EXPECT_NEAR(dialog->rotation(), 0, 1e-3);
        // Each dialog is closed and stepped away so that it does not lie under the next one.
        dialog->closeDialogWithFQButton("x");
        step();
    }
}

TEST_F(FQDialogTest, ExitsMoveByOneScreen) {
    const struct {
        FQDialogStyleOut style;
        float seconds;
        eng::Vec2 end;
        float scale, rotation;
    } cases[] = {
        {FQDialogStyleOutToTop, 0.5f, {0, 480}, 1, 0},   {FQDialogStyleOutToBottom, 0.6f, {0, -480}, 1, 0},
        {FQDialogStyleOutToLeft, 0.5f, {-320, 0}, 1, 0}, {FQDialogStyleOutToRight, 0.5f, {320, 0}, 1, 0},
        {FQDialogStyleOutScale, 0.5f, {0, 0}, 0, 0},     {FQDialogStyleOutSwing, 0.5f, {-320, 0}, 1, -30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        // The "resume" of the previous round comes after that round's check, so it is cleared
        // before the next dialog opens.
        screen->events.clear();
        eng::RefPtr<TestDialog> dialog = open(FQDialogStyleInNone, false);
        stepSeconds(0.5f);
        dialog->closeDialogWithFQButton("x", c.style);
        // This stops on the last frame of the exit, when the dialog has reached its end position
        // but has not been removed yet.
        stepSeconds(c.seconds);
        EXPECT_EQ(screen->events, (Events{"pause", "closed x"}));
        EXPECT_NEAR(dialog->position().x, c.end.x, 1e-3);
        EXPECT_NEAR(dialog->position().y, c.end.y, 1e-3);
        EXPECT_NEAR(dialog->scaleX(), c.scale, 1e-4);
        EXPECT_NEAR(dialog->rotation(), c.rotation, 1e-3);
        step();
        EXPECT_EQ(dialog->parent(), nullptr);
    }
}

TEST_F(FQDialogTest, TwoDialogsEachPauseAndResumeTheOwner) {
    // Both dialogs lie at the same depth, so the one added later is on top and must be closed
    // first.
    eng::RefPtr<TestDialog> first = open(FQDialogStyleInNone, true, "first");
    eng::RefPtr<TestDialog> second = open(FQDialogStyleInNone, true, "second");
    stepSeconds(0.5f);
    EXPECT_EQ(screen->events, (Events{"pause", "pause"}));
    tap(centre());
    EXPECT_EQ(second->parent(), nullptr) << "the dialog on top takes the touch";
    EXPECT_NE(first->parent(), nullptr);
    tap(centre());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(screen->events,
              (Events{"pause", "pause", "closed second_ok", "resume", "closed first_ok", "resume"}));
}

TEST_F(FQDialogTest, HandlerNamedAsAMemberFunction) {
    TestDialog::document = writeDocument("plain", okButton("plain_ok"));
    eng::RefPtr<TestDialog> dialog =
        FQDialog::initWithTarget<TestDialog>(screen.get(), &rvtest::RecordingLayer::dialogClosed);
    screen->addChild(dialog);
    dialog->playStyleIn(FQDialogStyleInNone);
    dialog->closeDialogWithFQButton("plain_ok");
    // With neither delay nor exit the owner is told within the closing call itself, before any
    // frame has passed.
    EXPECT_EQ(screen->events, (Events{"pause", "closed plain_ok"}));
}

TEST_F(FQDialogTest, BadCallsAreLoggedAndStillWork) {
    TestDialog::document = writeDocument("orphan", okButton("orphan_ok"));
    // This dialog has neither owner nor handler and is not added to a parent, which playStyleIn
    // reports without giving up.
    eng::RefPtr<TestDialog> orphan = FQDialog::initWithTarget<TestDialog>(nullptr, nullptr);
    orphan->playStyleIn(FQDialogStyleInFromLeft);
    EXPECT_TRUE(
        log().contains("Add Dialog " + TestDialog::document + " to it's parent before calling playStyleIn"));
    EXPECT_EQ(orphan->position(), eng::Vec2(-320, 0)) << "the entrance still runs";

    eng::RefPtr<TestDialog> dialog = open(FQDialogStyleInNone, false);
    stepSeconds(0.5f);
    // A delay that is not a number is logged and dropped: the 0.5 s exit alone is enough to reach
    // the handler.
    dialog->closeDialogWithFQButton("x", FQDialogStyleOutToTop, std::nanf(""));
    EXPECT_TRUE(log().contains("FQDialog: closing"));
    stepSeconds(0.5f);
    EXPECT_EQ(screen->events.back(), "closed x") << "closes without waiting";
    step();

    dialog = open(FQDialogStyleInNone, false);
    dialog->closeDialogWithFQButton("y", static_cast<FQDialogStyleOut>(9));
    // One second is longer than an entrance, which would otherwise have turned the buttons on, so
    // their staying off below comes from the closing call.
    stepSeconds(1);
    EXPECT_NE(dialog->parent(), nullptr) << "an unknown style does nothing more";
    EXPECT_FALSE(dialog->guiEnabled);
}

} // namespace
