// What the loading scene hands over to: the title screen, a scene by name (the game's catalog and
// the host's engine demo), or the play scene of the level --start names.
#pragma once

#include <string>

#include "HostOptions.h"

namespace FirstScene {
// The host's own scene beside the catalog's.
constexpr const char* kDemo = "demo";

// Every name --scene takes, comma-separated.
std::string names();
bool isKnown(const std::string& name);
// Sets the loading scene's next scene for these options.
void choose(const HostOptions& options);
} // namespace FirstScene
