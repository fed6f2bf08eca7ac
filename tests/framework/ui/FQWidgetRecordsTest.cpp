/*
 * Feeds several widget classes records they cannot use as they stand and checks that they log it
 * and carry on. The tag decides which widget class is built, and className must then name the
 * record that class expects. One test gives missing or mismatched records and then calls the
 * widgets' methods; the other gives Style, EffectStyle and Direction values no integer choice can
 * hold. The log is shared between passes, so both loops clear it to keep their counts exact.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/table/FQTableView.h"
#include "FQFramework.x9/ui/FQProgressBar.h"
#include "FQFramework.x9/ui/FQProgressMeter.h"
#include "FQFramework.x9/ui/FQProgressRadial.h"
#include "FQFramework.x9/ui/FQProgressTimer.h"
#include "FQFramework.x9/ui/FQSlideBar.h"
#include "common/WidgetReadback.h"
#include "common/WidgetScreen.h"

namespace {

class FQWidgetRecordsTest : public rvtest::WidgetScreenTest {};

// A widget whose sprite names no record, or a record of another class, logs which record it wanted
// and stays without behaviour; nothing it is later asked to do may crash.
TEST_F(FQWidgetRecordsTest, WithoutItsRecordAWidgetLogsAndStaysInert) {
    const struct {
        int tag;
        const char* className;
        const char* line;
        // Null where no failed assertion is looked for after the missing record, as for the meter;
        // the loop then skips that check.
        const char* check;
    } cases[] = {
        {9, "", "FQProgressTimer: no LHProgressTimer record for sprite w",
         "Assert failed: FQProgressTimer needs an LHProgressTimer record"},
        {9, "LHProgressBar", "FQProgressTimer: no LHProgressTimer record for sprite w",
         "Assert failed: FQProgressTimer needs an LHProgressTimer record"},
        {10, "lhprogressmeter", "FQProgressMeter: no LHProgressMeter record for sprite w", nullptr},
        {3, "", "FQSlideBar: no LHSlideBar record for sprite w",
         "Assert failed: FQSlideBar needs an LHSlideBar record"},
        {6, "", "FQTableView: no LHTableView record for sprite w",
         "Assert failed: FQTableView needs an LHTableView record"},
    };
    for (const auto& c : cases) {
        // The first two cases expect the very same lines, so without clearing, the second would
        // count 2 instead of 1.
        log().clear();
        load(
            R"({"uniqueName": "w", "sheet": "dl", "picture": "dl_panelSmall", "position": [160, 240], "tag": )" +
            std::to_string(c.tag) + R"(, "className": ")" + c.className + R"("})");
        EXPECT_EQ(log().count(c.line), 1) << c.tag << " " << c.className;
        if (c.check) {
            EXPECT_EQ(log().count(c.check), 1) << c.tag;
        }
        // sprite<T>() gives null when the widget is of another class, so of these four blocks the
        // one that fits the case's tag runs.
        if (auto* t = sprite<FQProgressTimer>("w")) t->setValue(3);
        if (auto* m = sprite<FQProgressMeter>("w")) m->setValue(0.5f);
        if (auto* s = sprite<FQSlideBar>("w")) s->setValue(0.5f);
        if (auto* table = sprite<FQTableView>("w")) {
            table->setDataSource(FQTableCells::create());
            table->reloadData();
            // Asks for item 3 although no cell was added to the data source, so the index has
            // nothing to refer to.
            table->setShowingItem(3);
        }
        // Crosses the widget's centre and then runs frames, so touch handling and updates are
        // exercised without a record as well as the setters.
        drag({160, 240}, {160, 300});
        step(10);
    }
}

// A choice far beyond any style or direction, or below zero, is the first one: a whole number
// cannot hold it.
TEST_F(FQWidgetRecordsTest, HugeOrNegativeChoicesAreTheFirst) {
    // 1e20 is above the largest 64-bit integer, about 1.8e19, and -3 is below zero. Converting a
    // floating-point number to an integer type that cannot hold it is undefined in C++, so the
    // range has to be tested before the conversion.
    for (const char* choice : {"1e20", "-3"}) {
        const std::string c = choice;
        load(R"({"uniqueName": "bar", "tag": 8, "sheet": "loading", "document": "loading.pshs",
                  "picture": "loading_barFill.png", "position": [160, 100], "className": "LHProgressBar",
                  "properties": {"Style": ")" +
             c + R"(", "EffectStyle": ")" + c + R"("}},
             {"uniqueName": "timer", "tag": 9, "sheet": "loading", "document": "loading.pshs",
              "picture": "loading_barFill.png", "position": [160, 140], "className": "LHProgressTimer",
              "properties": {"MaxSeconds": "4", "Style": ")" +
             c + R"("}},
             {"uniqueName": "needle", "tag": 10, "sheet": "dl", "picture": "gp_greenLine", "position": [160, 240],
              "className": "LHProgressMeter", "properties": {"MaximumDegree": "90", "Style": ")" +
             c + R"("}},
             {"uniqueName": "pie", "tag": 11, "sheet": "dl", "picture": "dl_starLight", "position": [100, 100],
              "className": "LHProgressRadial", "properties": {"ProgressSpeed": "100", "Style": ")" +
             c + R"("}},
             {"uniqueName": "slider", "tag": 3, "sheet": "dl", "picture": "dl_sliderTrack", "position": [160, 200],
              "className": "LHSlideBar", "properties": {"Direction": ")" +
             c + R"("}})");
        auto* bar = sprite<FQProgressBar>("bar");
        ASSERT_NE(bar, nullptr);
        bar->setValueInstantly(0.5f);
        // Half of the full 464 pixels, which shows that the bar fell back to a style that clips
        // its width.
        EXPECT_EQ(bar->scissorRect().size.width, 232) << choice << ": cut from the left";
        auto* needle = sprite<FQProgressMeter>("needle");
        ASSERT_NE(needle, nullptr);
        EXPECT_EQ(needle->style(), 0u) << choice;
        needle->setValue(1);
        // No frame runs between setValue and this check, so a style that turns by an action would
        // still be at its old angle.
        EXPECT_FLOAT_EQ(needle->rotation(), 90) << choice << ": turned at once";
        auto* pie = sprite<FQProgressRadial>("pie");
        ASSERT_NE(pie, nullptr);
        pie->setValue(1);
        stepSeconds(0.5f);
        // Half a second at 100 percent per second is 50. With Style 1 the pie would still stand at
        // 0 here, so this tells the two styles apart.
        EXPECT_NEAR(pie->radial()->percentage(), 50, 1) << choice << ": redrawn while it fills";
        auto* slider = sprite<FQSlideBar>("slider");
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->direction(), 0u) << choice;
        // The timer is just required to exist here; its fallback is checked through its log line
        // below.
        ASSERT_NE(sprite<FQProgressTimer>("timer"), nullptr);
        // The bar has two choices and so two lines, one for each property; the other widgets have
        // one line apiece.
        for (const char* line :
             {"FQProgressBar: sprite bar has Style", "FQProgressBar: sprite bar has EffectStyle",
              "FQProgressTimer: sprite timer has Style", "FQProgressMeter: sprite needle has Style",
              "FQProgressRadial: sprite pie has Style", "FQSlideBar: sprite slider has Direction"})
            EXPECT_EQ(log().count(line), 1) << choice << ": " << line;
        // Both passes log for the same sprites and properties, so lines left over from 1e20 would
        // double the counts for -3.
        log().clear();
    }
}

} // namespace
