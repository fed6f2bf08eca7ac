// Scenes the host can open by name after loading (--scene NAME): the galleries, and screens to
// look at on their own.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Scene;
}

struct NamedScene {
    const char* name;
    eng::Scene* (*make)();
};

const std::vector<NamedScene>& sceneCatalog();

// The scene of that name, or null when the catalog has none.
eng::Scene* sceneNamed(const std::string& name);
