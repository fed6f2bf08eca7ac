// The settings the record keeps for the settings dialog, read back from a damaged store.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "FQFramework.x9/util/FQStorage.h"
#include "common/EngineTest.h"
#include "player/Player.h"

namespace {

// Each table test repeats one cycle: drop the shared player, write sound values for both settings,
// damage one, clear the log, then let sharedPlayer() load the record. Keep that order, because the
// load happens inside sharedPlayer() and reads whatever the store holds at that moment.
class PlayerSettingsTest : public rvtest::EngineTest {
protected:
    FQStorage& storage() { return *FQStorage::sharedManager(); }
    // A record past its first start, so that loading keeps what is stored.
    void storeVersion() {
        storage().setIntForKey(1, "majorVer");
        storage().setIntForKey(1, "minorVer");
    }
    // The messages expected below share this prefix, so the count also catches a second, unwanted
    // message about the setting that a case left alone.
    int rangeLines() { return log().count("Player: stored"); }
};

TEST_F(PlayerSettingsTest, StoredVolumesAreBroughtIntoRangeAndTheLogSaysHow) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        // A std::function is needed because the NaN case captures a local value, which a plain
        // function pointer could not carry.
        std::function<void(FQStorage&)> store;
        float music, sfx;
        const char* line; // none: nothing logged
    } cases[] = {
        {"in range", [](FQStorage& s) { s.setFloatForKey(0.3f, "musicVolume"); }, 0.3f, 1.0f, nullptr},
        {"too loud", [](FQStorage& s) { s.setFloatForKey(7.5f, "musicVolume"); }, 1.0f, 1.0f,
         "Player: stored music volume out of range, set to the nearest allowed value"},
        {"negative", [](FQStorage& s) { s.setFloatForKey(-2, "sfxVolume"); }, 0.5f, 0.0f,
         "Player: stored effects volume out of range, set to the nearest allowed value"},
        {"infinite", [](FQStorage& s) { s.setStringForKey("inf", "sfxVolume"); }, 0.5f, 1.0f,
         "Player: stored effects volume out of range, set to the nearest allowed value"},
        {"NaN float", [nan](FQStorage& s) { s.setFloatForKey(nan, "musicVolume"); }, 0.5f, 1.0f,
         "Player: stored music volume is not a number, set to 0.5"},
        {"NaN text", [](FQStorage& s) { s.setStringForKey("nan", "sfxVolume"); }, 0.5f, 1.0f,
         "Player: stored effects volume is not a number, set to 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, sharedPlayer() would hand back the player of the previous case and the
        // values stored for this one would not be read.
        Player::destroyInstance();
        // Both volumes are written again in each round. Otherwise the 7.5 stored by "too loud"
        // could still be there in "negative", and the load would report two settings instead of
        // one.
        storage().setFloatForKey(0.5f, "musicVolume");
        storage().setFloatForKey(1.0f, "sfxVolume");
        storeVersion();
        c.store(storage());
        // Cleared after the store is prepared and before the load, so the counts below cover the
        // load alone.
        log().clear();
        const Player* p = Player::sharedPlayer();
        EXPECT_FLOAT_EQ(p->musicVolume, c.music);
        EXPECT_FLOAT_EQ(p->sfxVolume, c.sfx);
        if (c.line) {
            EXPECT_EQ(log().count(c.line), 1);
        }
        // Together with the exact match above this means one message and no other. For a null line
        // it means that a sound value loads silently.
        EXPECT_EQ(rangeLines(), c.line ? 1 : 0);
    }
}

TEST_F(PlayerSettingsTest, DamagedSwitchesTakeTheirDefaultAndTheLogSaysSo) {
    // Each case states both switches, since damage to one must leave the other as it was. The text
    // "true" passes as a real switch value, while the number 7 and the text "yes please" do not.
    const struct {
        const char* key;
        std::function<void(FQStorage&, const char*)> store;
        bool powerSaving, hintArrow;
        const char* line;
    } cases[] = {
        {"isPowerSaving", [](FQStorage& s, const char* k) { s.setBoolForKey(true, k); }, true, true, nullptr},
        {"isPowerSaving", [](FQStorage& s, const char* k) { s.setStringForKey("true", k); }, true, true,
         nullptr},
        {"isPowerSaving", [](FQStorage& s, const char* k) { s.setStringForKey("yes please", k); }, false,
         true, "Player: stored power saving damaged (\"yes please\"), set to off"},
        {"isPowerSaving", [](FQStorage& s, const char* k) { s.setIntForKey(7, k); }, false, true,
         "Player: stored power saving damaged (\"7\"), set to off"},
        {"isHintArrowOn", [](FQStorage& s, const char* k) { s.setBoolForKey(false, k); }, false, false,
         nullptr},
        {"isHintArrowOn", [](FQStorage& s, const char* k) { s.setFloatForKey(0.5f, k); }, false, true,
         "Player: stored hint arrow damaged (\"0.5\"), set to on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : c.key);
        Player::destroyInstance();
        // The sound values equal the defaults, off and on, so the switch that a case doesn't touch
        // is expected at its default as well.
        storage().setBoolForKey(false, "isPowerSaving");
        storage().setBoolForKey(true, "isHintArrowOn");
        storeVersion();
        c.store(storage(), c.key);
        log().clear();
        const Player* p = Player::sharedPlayer();
        EXPECT_EQ(p->isPowerSaving, c.powerSaving);
        EXPECT_EQ(p->isHintArrowOn(), c.hintArrow);
        if (c.line) {
            EXPECT_EQ(log().count(c.line), 1);
        }
        EXPECT_EQ(rangeLines(), c.line ? 1 : 0);
    }
}

TEST_F(PlayerSettingsTest, TheHintArrowIsOnAtFirstAndItsSwitchIsSaved) {
    Player* p = Player::sharedPlayer();
    EXPECT_TRUE(p->isHintArrowOn());
    p->setHintArrowOn(false);
    p->savePlayer();
    // The fallback passed here is true, so a false result can only come from a value that the save
    // has written.
    EXPECT_FALSE(storage().getBoolForKey("isHintArrowOn", true));
    // The new instance has to get the switch from the store, which shows that the loading side
    // reads the same key.
    Player::destroyInstance();
    EXPECT_FALSE(Player::sharedPlayer()->isHintArrowOn());
}

} // namespace
