// Any byte sequence as a bitmap-font file and a text laid out in it: reading may refuse the font
// but never crash, and a font that is read gives every label a finite size and finite letter
// positions. The font is the input up to its first NUL byte, the text what follows.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

void requireFinite(const eng::LabelBMFont& label) {
    require(std::isfinite(label.contentSize().width) && std::isfinite(label.contentSize().height));
    for (const eng::Node* letter : label.children())
        require(std::isfinite(letter->position().x) && std::isfinite(letter->position().y));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    eng::FileUtils::getInstance()->setSearchPaths({});
    eng::FileUtils::getInstance()->addResourceRoot(RV_RESOURCES_DIR);
    eng::Director::getInstance()->setContentScaleFactor(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = std::min(input.find('\0'), input.size());
    const std::string text = split < input.size() ? input.substr(split + 1) : std::string("AB 12\nxy");
    eng::BMFontConfiguration* font = eng::BMFontConfiguration::createFromText(
        input.substr(0, split), RV_RESOURCES_DIR "/fonts", "fuzz.fnt");
    if (font) {
        require(font->lineHeight() > 0 && font->lineHeight() <= eng::BMFontConfiguration::kMaxLineHeight);
        eng::LabelBMFont* label = eng::LabelBMFont::createWithFont(text, font, "fuzz.fnt");
        require(label != nullptr);
        requireFinite(*label);
        label->setAlignment(eng::TextAlignment::Right);
        label->setWidth(100);
        requireFinite(*label);
    }
    eng::AutoreleasePool::shared().drain();
    return 0;
}
