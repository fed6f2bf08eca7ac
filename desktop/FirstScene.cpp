/*
 * Turns the host's options into a factory that the loading scene calls later. A scene name wins
 * over a start level, which is looked at only when no scene is named. The demo is handled apart
 * from the catalog throughout.
 */
#include "FirstScene.h"

#include "DemoScene.h"
#include "board/GameBoard.h"
#include "player/Player.h"
#include "scenes/Loading.h"
#include "scenes/SceneCatalog.h"

std::string FirstScene::names() {
    std::string names = kDemo;
    for (const NamedScene& entry : sceneCatalog())
        names += std::string(", ") + entry.name;
    return names;
}

bool FirstScene::isKnown(const std::string& name) {
    if (name == kDemo) return true;
    for (const NamedScene& entry : sceneCatalog())
        if (name == entry.name) return true;
    return false;
}

void FirstScene::choose(const HostOptions& options) {
    if (options.scene == kDemo) {
        Loading::setNextSceneFactory([] { return DemoScene::scene(); });
    } else if (!options.scene.empty()) {
        // The name is captured by value, as is the start level below, because options is only a
        // reference and may be gone when the factory runs.
        Loading::setNextSceneFactory([name = options.scene] { return sceneNamed(name); });
    } else if (options.start.mode != 0) {
        Loading::setNextSceneFactory([start = options.start] {
            Player* player = Player::sharedPlayer();
            player->gameMode = start.mode;
            // Classic goes on where it was, as from the title: a new level would drop a stored board.
            if (start.mode != GAME_MODE_CLASSIC) player->setGameLevel(start.level);
            return GameBoard::sceneWithGameMode(static_cast<GAME_MODE>(start.mode));
        });
    } else {
        // Clears any factory set by an earlier call.
        Loading::setNextSceneFactory(nullptr);
    }
}
