/*
 * Fills the level-requirements document from the current level: its name, its kind with objective
 * and icon, and what earns each star. setupDialog loads the document and stores the two shared
 * records before it calls setupBackground, because the later steps read them. Puzzle mode gets a
 * line for each star; the other modes get a single target line in their place.
 */
#include "dialogs/LevelReqDialog.h"

#include "FQFramework.x9/ui/FQLabelBMFont.h"
#include "FQFramework.x9/util/FQString.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "core/BoardTypes.h"
#include "dialogs/DialogDocument.h"
#include "engine/LabelBMFont.h"
#include "level/GameParams.h"
#include "leveldoc/LevelLoader.h"
#include "player/Player.h"

namespace {

struct KindText {
    const char* title;
    const char* objective; // a format for the time and special kinds
    const char* icon;
};

// The three biscuit kinds share one text. An unknown kind gets empty strings rather than null
// ones, so showKind can copy them and test the first character of the icon name.
KindText kindText(int kind) {
    switch (kind) {
    case LEVEL_KIND_SCORE:
        return {"Scoring", "Meet the score", "gp_reqScore"};
    case LEVEL_KIND_TIME:
        return {"Time\nLimited", "Score %d in %d seconds", "gp_timer"};
    case LEVEL_KIND_SPECIAL:
        return {"Vuzazoza\nChallenge", "x %d", "gp_reqSpecial"};
    case LEVEL_KIND_LOCK:
        return {"Box\nBreaking", "Break all", "gp_reqBox"};
    case LEVEL_KIND_STONE:
    case LEVEL_KIND_LOCK_STONE:
    case LEVEL_KIND_STONE_FILL:
        return {"Collect\nBiscuits", "Collect all", "gp_reqBiscuit"};
    case LEVEL_KIND_COUNT:
        return {"Fill Up\nChallenge", "Get required fruits", "gp_reqScore"};
    case LEVEL_KIND_LIBRA:
        return {"Balance\nChallenge", "Balance the libra", "gp_libra"};
    default:
        return {"", "", ""};
    }
}

const char* const kStarLabels[] = {"star1Label", "star2Label", "star3Label"};
const char* const kStarPictures[] = {"lr_1stars", "lr_2stars", "lr_3stars"};

} // namespace

std::string LevelReqDialog::levelName(int gameMode, int level) {
    // The level within its stage counts from 1. With n levels a stage, level n gives n - 0 = n and
    // level n + 1 gives n + 1 - n = 1, since (level - 1) / n rounds down.
    if (gameMode == GAME_MODE_PUZZLE)
        return FQString::stringWithFormat("Stage %d-%d", Player::stageOfLevel(level),
                                          level - (level - 1) / Player::kLevelsPerStage *
                                                      Player::kLevelsPerStage);
    return FQString::stringWithFormat("Level %d", level);
}

void LevelReqDialog::setupDialog() {
    loadDialogDocument(*this, "lr");
    params_ = GameParams::sharedManager();
    player_ = Player::sharedPlayer();
    setupBackground();
}

void LevelReqDialog::setLabel(const std::string& name, const std::string& text) {
    // A sprite of another class is skipped just as a missing one is, but only the missing one is
    // logged.
    if (auto* label = dialogSprite<FQLabelBMFont>(*this, name)) label->setString(text);
}

void LevelReqDialog::setupBackground() {
    setLabel("levelLabel", levelName(player_->gameMode, player_->gameLevel()));
    showKind();
    showStarConditions();
}

void LevelReqDialog::showKind() {
    const KindText text = kindText(params_->levelKind);
    setLabel("gameModeLabel", text.title);

    // Only the time and special texts hold a %d, so the others are used as they stand. The time
    // limit loses its fraction: 90.5 would read 90.
    std::string objective = text.objective;
    if (params_->levelKind == LEVEL_KIND_TIME)
        objective = FQString::stringWithFormat(text.objective, params_->levelScoreReq(),
                                               static_cast<int>(params_->levelTimeLimit()));
    else if (params_->levelKind == LEVEL_KIND_SPECIAL)
        objective = FQString::stringWithFormat(text.objective, params_->levelSpecialReq());
    if (auto* label = dialogSprite<FQLabelBMFont>(*this, "objectiveLabel")) {
        label->setString(objective);
        if (params_->levelKind == LEVEL_KIND_TIME) label->setScale(FQFontScaleBM(0.5f));
    }

    // The placeholder lends only its position; the icon is added to the dialog itself. A kind
    // without an icon name adds nothing.
    lh::LevelSprite* place = dialogSprite(*this, "iconPlacehold");
    if (!place || !*text.icon) return;
    if (lh::LevelSprite* icon = lh::LevelLoader::createSpriteFromSheet(text.icon, "gp", "gp.pshs")) {
        icon->setPosition(place->position());
        icon->setScale(FQscale(0.8f));
        addChild(icon, kIconZ);
    }
}

void LevelReqDialog::showStarConditions() {
    if (player_->gameMode != GAME_MODE_PUZZLE) {
        for (const char* name : kStarLabels)
            if (lh::LevelSprite* sprite = dialogSprite(*this, name)) sprite->setVisible(false);
        for (const char* name : kStarPictures)
            if (lh::LevelSprite* sprite = dialogSprite(*this, name)) sprite->setVisible(false);
        // Libra mode shows 0 whatever score the level asks for.
        const int target = player_->gameMode == GAME_MODE_LIBRA ? 0 : params_->levelScoreReq();
        if (eng::LabelBMFont* label =
                eng::LabelBMFont::create(FQString::stringWithFormat("Target: %d", target), "white.fnt")) {
            label->setPosition(FQccp(160, 140));
            label->setScale(FQFontScaleBM(0.6f));
            addChild(label, kIconZ);
        }
        return;
    }

    std::string lines[3];
    switch (params_->levelKind) {
    case LEVEL_KIND_TIME:
    case LEVEL_KIND_COUNT:
        // 150 seconds parts one star from two, and 120 parts two from three.
        lines[0] = FQString::stringWithFormat("Over %d seconds", 150);
        lines[1] = FQString::stringWithFormat("Finish in %d seconds", 150);
        lines[2] = FQString::stringWithFormat("Finish in %d seconds", 120);
        break;
    case LEVEL_KIND_LOCK:
        lines[0] = FQString::stringWithFormat("Over %d moves", params_->lockClearMoves);
        lines[1] = FQString::stringWithFormat("Finish in %d moves", params_->lockClearMoves);
        // Nine tenths of the moves, rounded down: 25 gives 22.5, shown as 22.
        lines[2] =
            FQString::stringWithFormat("Finish in %d moves", static_cast<int>(params_->lockClearMoves * 0.9));
        break;
    case LEVEL_KIND_LIBRA:
        // Only the middle line is set. The first and third labels keep the document's text, and
        // the one-star and two-star pictures are hidden, which leaves the three-star picture.
        lines[1] = "Base on libra balance\nTry not to reach the\nlimit on both sides";
        for (const char* name : {kStarPictures[0], kStarPictures[1]})
            if (lh::LevelSprite* sprite = dialogSprite(*this, name)) sprite->setVisible(false);
        break;
    default:
        // With star2Score 1000 and star3Score 2000 the lines read "Score less than 1000", "Score
        // 1000 - 2000" and "Score over 2000".
        lines[0] = FQString::stringWithFormat("Score less than %d", params_->star2Score);
        lines[1] = FQString::stringWithFormat("Score %d - %d", params_->star2Score, params_->star3Score);
        lines[2] = FQString::stringWithFormat("Score over %d", params_->star3Score);
        break;
    }
    // An empty line leaves the document's text.
    for (int i = 0; i < 3; ++i)
        if (!lines[i].empty()) setLabel(kStarLabels[i], lines[i]);
}

void LevelReqDialog::FQButtonClickedForUniqueName(const std::string& name) {
    closeDialogWithFQButton(name, FQDialogStyleOutToTop);
}
