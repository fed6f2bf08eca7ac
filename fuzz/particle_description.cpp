// Any byte sequence as a particle description: reading must never crash, and a description that
// is read must run and draw.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        eng::setLogSink([](eng::LogLevel, const std::string&) {});
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto settings = eng::ParticleSettings::fromPropertyList(text, "fuzz.plist");
    if (!settings) return 0;
    // Keep a run short whatever the description asks for.
    settings->totalParticles = std::min(settings->totalParticles, 500u);
    eng::ParticleSystem* system = eng::ParticleSystem::createWithSettings(*settings);
    eng::NullRenderer renderer;
    renderer.beginFrame(eng::AffineTransform::identity(), {640, 960});
    for (int frame = 0; frame < 30; ++frame) {
        system->update(1.0f / 60);
        system->draw(renderer, eng::AffineTransform::identity());
    }
    renderer.endFrame();
    eng::AutoreleasePool::shared().drain();
    return 0;
}
