/*
 * Turns the player's saved stars and scores into rows of level buttons for one stage.
 * initWithStage stores the stage and runs setup, which reads the records once, so later progress
 * does not show until new cells are built. The unique name given to a button is its level number,
 * and the scene turns that name back into the level when the button is tapped.
 */
#include "scenes/LevelSelectorCells.h"

#include <algorithm>

#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQString.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/LabelBMFont.h"
#include "leveldoc/LevelLoader.h"
#include "player/Player.h"
#include "scenes/CellButtonClick.h"

namespace {

constexpr int kMostStars = 3;

lh::LevelSprite* levelSprite(const std::string& picture) {
    return lh::LevelLoader::createSpriteFromSheet(picture, "lb", "lb.pshs");
}

// The share is a fraction of the button's size, so {0.5, 0.1} is centred across and a tenth of the
// way up. A font that yields no label is skipped.
void addLabel(eng::Node* button, const std::string& text, const char* font, eng::Vec2 share, float scale) {
    eng::LabelBMFont* label = eng::LabelBMFont::create(text, font);
    if (!label) return;
    const eng::Size size = button->contentSize();
    label->setPosition(eng::Vec2(share.x * size.width, share.y * size.height));
    label->setScale(FQFontScaleBM(scale));
    button->addChild(label);
}

} // namespace

bool LevelSelectorCells::initWithStage(int stage) {
    if (!FQTableCells::init()) return false;
    // Has to be set before setup, which works out the level numbers from it.
    stage_ = stage;
    setup();
    return true;
}

void LevelSelectorCells::setup() {
    const Player* player = Player::sharedPlayer();
    for (int v = 0; v < kRows; ++v) {
        lh::LevelSprite* row = levelSprite("lb_item");
        row->setUniqueName(FQString::stringWithFormat("row%03d", v));
        row->setScale(FQscaleChild(1.0f));
        const eng::Size size = row->contentSize();
        for (int n = 0; n < kLevelsPerRow; ++n) {
            // Local counts from 1 within the stage and is the number shown; level counts across
            // stages and is the key for the records. With 60 levels per stage, stage 2, row 1, n 2
            // gives local 6 and level 66.
            const int local = kLevelsPerRow * v + 1 + n;
            const int level = (stage_ - 1) * Player::kLevelsPerStage + local;
            // Clamped because the value picks the badge picture below, which is asked for with 1,
            // 2 or 3.
            const int stars = std::clamp(player->readLevelStars(level), 0, kMostStars);
            lh::LevelSprite* button = levelSprite(
                stars == 0
                    ? FQString::stringWithFormat("lb_lv%d", FQMath::RandomIntStartAtendAt(1, 8))
                    : FQString::stringWithFormat("lb_lbFinish%d", FQMath::RandomIntStartAtendAt(1, 6)));
            button->setUniqueName(FQString::stringWithFormat("%03d", level));
            // The three buttons sit at about 0.17, 0.50 and 0.83 of the row's width.
            button->setPosition(eng::Vec2(size.width * (0.1667f + 0.33f * n), size.height * 0.4f));
            button->setScale(FQscaleChild(1.0f));
            row->addChild(button);
            addLabel(button, FQString::stringWithFormat("lv %d", local), "orange.fnt", {0.48f, 0.5f}, 0.7f);
            if (const int score = player->readLevelScore(level); score > 0)
                addLabel(button, FQString::localizedNumber(score), "white.fnt", {0.5f, 0.1f}, 0.45f);
            if (stars > 0) {
                lh::LevelSprite* badge = levelSprite(FQString::stringWithFormat("lb_%dstars", stars));
                const eng::Size buttonSize = button->contentSize();
                // A height share above 1 puts the badge's position over the button's top edge.
                badge->setPosition(eng::Vec2(0.5f * buttonSize.width, 1.12f * buttonSize.height));
                badge->setScale(FQscaleChild(1.0f));
                button->addChild(badge);
            }
            registerTableCellButtonObservers(button);
        }
        addCell(row);
    }
}

void LevelSelectorCells::clickButtonEffect(const std::string& name) {
    clickCellButton(*this, name);
}
