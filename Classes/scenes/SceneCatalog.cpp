#include "scenes/SceneCatalog.h"

#include "scenes/WidgetGallery.h"
#include "scenes/EffectsGallery.h"

const std::vector<NamedScene>& sceneCatalog() {
    // One line per scene, added with the scene.
    static const std::vector<NamedScene> catalog = {
        {"gallery", &WidgetGallery::scene},
        {"effects", &EffectsGallery::scene},
    };
    return catalog;
}

eng::Scene* sceneNamed(const std::string& name) {
    for (const NamedScene& entry : sceneCatalog())
        if (name == entry.name) return entry.make();
    return nullptr;
}
