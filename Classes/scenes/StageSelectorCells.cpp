/*
 * Builds the rows of the stage list from the player's stored star totals. `setup` first finds the
 * newest open stage, then lays out rows of three places with a candy for each open stage and one
 * lock, and ends with a message row and an empty row. Each candy is named after its stage number,
 * and that name is what a tap reports to the scene.
 */
#include "scenes/StageSelectorCells.h"

#include <algorithm>
#include <limits>

#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQString.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/LabelBMFont.h"
#include "leveldoc/LevelLoader.h"
#include "player/Player.h"
#include "scenes/CellButtonClick.h"

namespace {

constexpr int kStagesPerRow = 3;
// A stage holds 60 levels of at most 3 stars.
constexpr int kMostStageStars = Player::kLevelsPerStage * 3;
// Stages go on past the level data; the search stops only where a stage's level numbers would
// no longer fit an int. Each full stage needs its own stored total, so the record bounds it first.
constexpr int kLastSearchedStage = std::numeric_limits<int>::max() / Player::kLevelsPerStage;

lh::LevelSprite* stageSprite(const std::string& picture) {
    return lh::LevelLoader::createSpriteFromSheet(picture, "ws", "ws.pshs");
}

lh::LevelSprite* emptyRow() {
    lh::LevelSprite* row = stageSprite("ws_item");
    row->setScale(FQscaleChild(1.0f));
    return row;
}

} // namespace

bool StageSelectorCells::initWithStage(int stage) {
    if (!FQTableCells::init()) return false;
    // Only stored: `setup` works out the open stages from the player's record, not from this
    // number.
    stage_ = stage;
    setup();
    return true;
}

void StageSelectorCells::setup() {
    const Player* player = Player::sharedPlayer();
    // Stage 1 is open without any stars. Each total of 150 or more opens the next stage: totals of
    // 170, 155 and 40 end the search at stage 3 with 40 stars. A stored total outside 0 to 180 is
    // clamped before it is compared.
    newestOpen_ = 1;
    newestOpenStars_ = std::clamp(player->readStageStars(1), 0, kMostStageStars);
    while (newestOpenStars_ >= kStarsToOpen && newestOpen_ < kLastSearchedStage) {
        ++newestOpen_;
        newestOpenStars_ = std::clamp(player->readStageStars(newestOpen_), 0, kMostStageStars);
    }
    const int open = newestOpen_;
    // The row count leaves room for the lock as well. With 2 open stages the lock is place 3 of
    // row 0; with 3 it is place 4, so 3 / 3 = 1 adds a second row.
    for (int r = 0; r <= open / kStagesPerRow; ++r) {
        lh::LevelSprite* row = stageSprite("ws_item");
        row->setUniqueName(FQString::stringWithFormat("row%03d", r));
        const eng::Size size = row->contentSize();
        // Even rows use `ws_row1` and odd rows `ws_row2`, to match the direction in which `f`
        // runs.
        lh::LevelSprite* path = stageSprite(FQString::stringWithFormat("ws_row%d", (r & 1) + 1));
        path->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        path->setScale(FQscaleChild(1.0f));
        row->addChild(path);
        for (int k = 0; k < kStagesPerRow; ++k) {
            const int j = kStagesPerRow * r + 1 + k;
            // Places lie at 0.2, 0.45 and 0.7 of the width. Odd rows mirror them to 0.8, 0.55 and
            // 0.3, which makes the path turn back on itself.
            const float across = 0.2f + 0.25f * k;
            const float f = (r & 1) ? 1 - across : across;
            if (j <= open) {
                // Cycles through eight pictures: stage 1 gets candy 2, stage 7 candy 8 and stage 8
                // candy 1.
                lh::LevelSprite* candy = lh::LevelLoader::createSpriteFromSheet(
                    FQString::stringWithFormat("gp_candy%d_100", (j & 7) + 1), "gp", "gp.pshs");
                // Must stay a bare number, as the scene turns it back into the stage with `atoi`.
                candy->setUniqueName(FQString::stringWithFormat("%d", j));
                // Drawn one after the other: the order of a call's arguments is not fixed.
                const float across = FQMath::RandomFloatStartAtendAt(-0.02f, 0.02f);
                const float up = FQMath::RandomFloatStartAtendAt(-0.05f, 0.05f);
                // The inner `across` is the random shift of up to 2% of the width and hides the
                // outer one, whose value is already in `f`.
                candy->setPosition(
                    eng::Vec2(size.width * f + size.width * across, size.height * 0.4f + size.height * up));
                candy->setRotation(FQMath::RandomFloatStartAtendAt(-3, 3));
                candy->setScale(FQscaleChild(1.2f));
                row->addChild(candy);
                if (eng::LabelBMFont* number =
                        eng::LabelBMFont::create(FQString::localizedNumber(j), "white.fnt")) {
                    const eng::Size candySize = candy->contentSize();
                    number->setPosition(eng::Vec2(0.47f * candySize.width, 0.47f * candySize.height));
                    number->setScale(FQFontScaleBM(0.77f));
                    number->setColor(eng::Color3B(240, 240, 240));
                    candy->addChild(number);
                }
                // Only the candies are registered as buttons; the lock is not.
                registerTableCellButtonObservers(candy);
            } else if (j == open + 1) {
                // Just the first closed stage gets a lock; later places in the row stay empty.
                lh::LevelSprite* lock = stageSprite("ws_lock");
                lock->setUniqueName("Lock");
                lock->setPosition(eng::Vec2(size.width * f, size.height * 0.4f));
                lock->setScale(FQscaleChild(1.2f));
                row->addChild(lock);
            }
        }
        addCell(row);
    }
    lh::LevelSprite* message = emptyRow();
    const eng::Size size = message->contentSize();
    const eng::Vec2 textAt(0.5f * size.width, 0.1f * size.height);
    // The rows are bare and the text reaches into the row below, so it brings its own plate.
    lh::LevelSprite* plate = stageSprite("ws_message");
    plate->setPosition(textAt);
    plate->setScale(FQscaleChild(1.0f));
    message->addChild(plate);
    // With 40 stars in stage 3 this asks for 110 more from stage 3. The lower bound of 0 matters
    // when the search ended at its last stage with 150 stars or more.
    if (eng::LabelBMFont* text = eng::LabelBMFont::create(
            FQString::stringWithFormat("Get %d More Stars\nFrom Stage %d to\nUnlock Next Stage",
                                       std::max(kStarsToOpen - newestOpenStars_, 0), open),
            "orange.fnt", 0, eng::TextAlignment::Center)) {
        text->setPosition(textAt);
        text->setScale(FQFontScaleBM(0.75f));
        message->addChild(text);
    }
    addCell(message);
    // Gives the message text, which hangs over its own row, a row to reach into.
    addCell(emptyRow());
}

void StageSelectorCells::clickButtonEffect(const std::string& name) {
    clickCellButton(*this, name);
}
