// The objective panel above the board: what the level asks for, how far the player has come, and
// whether the objective is met. The board copies its counts in before every refresh.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace eng {
class DrawNode;
class LabelBMFont;
class ProgressTimer;
} // namespace eng
namespace lh {
class LevelBatch;
class LevelSprite;
} // namespace lh
class GameParams;
class Player;

// The marks of the large progress bar.
enum PROGRESS_MARKER {
    PROGRESS_MARKER_NONE = 0,
    PROGRESS_MARKER_SCORE = 1, // the two- and three-star scores
    PROGRESS_MARKER_MOVES = 2, // the two- and three-star move counts
};

class GBLevelReq : public eng::Node {
public:
    // None when the panel's sheet cannot be loaded.
    static GBLevelReq* create();
    bool init() override;

    void setupBackground();
    void setupLargeProgressBarAt(eng::Vec2 point, PROGRESS_MARKER marker);
    void setupLibra();
    // Refreshes every element from the counts; returns whether the objective is met.
    bool showTarget();
    void showLibra();
    bool evaulateLevelCompleted();
    void evaluateLargeProgressBarColor();
    static int numberOfBits(int mask);
    void setupTilesOnLibraPlate(eng::Node* plate, uint32_t mask);
    void setupTilePosition(eng::Node* sprite, int index, int count);
    void breathEffectOnSprite(eng::Node* sprite);

    // The rules the board applies with the panel's counts.
    // The libra difference after a tile of `colour` is removed, within -20..20.
    static int libraDiffAfterRemoving(int diff, int colour, uint32_t leftMask, uint32_t rightMask);
    // Stars (1 to 3) of a won level of `levelKind`.
    static int starsForLevel(int levelKind, float elapsedSeconds, int movesUsed, int levelScore,
                             int libraLimitHits, const GameParams& params);

    bool levelCompleted = false;
    int locksLeft = 0;
    int stonesLeft = 0;
    float elapsedSeconds = 0;
    int movesUsed = 0;

    GameParams* params = nullptr;
    Player* player = nullptr;
    lh::LevelBatch* batch = nullptr;
    eng::LabelBMFont* targetLabel = nullptr;
    // A plate behind each count so it reads over its icon.
    eng::DrawNode* targetBacking = nullptr;
    lh::LevelSprite* doneTick = nullptr;
    eng::LabelBMFont* scoreLabel = nullptr;
    PROGRESS_MARKER progressMarker = PROGRESS_MARKER_NONE;
    lh::LevelSprite* largeBarFill = nullptr;
    int largeBarMax = 0;
    eng::ProgressTimer* timerRadial = nullptr;

    // One colour of the Fill Up display.
    struct RequiredColour {
        int colour = 0;
        lh::LevelSprite* icon = nullptr;
        lh::LevelSprite* fill = nullptr;
        eng::LabelBMFont* countLabel = nullptr;
        eng::DrawNode* countBacking = nullptr;
        lh::LevelSprite* tick = nullptr;
        bool done = false;
    };
    std::vector<RequiredColour> requiredColours;

    lh::LevelSprite* leftPlate = nullptr;
    lh::LevelSprite* rightPlate = nullptr;
    lh::LevelSprite* libraBarFill = nullptr;
    lh::LevelSprite* libraArrow = nullptr;
    float libraBarBaseScale = 1;

private:
    GBLevelReq() = default;
    // A picture of the sheet in the batch at a design point of the panel; none when the runtime
    // could not make it (it logs why).
    lh::LevelSprite* addPicture(const std::string& picture, eng::Vec2 designPoint, float scale, int zOrder,
                                eng::Node* parent = nullptr);
    eng::LabelBMFont* addLabel(float fontScale, eng::Vec2 anchor, eng::Vec2 designPoint, int zOrder);
    eng::DrawNode* addBacking();
    // Refits every count's plate to its text, place and visibility.
    void fitBackings();
    void setupFillUp();
    void showFillUp();
    // The ratio 0..1 the large bar runs to.
    void fillLargeBar(float ratio);
    // Shows `left` on the label, or the tick once nothing is left.
    void showCountOrTick(int left);
};
