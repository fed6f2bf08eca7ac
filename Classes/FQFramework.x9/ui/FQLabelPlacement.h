// How the text widgets put their label where the designer placed their sprite, and the fonts
// they fall back to when a document names none or one that is not there.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

namespace lh {
class LevelSprite;
}

constexpr const char* kFQDefaultTTFFont = "Comfortaa-Bold.ttf";
constexpr const char* kFQDefaultBMFont = "white.fnt";
constexpr float kFQDefaultFontSize = 14;

// At the centre of the widget's content, in its colour (as the font fill colour when `fillColour`)
// and opacity; alignment 0, 1, 2 is left, centre, right, any other leaves text and anchor x as
// they are. The label becomes the widget's child.
void FQPlaceLabel(lh::LevelSprite* widget, eng::Node* label, uint32_t alignment, float anchorY,
                  bool fillColour = false);

// The font `name` when it can be found, else the default, with one line naming the sprite and key.
std::string FQUsableFont(const std::string& name, const std::string& fallback, const char* widget,
                         const std::string& uniqueName, const char* key);
// A positive finite size, else the default with one line naming the sprite and key.
float FQUsableFontSize(float size, const char* widget, const std::string& uniqueName, const char* key);
