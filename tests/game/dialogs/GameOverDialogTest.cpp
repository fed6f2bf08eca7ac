/*
 * Checks the game over dialog: its moving title, its music, its layout and how it closes. The
 * title is a label and not a sprite of the document, so it is searched among the dialog's
 * children. Closing is tested twice, by calling the button handler directly and by a real tap.
 */
#include <gtest/gtest.h>

#include "DialogTest.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "dialogs/GameOverDialog.h"
#include "engine/LabelBMFont.h"

namespace {

class GameOverDialogTest : public rvtest::DialogTest {};

// Returns the first bitmap font label that is a direct child of the dialog, or null when there is
// none.
eng::LabelBMFont* titleOf(const GameOverDialog* dialog) {
    for (eng::Node* child : dialog->children())
        if (auto* label = dynamic_cast<eng::LabelBMFont*>(child)) return label;
    return nullptr;
}

TEST_F(GameOverDialogTest, AJitteringTitleAndTheLevelEndMusicOnce) {
    GameOverDialog* dialog = open<GameOverDialog>(FQDialogStyleInNone);
    ASSERT_NE(dialog, nullptr);
    eng::LabelBMFont* title = titleOf(dialog);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->string(), "Game Over");
    EXPECT_EQ(title->fntFile(), "orange.fnt");
    EXPECT_EQ(title->position(), FQccp(160, 412));
    EXPECT_FLOAT_EQ(title->scaleX(), FQFontScaleBM(1.2f));
    EXPECT_EQ(title->zOrder(), GameOverDialog::kTitleZ);
    ASSERT_FALSE(title->children().empty());
    const eng::Vec2 before = title->children()[0]->position();
    bool moved = false;
    // Stops at the first frame in which the letter has moved and gives up after 60, so the test
    // does not depend on the frame in which the jitter begins.
    for (int i = 0; i < 60 && !moved; ++i) {
        step();
        moved = title->children()[0]->position() != before;
    }
    EXPECT_TRUE(moved) << "its letters jitter";
    // The whole list is compared, so a second start of the music or any other sound would fail as
    // well.
    EXPECT_EQ(audio(), std::vector<std::string>{"playBackgroundMusic sw3-levelEnd.mp3"}) << "not looping";
}

TEST_F(GameOverDialogTest, TheTitleStandsOnThePanelAboveTheButton) {
    GameOverDialog* dialog = open<GameOverDialog>(FQDialogStyleInNone);
    ASSERT_NE(dialog, nullptr);
    eng::LabelBMFont* title = titleOf(dialog);
    lh::LevelSprite* panel = sprite(dialog, "go_panel");
    lh::LevelSprite* ok = sprite(dialog, "go_btnOk");
    ASSERT_TRUE(title && panel && ok);
    const eng::Rect box = title->boundingBox(), inside = panel->boundingBox();
    // Two opposite corners are enough, because both boxes are upright rectangles.
    for (eng::Vec2 corner : {box.origin, box.origin + eng::Vec2(box.size.width, box.size.height)})
        EXPECT_TRUE(inside.containsPoint(corner)) << corner.x << ", " << corner.y;
    // The lower edge of the title has to be above the upper edge of the button, which is its
    // origin plus its height.
    EXPECT_GT(box.origin.y, ok->boundingBox().origin.y + ok->boundingBox().size.height);
}

TEST_F(GameOverDialogTest, AnyButtonClosesAtOnceAndReportsItsName) {
    for (const char* name : {"go_btnOk", "anyOtherName"}) {
        owner->names.clear();
        GameOverDialog* dialog = open<GameOverDialog>();
        ASSERT_NE(dialog, nullptr);
        const eng::Vec2 rest = dialog->position();
        // The handler does not look at the name. The report must be there as soon as the call
        // returns, before any step, and only the removal waits for the next one.
        dialog->FQButtonClickedForUniqueName(name);
        EXPECT_EQ(owner->names, std::vector<std::string>{name}) << "no style-out first";
        EXPECT_EQ(dialog->position(), rest);
        step();
        EXPECT_FALSE(isOpen(dialog));
    }
}

TEST_F(GameOverDialogTest, TappingOkClosesIt) {
    GameOverDialog* dialog = open<GameOverDialog>();
    ASSERT_NE(dialog, nullptr);
    // The helper waits half a second after the tap, which is enough for the click, the report and
    // the removal.
    tapSprite(dialog, "go_btnOk");
    EXPECT_EQ(owner->names, std::vector<std::string>{"go_btnOk"});
    EXPECT_FALSE(isOpen(dialog));
    EXPECT_EQ(owner->resumes, 1);
}

} // namespace
