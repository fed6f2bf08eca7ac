/*
 * Rebuilds the engine's shared state around a test: the old singletons go first, then the new ones
 * get their paths and settings.
 */
#include "common/EngineTest.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/Singletons.h"

namespace rvtest {

void EngineTest::SetUp() {
    eng::resetSingletons();
    eng::AutoreleasePool::shared().drain();
    dataDir_ = std::make_unique<TempDir>();
    log_ = std::make_unique<LogCapture>();
    eng::FileUtils::getInstance()->setSearchPaths({});
    eng::FileUtils::getInstance()->addResourceRoot(RV_RESOURCES_DIR);
    eng::FileUtils::getInstance()->setWritablePath(dataDir_->path());
    eng::AudioEngine::setSilent(true);
}

void EngineTest::TearDown() {
    eng::AutoreleasePool::shared().drain();
    eng::resetSingletons();
    // The log and the directory outlast the singletons, so whatever the reset writes can still
    // reach them.
    log_.reset();
    dataDir_.reset();
}

} // namespace rvtest
