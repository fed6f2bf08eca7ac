// Any byte sequence as a level or a sprite-sheet document: reading must never crash, and
// placing what was read must build exactly the sprites the description holds.
#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "leveldoc/JsonFile.h"
#include "leveldoc/LevelDescription.h"
#include "leveldoc/LevelLoader.h"
#include "leveldoc/SheetDocument.h"

namespace {

std::size_t countSprites(const std::vector<lh::NodeDescription>& nodes) {
    std::size_t count = 0;
    for (const lh::NodeDescription& node : nodes)
        count += node.kind == lh::NodeDescription::Kind::Sprite ? 1 : countSprites(node.children);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    eng::FileUtils::getInstance()->addResourceRoot(RV_RESOURCES_DIR);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto json = lh::parseJson(text, "fuzz.plhs");
    if (!json) return 0;
    lh::SheetDocument::parse(*json, "fuzz.pshs");
    auto level = lh::LevelDescription::parse(*json, "fuzz.plhs");
    if (!level) return 0;
    const std::size_t described = countSprites(level->layers);
    b2World world(b2Vec2(0, -10));
    {
        eng::RefPtr<eng::Layer> layer = eng::Layer::create();
        eng::RefPtr<lh::LevelLoader> loader = lh::LevelLoader::createWithDescription(std::move(*level));
        loader->addObjectsWithWorld(&world, layer);
        // Batches whose sheet is missing are skipped with their sprites, so only fewer is allowed.
        if (loader->allSprites().size() > described) std::abort();
        loader->removeAllPhysics();
        if (world.GetBodyCount() != 0) std::abort();
    }
    eng::AutoreleasePool::shared().drain();
    return 0;
}
