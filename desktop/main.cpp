// The desktop host: reads the command line, finds the game's files, opens a window (or runs
// headless) and launches the game the way the phone's renderer start does.
#include <SDL.h>
#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "AudioProbe.h"
#include "DataFolder.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FirstScene.h"
#include "Host.h"
#include "LevelTable.h"
#include "RecordPath.h"
#include "WritableFolder.h"
#include "android/AppEntry.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Singletons.h"
#ifdef __EMSCRIPTEN__
#include "scenes/Loading.h"
#include "web/BrowserLoop.h"
#endif

#ifndef RV_RESOURCES_DIR
#define RV_RESOURCES_DIR "Resources"
#endif

namespace {

#ifdef __GLIBC__
constexpr int kLargeAllocation = 256 * 1024;
#endif
// The numbered Puzzle levels, each on a layout of its own.
constexpr int kPuzzleLevels = 600;

// The record's version (Player::checkVersion) and the program's are one.
constexpr const char* kVersion = "1.1";

// An installed program keeps its resources in share/rivavede3 beside its bin/, or in
// share/games/rivavede3 beside games/ (Debian's layout for games); a build uses the source tree's.
std::string defaultResources() {
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path here(base);
        SDL_free(base);
        for (const char* data : {"../share/rivavede3/Resources", "../share/games/rivavede3/Resources"}) {
            std::error_code error;
            if (std::filesystem::is_directory(here / data, error))
                return (here / data).lexically_normal().string();
        }
    }
    return RV_RESOURCES_DIR;
}

// The 64-pixel icon of desktop/icons, built in: a window manager asks the window, not the files.
constexpr unsigned char kWindowIcon[] = {
#include "WindowIcon.inc"
};

void setWindowIcon(SDL_Window* window) {
    SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(kWindowIcon, sizeof kWindowIcon), 1);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void shutDown() {
    rvShutdownGame();
    eng::resetSingletons();
    SDL_Quit();
}

} // namespace

int main(int argc, char** argv) {
    // Sheet pages are large and live as long as a scene. Served by mmap they go back to the system
    // when a scene lets them go; glibc would otherwise raise this threshold after the first such
    // free and keep them in a heap that only grows.
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeAllocation);
#endif
    std::string error;
    auto options = HostOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "rivavede3: %s\nTry 'rivavede3 --help' for the options.\n", error.c_str());
        return HostOptions::kUsageError;
    }
    if (options->help) {
        std::printf("%s", HostOptions::usage());
        return 0;
    }
    if (options->version) {
        std::printf("rivavede3 %s\n", kVersion);
        return 0;
    }
    // A run started by a desktop has no command line to ask for every line.
    const char* verbose = std::getenv("RIVAVEDE3_VERBOSE");
    if (options->verbose || (verbose && *verbose && std::string(verbose) != "0"))
        eng::setPrintLevel(eng::LogLevel::Debug);
    const std::string resources = options->resourcesDir.empty() ? defaultResources() : options->resourcesDir;
    eng::log("Host: resources in %s", resources.c_str());
    if (!std::filesystem::is_directory(resources)) {
        std::fprintf(stderr, "rivavede3: no resources folder at %s (use --resources DIR)\n",
                     resources.c_str());
        return HostOptions::kUsageError;
    }
    if (!options->scene.empty() && !FirstScene::isKnown(options->scene)) {
        std::fprintf(stderr, "rivavede3: no scene \"%s\"; scenes: %s\n", options->scene.c_str(),
                     FirstScene::names().c_str());
        return HostOptions::kUsageError;
    }

    // A replay begins as its recording did.
    std::optional<InputRecording> replay;
    if (!options->replayFile.empty()) {
        replay = InputRecording::read(options->replayFile, error);
        if (!replay) {
            std::fprintf(stderr, "rivavede3: %s\n", error.c_str());
            return HostOptions::kUsageError;
        }
        options->seed = replay->seed;
        options->tall = replay->tall;
        options->levels = replay->levels;
        if (replay->start != "title") options->start = *RunStart::parse(replay->start);
    }
    if (!options->screenshotDir.empty()) {
        if (const std::string why = WritableFolder::problem(options->screenshotDir); !why.empty()) {
            std::fprintf(stderr, "rivavede3: cannot write screenshots to %s: %s\n",
                         options->screenshotDir.c_str(), why.c_str());
            return 1;
        }
    }

    auto* files = eng::FileUtils::getInstance();
    files->setSearchPaths({});
    files->addResourceRoot(resources);
    const DataFolder data(options->dataDir);
    // The recording is written when the run ends: find out now, not after a long run.
    if (!options->recordFile.empty()) {
        std::string why;
        const auto resolved = RecordPath::resolve(options->recordFile, data.chosen(), why);
        if (!resolved) {
            std::fprintf(stderr, "rivavede3: cannot write the recording %s: %s\n",
                         options->recordFile.c_str(), why.c_str());
            return 1;
        }
        options->recordFile = *resolved;
    }
    files->setWritablePath(data.path());

    if (options->levelParams) {
        std::printf("%s", LevelTable::puzzleCsv(1, kPuzzleLevels).c_str());
        eng::resetSingletons();
        return 0;
    }

    Host host(*options);
    const eng::Size frame{640, options->tall ? 1136.0f : 960.0f};
    if (!host.open(frame, error)) {
        std::fprintf(stderr, "rivavede3: %s\n", error.c_str());
        return 1;
    }
    if (SDL_Window* window = host.window()) setWindowIcon(window);
    if (host.isHeadless())
        eng::AudioEngine::setSilent(true);
    else
        AudioProbe::openQuietly();

    const unsigned seed = options->seed ? *options->seed : static_cast<unsigned>(std::time(nullptr));
    FQMath::setSeed(seed);
    if (replay) host.replay(std::move(*replay));
    if (!options->recordFile.empty()) {
        InputRecording header;
        header.seed = seed;
        header.start = options->start.text();
        header.tall = options->tall;
        header.levels = options->levels;
        host.record(std::move(header));
    }

    FirstScene::choose(*options);
#ifdef __EMSCRIPTEN__
    // Sound may start only after the player's first tap; the self-player has no ears.
    Loading::setWaitsForTap(!host.isAutoplaying());
#endif
    rvStartGame(static_cast<int>(frame.width), static_cast<int>(frame.height));

#ifdef __EMSCRIPTEN__
    BrowserLoop::run(host, [](int status) {
        shutDown();
        if (status != 0) std::fprintf(stderr, "rivavede3: ended with status %d\n", status);
    });
#endif
    const int status = host.run();
    shutDown();
    return status;
}
