/*
 * Holds the dialogs' layout documents against the names that their code looks up. One table lists
 * the names and the class each must have, and it serves two opposite checks: the shipped documents
 * must contain the names, and with empty documents put in front of them the dialogs must log what
 * is missing and still open and close. A last test checks where the sprites stand on a taller
 * screen.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "DialogTest.h"
#include "FQFramework.x9/ui/FQButton.h"
#include "FQFramework.x9/ui/FQLabelBMFont.h"
#include "FQFramework.x9/ui/FQSlideBar.h"
#include "FQFramework.x9/util/FQUtil.h"
#include "core/BoardTypes.h"
#include "dialogs/ChooseCandyDialog.h"
#include "dialogs/GameOverDialog.h"
#include "dialogs/GameSettingsDialog.h"
#include "dialogs/LevelReqDialog.h"
#include "engine/FileUtils.h"
#include "level/GameParams.h"
#include "leveldoc/LevelLoader.h"
#include "player/Player.h"

namespace {

// The class that the sprite of a name must have. Any asks for no class, just for a sprite with a
// picture.
enum class Kind { Any, Label, Button, Bar };

// A name with askedByCode false must still be in the shipped document, but no log line is expected
// for it when the document is empty.
struct Name {
    const char* name;
    Kind kind;
    bool askedByCode = true; // else the dialog base's or the player's
};

// expectLogged() is given entries by their position, 0 for "lr" and 2 for "bn", so a new document
// belongs at the end of the table.
struct Document {
    const char* name;
    std::vector<Name> names;
};

// Every unique name the dialogs' code asks of its document, the "bg" the base dims with and
// the buttons that only close.
const Document kDocuments[] = {
    {"lr",
     {{"bg", Kind::Any, false},
      {"levelLabel", Kind::Label},
      {"gameModeLabel", Kind::Label},
      {"objectiveLabel", Kind::Label},
      {"iconPlacehold", Kind::Any},
      {"star1Label", Kind::Label},
      {"star2Label", Kind::Label},
      {"star3Label", Kind::Label},
      {"lr_1stars", Kind::Any},
      {"lr_2stars", Kind::Any},
      {"lr_3stars", Kind::Any},
      {"lr_btnPlay", Kind::Button, false}}},
    {"go", {{"bg", Kind::Any, false}, {"go_btnOk", Kind::Button, false}}},
    {"bn",
     {{"bg", Kind::Any, false},
      {"dl_favoriteCharacter", Kind::Any},
      {"dl_candy1", Kind::Button},
      {"dl_candy2", Kind::Button},
      {"dl_candy3", Kind::Button},
      {"dl_candy4", Kind::Button},
      {"dl_candy5", Kind::Button},
      {"dl_candy6", Kind::Button},
      {"dl_candy7", Kind::Button},
      {"dl_candy8", Kind::Button}}},
    {"st",
     {{"bg", Kind::Any, false},
      {"st_sfxBar", Kind::Bar},
      {"st_musicBar", Kind::Bar},
      {"st_btnOn", Kind::Any},
      {"st_btnOff", Kind::Any},
      {"btnOn", Kind::Button},
      {"btnOff", Kind::Button},
      {"st_hintArrowOn", Kind::Any},
      {"st_hintArrowOff", Kind::Any},
      {"btnHintArrowOn", Kind::Button},
      {"btnHintArrowOff", Kind::Button},
      {"st_btnBack", Kind::Button},
      {"st_btnExit", Kind::Button},
      {"st_btnSaveAndExit", Kind::Button},
      {"st_loginFb", Kind::Button}}},
};

// The casts also accept classes derived from the one asked for.
bool hasKind(lh::LevelSprite* sprite, Kind kind) {
    switch (kind) {
    case Kind::Label:
        return dynamic_cast<FQLabelBMFont*>(sprite) != nullptr;
    case Kind::Button:
        return dynamic_cast<FQButton*>(sprite) != nullptr;
    case Kind::Bar:
        return dynamic_cast<FQSlideBar*>(sprite) != nullptr;
    default:
        return true;
    }
}

class DialogDocumentsTest : public rvtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The player and the parameters each hold a mode, so both are set to the first puzzle
        // level.
        Player::sharedPlayer()->gameMode = GAME_MODE_PUZZLE;
        Player::sharedPlayer()->setGameLevel(1);
        GameParams::sharedManager()->setGameMode(GAME_MODE_PUZZLE, 1);
    }
};

TEST_F(DialogDocumentsTest, EachDocumentHasEveryNameItsCodeUses) {
    for (const Document& document : kDocuments) {
        SCOPED_TRACE(document.name);
        // Each document starts with an empty log, so a line found at the end belongs to the
        // document named in the trace.
        log().clear();
        FQLayer* layer = FQLayer::create();
        layer->lhStep1LoadLevel(document.name);
        // The custom classes have to be known before the objects are made, or hasKind() would find
        // plain sprites where it wants labels, buttons and bars.
        layer->lhStep2RegisterCustomSpriteClass();
        layer->lhStep3LoadObjects();
        owner->addChild(layer);
        ASSERT_TRUE(layer->loader && layer->loader->isLoaded());
        for (const Name& n : document.names) {
            lh::LevelSprite* s = layer->loader->spriteWithUniqueName(n.name);
            ASSERT_NE(s, nullptr) << n.name;
            EXPECT_FALSE(s->pictureName().empty()) << n.name;
            EXPECT_TRUE(hasKind(s, n.kind)) << n.name;
        }
        // One frame with the layer in the scene, so that trouble which shows up only then is in
        // the log too.
        step();
        EXPECT_EQ(log().lines(), std::vector<std::string>{}) << "no missing picture, font or record";
        layer->removeFromParentAndCleanup(true);
    }
}

// Documents holding nothing, found before the shipped ones.
class EmptyDialogDocumentsTest : public DialogDocumentsTest {
protected:
    void SetUp() override {
        DialogDocumentsTest::SetUp();
        // Each file is a valid document whose main layer has no children: it loads, but no name is
        // found in it.
        for (const Document& document : kDocuments)
            std::ofstream(dataDir() + "/" + document.name + ".plhs")
                << R"({"format": "plhs", "version": 1, "layers": [{"uniqueName": "MAIN_LAYER", "children": []}]})";
        std::vector<std::string> paths = eng::FileUtils::getInstance()->searchPaths();
        // The first match on the search path wins, so these files hide the shipped documents. The
        // older paths stay behind them for pictures and fonts.
        paths.insert(paths.begin(), dataDir());
        eng::FileUtils::getInstance()->setSearchPaths(paths);
    }
    // Every name the code asks for is logged once with its document.
    void expectLogged(const Document& document) {
        for (const Name& n : document.names) {
            if (!n.askedByCode) continue;
            // A missing name is logged at each lookup, so a count of 1 also fails a dialog that
            // looks the same name up twice.
            EXPECT_EQ(
                log().count("Document \"" + std::string(document.name) + "\" has no uniqueName " + n.name), 1)
                << n.name;
        }
    }
};

TEST_F(EmptyDialogDocumentsTest, MissingNamesAreLoggedAndSkipped) {
    // Classic asks for every name of "lr": the star lines are hidden.
    Player::sharedPlayer()->gameMode = GAME_MODE_CLASSIC;
    LevelReqDialog* lr = open<LevelReqDialog>();
    ASSERT_NE(lr, nullptr);
    GameOverDialog* go = open<GameOverDialog>();
    ASSERT_NE(go, nullptr);
    ChooseCandyDialog* bn = open<ChooseCandyDialog>();
    ASSERT_NE(bn, nullptr);
    GameSettingsDialog* st = open<GameSettingsDialog>();
    ASSERT_NE(st, nullptr);
    st->showSaveExitBtn();
    // Gives delayed work, such as the character's fall after 0.8 s, time to run without its
    // sprite.
    stepSeconds(2);
    // "go" is left out, as both of its names are marked as not asked for by its code and there
    // would be nothing to count.
    expectLogged(kDocuments[0]);
    expectLogged(kDocuments[2]);
    // The settings look their switches up on every refresh and the exits once more.
    for (const char* name : {"st_sfxBar", "st_musicBar"})
        EXPECT_EQ(log().count(std::string("Document \"st\" has no uniqueName ") + name), 1) << name;
    EXPECT_TRUE(log().contains("Document \"st\" has no uniqueName st_btnOn"));
    EXPECT_TRUE(log().contains("Document \"st\" has no uniqueName st_btnExit"));
    EXPECT_TRUE(log().contains("Document \"st\" has no uniqueName st_btnSaveAndExit"));

    // There are no buttons to tap, so the closing is called directly, from the last dialog opened
    // back to the first. Each one must resume the owner, which makes four.
    for (FQDialog* dialog : std::vector<FQDialog*>{st, bn, go, lr}) {
        dialog->closeDialogWithFQButton("none");
        step();
    }
    EXPECT_EQ(owner->resumes, 4);
}

TEST_F(DialogDocumentsTest, OnATallScreenTheDialogsSitInTheMiddle) {
    lh::LevelLoader::dontStretchArt(); // as the launch does
    // A point is two pixels here, 640 / 320. The screen is 568 points high, 88 more than 480, and
    // half of that is the 44 added to the heights below.
    director().setFrameSize({640, 1136});
    director().setDesignResolutionSize(320, 568, eng::ResolutionPolicy::ExactFit);
    // The shared instance keeps what it worked out about the screen, so it is dropped after the
    // size has changed and made anew by the next call.
    FQUtil::destroyInstance();
    ASSERT_EQ(FQUtil::sharedManager()->aspectSixteenNine, 1);
    GameSettingsDialog* dialog = open<GameSettingsDialog>(FQDialogStyleInNone);
    ASSERT_NE(dialog, nullptr);
    auto* bar = sprite<FQSlideBar>(dialog, "st_sfxBar");
    ASSERT_TRUE(bar && bar->knob());
    EXPECT_FLOAT_EQ(bar->position().y, 366 + 44);
    // The knob is a sprite of its own and has to move up along with its bar.
    EXPECT_FLOAT_EQ(bar->knob()->position().y, 366 + 44);
    EXPECT_FLOAT_EQ(sprite(dialog, "st_btnBack")->position().y, 124 + 44);
    // The bar is cut where it now stands: its lower edge, 8 points below its middle, in pixels.
    EXPECT_FLOAT_EQ(bar->scissorRect().origin.y, (366 + 44 - 8) * 2);
    // 284 is half of 568: the background is centred on the screen itself, not shifted from a
    // laid-out height like the controls.
    ASSERT_NE(dialog->background(), nullptr);
    EXPECT_FLOAT_EQ(screenPoint(dialog->background()).y, 284) << "the dim stays over the whole screen";
}

} // namespace
