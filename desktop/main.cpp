// The desktop host: reads the command line, finds the game's files, opens a window (or runs
// headless) and launches the game the way the phone's renderer start does.
#include <SDL.h>

#include <cstdio>
#include <filesystem>

#include "DemoScene.h"
#include "Host.h"
#include "scenes/Loading.h"
#include "android/AppEntry.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Singletons.h"

#ifndef RV_RESOURCES_DIR
#define RV_RESOURCES_DIR "Resources"
#endif

int main(int argc, char** argv) {
    std::string error;
    const auto options = HostOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "rivavede3: %s\n%s", error.c_str(), HostOptions::usage());
        return HostOptions::kUsageError;
    }
    if (options->help) {
        std::printf("%s", HostOptions::usage());
        return 0;
    }
    const std::string resources = options->resourcesDir.empty() ? RV_RESOURCES_DIR : options->resourcesDir;
    if (!std::filesystem::is_directory(resources)) {
        std::fprintf(stderr, "rivavede3: no resources folder at %s (use --resources DIR)\n",
                     resources.c_str());
        return HostOptions::kUsageError;
    }
    auto* files = eng::FileUtils::getInstance();
    files->setSearchPaths({});
    files->addResourceRoot(resources);
    if (!options->dataDir.empty()) files->setWritablePath(options->dataDir);

    Host host(*options);
    const eng::Size frame{640, options->tall ? 1136.0f : 960.0f};
    if (!host.open(frame)) {
        std::fprintf(stderr, "rivavede3: cannot open a window or an offscreen frame: %s\n", SDL_GetError());
        return 1;
    }
    if (host.isHeadless()) eng::AudioEngine::setSilent(true);

    // Until the title screen exists, the loading scene hands over to the engine demo.
    Loading::setNextSceneFactory([] { return DemoScene::scene(); });
    rvStartGame(static_cast<int>(frame.width), static_cast<int>(frame.height));

    const int status = host.run();
    rvShutdownGame();
    eng::resetSingletons();
    SDL_Quit();
    return status;
}
