// Any byte sequence as a bitmap-font file, and any text laid out in a shipped font: neither may
// crash. The first half of the input is the font, the second the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::LabelBMFont* label = [] {
        eng::setLogSink([](eng::LogLevel, const std::string&) {});
        eng::FileUtils::getInstance()->setSearchPaths({});
        eng::FileUtils::getInstance()->addResourceRoot(RV_RESOURCES_DIR);
        eng::Director::getInstance()->setContentScaleFactor(2);
        eng::LabelBMFont* shipped = eng::LabelBMFont::create("", "white.fnt");
        if (shipped) shipped->retain();
        return shipped;
    }();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string font = input.substr(0, size / 2), text = input.substr(size / 2);
    eng::BMFontConfiguration::createFromText(font, RV_RESOURCES_DIR "/fonts", "fuzz.fnt");
    if (label) label->setString(text);
    eng::AutoreleasePool::shared().drain();
    return 0;
}
