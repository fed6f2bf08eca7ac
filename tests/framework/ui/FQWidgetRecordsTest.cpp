#include <gtest/gtest.h>

#include "FQFramework.x9/table/FQTableView.h"
#include "FQFramework.x9/ui/FQProgressMeter.h"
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
        log().clear();
        load(
            R"({"uniqueName": "w", "sheet": "dl", "picture": "dl_panelSmall", "position": [160, 240], "tag": )" +
            std::to_string(c.tag) + R"(, "className": ")" + c.className + R"("})");
        EXPECT_EQ(log().count(c.line), 1) << c.tag << " " << c.className;
        if (c.check) {
            EXPECT_EQ(log().count(c.check), 1) << c.tag;
        }
        if (auto* t = sprite<FQProgressTimer>("w")) t->setValue(3);
        if (auto* m = sprite<FQProgressMeter>("w")) m->setValue(0.5f);
        if (auto* s = sprite<FQSlideBar>("w")) s->setValue(0.5f);
        if (auto* table = sprite<FQTableView>("w")) {
            table->setDataSource(FQTableCells::create());
            table->reloadData();
            table->setShowingItem(3);
        }
        drag({160, 240}, {160, 300});
        step(10);
    }
}

} // namespace
