/*
 * Creates the play layer with its scene and supplies the frame tick, cell positions and tile
 * lookup. Initialisation loads the document, then fetches the shared player and parameters, and
 * sets up the state machine last; fsmUpdate drives it from then on.
 */
#include "board/GameBoard.h"

#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "android/bridge/Rivavede3Bridge.h"
#include "board/TileClass.h"
#include "level/GameParams.h"
#include "leveldoc/CustomClassRegistry.h"
#include "player/Player.h"

GameBoard* GameBoard::alloc() {
    return new GameBoard;
}

eng::Scene* GameBoard::sceneWithGameMode(GAME_MODE mode) {
    eng::Scene* scene = eng::Scene::create();
    GameBoard* layer = alloc();
    layer->initWithGameMode(mode);
    scene->addChild(layer);
    // The scene keeps the layer from here on, so the reference held since alloc is given up.
    layer->release();
    return scene;
}

bool GameBoard::initWithGameMode(GAME_MODE mode) {
    if (FQLayer::init()) {
        lhStep1LoadLevel("gp");
        lhStep2RegisterCustomSpriteClass();
        lhStep3LoadObjects();
        lhStep4SetupCollisionsAndEvents();

        settingsOpen = false;
        gameMode = mode;
        gameActive = true;
        player = Player::sharedPlayer();
        params = GameParams::sharedManager();
        player->gameMode = mode;
        // Levels count from 1 in these two modes, so a stored 0 becomes the first level.
        if ((mode == GAME_MODE_CLASSIC || mode == GAME_MODE_LIBRA) && player->gameLevel() == 0)
            player->setGameLevel(1);
        touchActive = false;
        setupBackground();
        setupLessons();
        setupFSM();
    }
    showBannerAdJNI(1);
    return true;
}

void GameBoard::lhStep2RegisterCustomSpriteClass() {
    FQLayer::lhStep2RegisterCustomSpriteClass();
    // Registered before the objects are loaded, so that those tagged as tiles can be built as
    // TileClass.
    lh::CustomClassRegistry::getInstance()->registerClass(kTileTag, &TileClass::spriteWithDictionary,
                                                          &TileClass::batchSpriteWithDictionary);
}

GameBoard::~GameBoard() {
    unscheduleAllSelectors();
}

void GameBoard::fsmUpdate(float dt) {
    if (loader && loader->isPaused()) return;
    if (fsm) fsm->tick(dt);
}

eng::Vec2 GameBoard::positionOfTileAtXY(int x, int y) const {
    const eng::Vec2 centre = boardCellCentre(x, y, rows, params->tileSize, params->halfTileSize);
    return FQdistChildWH(centre.x, centre.y);
}

TileClass* GameBoard::tileAt(int x, int y) const {
    // A missing grid and a cell off the board both give null, so neighbours can be asked for
    // without a range check.
    return boardGrid && isBoardCell(x, y) ? boardGrid->getBlockAtXY(x, y) : nullptr;
}
