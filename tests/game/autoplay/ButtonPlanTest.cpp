// Which button the self-player taps when several lead on: the list's order decides, not the
// order of the scene, and a hidden, disabled or off-screen button is passed over.
#include <gtest/gtest.h>

#include <string>

#include "FQFramework.x9/ui/FQButton.h"
#include "autoplay/ButtonPlan.h"
#include "common/WidgetScreen.h"

namespace {

std::string button(const std::string& name, eng::Vec2 at, bool visible = true) {
    return R"({"uniqueName": ")" + name + R"(", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnOk",
      "position": [)" +
           std::to_string(at.x) + ", " + std::to_string(at.y) + R"(], "visible": )" +
           (visible ? "true" : "false") + R"(, "tag": 1, "className": "LHButton", "properties": {}})";
}

class ButtonPlanTest : public rvtest::WidgetScreenTest {
protected:
    std::string nextName() {
        const auto tap = plan.next(scene.get());
        return tap ? tap->name : "none";
    }
    ButtonPlan plan;
};

TEST_F(ButtonPlanTest, TheEarliestNameOfTheListWinsWhereverItStands) {
    // The scene holds the title's play first, the game-over's OK after it, and the objective
    // dialog's play (the first of the list) hidden.
    load(button("mm_btnPlay", {160, 100}) + "," + button("go_btnOk", {160, 300}) + "," +
         button("lr_btnPlay", {160, 200}, false));
    step(1);
    const auto tap = plan.next(scene.get());
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->name, "go_btnOk");
    EXPECT_NEAR(tap->at.x, centreOf("go_btnOk").x, 0.01);
    EXPECT_NEAR(tap->at.y, centreOf("go_btnOk").y, 0.01);

    sprite("lr_btnPlay")->setVisible(true);
    EXPECT_EQ(nextName(), "lr_btnPlay");
    sprite<FQButton>("lr_btnPlay")->setEnabled(false);
    EXPECT_EQ(nextName(), "go_btnOk");
    sprite("go_btnOk")->setPosition(160, -200);
    EXPECT_EQ(nextName(), "mm_btnPlay");
    sprite("mm_btnPlay")->setVisible(false);
    EXPECT_EQ(nextName(), "none");
}

} // namespace
