/*
 * Builds one level document holding a sprite for each tag from 1 to 12, loads it once, and runs a
 * check on each sprite. A check is a function made from a widget class: it tests the sprite's
 * dynamic type and, for all but the two label classes, that its delegate is the layer. Sprites are
 * named w plus their tag, which links a table row to its sprite after loading.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FQFramework.x9/table/FQTableView.h"
#include "FQFramework.x9/ui/FQButton.h"
#include "FQFramework.x9/ui/FQItemCounter.h"
#include "FQFramework.x9/ui/FQLabelBMFont.h"
#include "FQFramework.x9/ui/FQLabelTTF.h"
#include "FQFramework.x9/ui/FQProgressBar.h"
#include "FQFramework.x9/ui/FQProgressMeter.h"
#include "FQFramework.x9/ui/FQProgressRadial.h"
#include "FQFramework.x9/ui/FQProgressTimer.h"
#include "FQFramework.x9/ui/FQScoreCounter.h"
#include "FQFramework.x9/ui/FQSlideBar.h"
#include "FQFramework.x9/ui/FQSwitchButton.h"
#include "common/WidgetScreen.h"

namespace {

using Check = std::function<void(lh::LevelSprite* sprite, const void* layer)>;

// The sprite is a W whose delegate is the layer itself.
template <class W> Check reportsToTheLayer() {
    // A failed ASSERT returns from this lambda only, so the remaining tags are still checked.
    return [](lh::LevelSprite* sprite, const void* layer) {
        auto* widget = dynamic_cast<W*>(sprite);
        ASSERT_NE(widget, nullptr);
        // Casting to const void* gives the address of the complete object, because a delegate
        // interface pointer may point into its middle. The caller passes the screen pointer
        // without such a cast, so its static type must begin at that same address.
        EXPECT_EQ(dynamic_cast<const void*>(widget->delegate()), layer);
    };
}

template <class W> Check isA() {
    // Used for the labels, which have no delegate to compare, so the layer argument is ignored.
    return [](lh::LevelSprite* sprite, const void*) { EXPECT_NE(dynamic_cast<W*>(sprite), nullptr); };
}

class FQLayerWidgetsTest : public rvtest::WidgetScreenTest {};

// One sprite of every tag with its record: the loading steps make each the class of its tag and
// connect every widget but the labels to the layer.
TEST_F(FQLayerWidgetsTest, EveryTagBecomesItsClassAndReportsToTheLayer) {
    const struct {
        int tag;
        const char* record;
        Check check;
    } cases[] = {
        {1, "LHButton", reportsToTheLayer<FQButton>()},
        {2, "LHSwitchButton", reportsToTheLayer<FQSwitchButton>()},
        {3, "LHSlideBar", reportsToTheLayer<FQSlideBar>()},
        {4, "LHLabelBMFont", isA<FQLabelBMFont>()},
        {5, "LHLabelTTF", isA<FQLabelTTF>()},
        {6, "LHTableView", reportsToTheLayer<FQTableView>()},
        {7, "LHScoreCounter", reportsToTheLayer<FQScoreCounter>()},
        {8, "LHProgressBar", reportsToTheLayer<FQProgressBar>()},
        {9, "LHProgressTimer", reportsToTheLayer<FQProgressTimer>()},
        {10, "LHProgressMeter", reportsToTheLayer<FQProgressMeter>()},
        {11, "LHProgressRadial", reportsToTheLayer<FQProgressRadial>()},
        {12, "LHItemCounter", reportsToTheLayer<FQItemCounter>()},
    };
    std::string sprites;
    for (const auto& c : cases) {
        // Commas go between objects only, as a trailing one would not be valid JSON.
        if (!sprites.empty()) sprites += ",";
        // Tag 3, for instance, becomes w3 with the class name LHSlideBar. Every sprite gets the
        // same two properties, whether or not its record uses them.
        sprites += R"({"uniqueName": "w)" + std::to_string(c.tag) + R"(", "tag": )" + std::to_string(c.tag) +
                   R"(, "sheet": "dl", "picture": "dl_panelSmall", "position": [160, 240], "className": ")" +
                   c.record + R"(", "properties": {"MaxSeconds": "5", "MaxValue": "3"}})";
    }
    load(sprites);
    for (const auto& c : cases) {
        // Failures are reported at the shared lambda's lines, so the trace is what tells which tag
        // failed.
        SCOPED_TRACE(c.tag);
        c.check(sprite("w" + std::to_string(c.tag)), screen.get());
    }
}

} // namespace
