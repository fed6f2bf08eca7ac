/*
 * Puts a text label over the sprite that stands for it and settles which font and size the label
 * may use. The two font functions hand back a usable value in every case and log when they replace
 * one, so a bad document entry still gives a visible text.
 */
#include "FQFramework.x9/ui/FQLabelPlacement.h"

#include <cmath>

#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "leveldoc/LevelSprite.h"

void FQPlaceLabel(lh::LevelSprite* widget, eng::Node* label, uint32_t alignment, float anchorY,
                  bool fillColour) {
    if (!widget || !label) return;
    const eng::Size size = widget->contentSize();
    label->setPosition(size.width / 2, size.height / 2);
    auto* ttf = dynamic_cast<eng::LabelTTF*>(label);
    if (fillColour && ttf) {
        ttf->setFontFillColor(widget->color());
    } else {
        label->setColor(widget->color());
    }
    label->setOpacity(widget->opacity());
    float anchorX = label->anchorPoint().x;
    // The anchor moves with the alignment, so the label's aligned edge, not its centre, lies on
    // the widget's centre. Any other number keeps the anchor x read above.
    if (alignment <= 2) {
        const auto text = static_cast<eng::TextAlignment>(alignment);
        if (ttf) ttf->setHorizontalAlignment(text);
        if (auto* bm = dynamic_cast<eng::LabelBMFont*>(label)) bm->setAlignment(text);
        anchorX = eng::alignmentShare(text);
    }
    label->setAnchorPoint({anchorX, anchorY});
    widget->addChild(label);
}

std::string FQUsableFont(const std::string& name, const std::string& fallback, const char* widget,
                         const std::string& uniqueName, const char* key) {
    const eng::FileUtils* files = eng::FileUtils::getInstance();
    // An empty name skips the search and takes the fallback. A match on name plus ".ttf" still
    // returns the name without the suffix.
    if (!name.empty())
        for (const std::string& candidate : {name, name + ".ttf"})
            if (files->isFileExist(files->fullPathForFilename(candidate))) return name;
    eng::logWarning("%s: sprite %s has %s \"%s\", which is not a font; using %s", widget, uniqueName.c_str(),
                    key, name.c_str(), fallback.c_str());
    return fallback;
}

float FQUsableFontSize(float size, const char* widget, const std::string& uniqueName, const char* key) {
    // NaN and infinity fail isfinite, so they take the default just like zero and negative sizes.
    if (std::isfinite(size) && size > 0) return size;
    eng::logWarning("%s: sprite %s has %s %g, using %g", widget, uniqueName.c_str(), key, size,
                    kFQDefaultFontSize);
    return kFQDefaultFontSize;
}
