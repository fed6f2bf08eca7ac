/*
 * Turns widget notifications into lines of text in one `events` list, so a test can compare both
 * their content and their order across kinds of widget. The fixture writes a document, loads it
 * into such a layer and runs it for two frames before handing it over. Sounds are tracked apart
 * from the events, by remembering how many requests have been seen.
 */
#include "common/WidgetScreen.h"

#include <cstdio>
#include <fstream>

#include "engine/AudioEngine.h"
#include "leveldoc/LevelLoader.h"

namespace rvtest {

void RecordingLayer::FQButtonClickedForUniqueName(const std::string& name) {
    events.push_back("click " + name);
}

void RecordingLayer::FQSwitchButtonValueChanged(bool status, const std::string& name) {
    events.push_back("switch " + name + (status ? " 1" : " 0"));
}

void RecordingLayer::FQScoreCounterValueChanged(long value, const std::string& name) {
    events.push_back("score " + name + " " + std::to_string(value));
}

void RecordingLayer::FQItemCounterValueChanged(long value, const std::string& name) {
    events.push_back("items " + name + " " + std::to_string(value));
}

namespace {

// `%g` drops trailing zeros and keeps six significant digits, so 1.0f reads "1" and 0.25f reads
// "0.25"; expected lines in tests must be written that way.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace

void RecordingLayer::FQSlideBarValueChanged(float value, const std::string& name) {
    events.push_back("slide " + name + " " + number(value));
}

void RecordingLayer::FQProgressTimerValueChanged(float value, const std::string& name) {
    events.push_back("timer " + name + " " + number(value));
}

void RecordingLayer::FQProgressMeterValueChanged(float value, const std::string& name) {
    events.push_back("meter " + name + " " + number(value));
}

void RecordingLayer::FQProgressRadialValueChanged(float value, const std::string& name) {
    events.push_back("radial " + name + " " + number(value));
}

void RecordingLayer::FQTableViewButton(const std::string& sprite, int index, const std::string& cell,
                                       const std::string& table) {
    // The table's name leads, unlike in the arguments: sprite "buy", index 2, cell "row" and table
    // "shop" give "cell shop buy 2 row".
    events.push_back("cell " + table + " " + sprite + " " + std::to_string(index) + " " + cell);
}

void RecordingLayer::FQTableViewMovementW(float x, float width, float tableWidth) {
    events.push_back("moveW " + number(x) + " " + number(width) + " " + number(tableWidth));
}

void RecordingLayer::FQTableViewMovementH(float y, float height, float tableHeight) {
    events.push_back("moveH " + number(y) + " " + number(height) + " " + number(tableHeight));
}

void RecordingLayer::dialogClosed(const std::string& name) {
    events.push_back("closed " + name);
}

void RecordingLayer::gameWillPause() {
    // The base layer handles the pause first; the line is added after whatever that call reports.
    FQLayer::gameWillPause();
    events.push_back("pause");
}

void RecordingLayer::gameWillResume() {
    FQLayer::gameWillResume();
    events.push_back("resume");
}

std::string WidgetScreenTest::writeDocument(const std::string& name, const std::string& sprites) const {
    // The stream is a temporary, closed at the end of the statement, so the document is complete
    // on disk when the path is returned.
    std::ofstream(dataDir() + name + ".plhs")
        << R"({"format": "plhs", "version": 1, "layers": [{"uniqueName": "MAIN_LAYER", "children": [)"
        << sprites << "]}]}";
    return dataDir() + name;
}

RecordingLayer* WidgetScreenTest::load(const std::string& sprites, const std::string& name) {
    eng::AudioEngine::setSilent(true);
    lh::LevelLoader::dontStretchArt();
    const std::string path = writeDocument(name, sprites);
    screen = FQLayer::create<RecordingLayer>();
    screen->lhStep1LoadLevel(path);
    screen->lhStep2RegisterCustomSpriteClass();
    screen->lhStep3LoadObjects();
    screen->lhStep4SetupCollisionsAndEvents();
    scene = eng::Scene::create();
    scene->addChild(screen);
    run(scene);
    // `run` has already stepped one frame; this is the second.
    step();
    // Throws away the sounds asked for so far, so a test's first call gets just those its own
    // actions cause.
    takeSounds();
    return screen;
}

eng::Vec2 WidgetScreenTest::centreOf(const std::string& name) const {
    // The sprite must exist and the screen must be loaded: a wrong name gives null here, which the
    // next line dereferences.
    const lh::LevelSprite* s = sprite(name);
    const eng::Size size = s->contentSize();
    return s->convertToWorldSpace({size.width / 2, size.height / 2});
}

std::vector<std::string> WidgetScreenTest::takeSounds() {
    const auto& all = eng::AudioEngine::getInstance()->requests();
    // With 5 requests and 3 already seen, this copies the last 2. The `min` keeps the start within
    // the list if it has become shorter than the count, in which case nothing is returned and the
    // count drops to the new size.
    std::vector<std::string> fresh(all.begin() + static_cast<long>(std::min(soundsSeen_, all.size())),
                                   all.end());
    soundsSeen_ = all.size();
    return fresh;
}

} // namespace rvtest
