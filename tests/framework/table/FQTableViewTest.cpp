/*
 * Drives a table view with touches and single frames, and checks layout, taps, scrolling,
 * coasting, spring-back, snapping and clipping. A data source of equal cells is handed to a table
 * loaded from a document, and reloading lays the cells out in a container. Scrolling moves that
 * container behind a fixed window, so offsets are mostly negative: six cells of 100 points in a
 * 340-point window rest between -260 and 0. Results are read from the content offset, the log and
 * the events recorded by the screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FQFramework.x9/table/FQTableView.h"
#include "common/WidgetReadback.h"
#include "common/WidgetScreen.h"
#include "leveldoc/LevelLoader.h"

namespace {

// Cells "cell0", "cell1", ... of the given size, each with a 75-point button "btn" in its middle.
class Cells : public FQTableCells {
public:
    // The swallows flag decides whether the buttons swallow their touches, which changes whether a
    // drag still counts as a click.
    static Cells* make(int count, eng::Size size, bool swallows = false) {
        auto* cells = eng::createAutoreleased(new Cells, [](Cells* c) { return c->init(); });
        for (int i = 0; i < count; ++i) {
            eng::Node* cell = eng::Node::create();
            cell->setContentSize(size);
            cell->setName("cell" + std::to_string(i));
            lh::LevelSprite* button = lh::LevelLoader::createSpriteFromSheet("lb_lv1", "lb", "lb.pshs");
            button->setName("btn");
            button->setPosition(size.width / 2, size.height / 2);
            button->setSwallowsTouches(swallows);
            cell->addChild(button);
            cells->addCell(cell);
            // Adding the cell is not enough: the button is also registered with the data source,
            // whose list of buttons the hiding test walks.
            cells->registerTableCellButtonObservers(button);
        }
        return cells;
    }
};

// dl_panel is 290 x 340 points; centred on (160, 240) the window spans x 15 to 305, y 70 to 410.
class FQTableViewTest : public rvtest::WidgetScreenTest {
protected:
    // Returns null when the sprite is missing or is no table, so callers assert before use. The
    // data source must be set before reloading, as it supplies the cells to lay out.
    FQTableView* make(int direction, int count, eng::Size cell = {290, 100}, bool swallows = false) {
        load(
            R"({"uniqueName": "table", "tag": 6, "sheet": "dl", "picture": "dl_panel", "position": [160, 240],
                 "className": "LHTableView", "properties": {"Direction": ")" +
            std::to_string(direction) + R"("}})");
        step(); // the table takes its touches once it is in its loader
        FQTableView* table = sprite<FQTableView>("table");
        if (!table) return nullptr;
        table->setDataSource(Cells::make(count, cell, swallows));
        table->reloadData();
        return table;
    }
    float offsetY(FQTableView* table) const { return table->contentOffset().y; }
    std::vector<std::string> cellEvents() const {
        return rvtest::eventsStartingWith(screen->events, "cell ");
    }
};

TEST_F(FQTableViewTest, CellsAreLaidOutByDirection) {
    // Six cells of 100 points make a container 600 high. In direction 0 cell 1 is second from the
    // top, at 600 - 2 x 100 = 400, and the top shows at 340 - 600 = -260. Direction 1 runs along
    // x, 6 x 290 = 1740 wide. Direction 3 counts upwards from the bottom, so cell 1 is at 100 and
    // the offset is 0.
    const struct {
        int direction;
        eng::Size container;
        eng::Vec2 cell1;
        eng::Vec2 offset;
    } cases[] = {
        {0, {290, 600}, {0, 400}, {0, -260}}, // first cell on top, and shown
        {1, {1740, 100}, {290, 0}, {0, 0}},
        {3, {290, 600}, {0, 100}, {0, 0}}, // filled from the bottom
    };
    for (const auto& c : cases) {
        FQTableView* table = make(c.direction, 6);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->container()->contentSize(), c.container) << c.direction;
        EXPECT_EQ(table->container()->zOrder(), 999);
        EXPECT_EQ(table->getDataSource()->cellAtIndex(1)->position(), c.cell1) << c.direction;
        EXPECT_EQ(table->getDataSource()->cellAtIndex(1)->anchorPoint(), eng::Vec2(0, 0));
        EXPECT_EQ(table->contentOffset(), c.offset) << c.direction;
        EXPECT_EQ(table->opacity(), 0);
    }
    FQTableView* table = make(0, 6);
    EXPECT_EQ(table->maxInset(), eng::Vec2(29, 34)) << "a tenth of the window beyond each end";
    // The lower limit is window minus container minus the margin: 290 - 290 - 29 = -29 across and
    // 340 - 600 - 34 = -294 upwards.
    EXPECT_EQ(table->minInset(), eng::Vec2(-29, -294));
    table->setMenuMode();
    EXPECT_EQ(table->minInset(), eng::Vec2(0, -260)) << "menus have no bounce margin";
}

TEST_F(FQTableViewTest, ATouchThatMovesLittleIsATapOnTheCellButton) {
    // Cell 1 starts at 400 in the container; with the offset of -260, the window's bottom at 70
    // and the button's 50 within the cell, that gives y 260 on screen.
    FQTableView* table = make(0, 6);
    ASSERT_NE(table, nullptr);
    // Cell 1's button is at (160, 260).
    touchBegan({160, 260});
    // Ten points stay below the 15-point limit, so the list does not move and the release counts
    // as a click.
    touchMoved({160, 270});
    touchEnded({160, 270});
    EXPECT_FLOAT_EQ(offsetY(table), -260);
    EXPECT_EQ(cellEvents(), std::vector<std::string>{"cell table btn 1 cell1"});
    EXPECT_TRUE(log().contains("Cell Click Begin index 1 sprite btn cell cell1"));
    EXPECT_TRUE(log().contains("Cell Click Ended index 1 sprite btn cell cell1"));
    EXPECT_TRUE(log().contains("Table Clicked index 1 sprite btn cell cell1 table table Click->1()"));
}

TEST_F(FQTableViewTest, ADragScrollsAndCoastsButIsNoClick) {
    FQTableView* table = make(0, 6);
    ASSERT_NE(table, nullptr);
    touchBegan({160, 260});
    touchMoved({160, 280}); // past 15 points: the whole 20 moves the list
    touchMoved({160, 300});
    EXPECT_TRUE(table->isDragging());
    // Two moves of 20 points each: -260 + 40 = -220.
    EXPECT_FLOAT_EQ(offsetY(table), -220);
    touchEnded({160, 300});
    EXPECT_TRUE(table->isCoasting());
    EXPECT_TRUE(cellEvents().empty());
    // The release over the button is still logged, but with Click->0 instead of 1, and no cell
    // event is sent.
    EXPECT_TRUE(log().contains("Table Clicked index 1 sprite btn cell cell1 table table Click->0()"));
    stepSeconds(2);
    EXPECT_FALSE(table->isCoasting());
    EXPECT_GT(offsetY(table), -220);
}

TEST_F(FQTableViewTest, ASwallowingButtonReportsEvenAfterADrag) {
    FQTableView* table = make(0, 6, {290, 100}, true);
    ASSERT_NE(table, nullptr);
    // The finger travels 40 points, well past the limit that made a drag no click in the test
    // above.
    drag({160, 260}, {160, 300}, 2);
    EXPECT_EQ(cellEvents(), std::vector<std::string>{"cell table btn 1 cell1"});
}

TEST_F(FQTableViewTest, CoastingLosesFivePercentAFrame) {
    // Sixty cells make 6000 points, so coasting cannot reach an end: starting from 20 a frame and
    // losing 5 percent each time, it covers less than 20 / 0.05 = 400 points.
    FQTableView* table = make(0, 60);
    ASSERT_NE(table, nullptr);
    touchBegan({160, 200});
    touchMoved({160, 220});
    touchMoved({160, 240});
    float expected = offsetY(table);
    touchEnded({160, 240}); // the first frame of coasting runs with the release
    // The last finger move was 20 points. The release frame applies it in full and then reduces it
    // to 20 x 0.95 = 19 for the next frame.
    expected += 20;
    EXPECT_FLOAT_EQ(offsetY(table), expected);
    EXPECT_EQ(table->scrollDistance(), eng::Vec2(0, 19));
    float distance = 19;
    int frames = 1;
    // Each frame moves first and shrinks the distance afterwards; swapping the two lines would put
    // the expected offset out of step.
    while (distance > 1) {
        step();
        expected += distance;
        distance *= 0.95f;
        ++frames;
        ASSERT_NEAR(offsetY(table), expected, 1e-2) << "frame " << frames;
    }
    // Coasting ends once the distance is no longer above 1, and 20 x 0.95^59 is the first value to
    // get there.
    EXPECT_EQ(frames, 59);
    EXPECT_FALSE(table->isCoasting());
    step(5);
    EXPECT_NEAR(offsetY(table), expected, 1e-2);
}

TEST_F(FQTableViewTest, DraggingPastTheEndStopsATenthBeyondAndSpringsBack) {
    FQTableView* table = make(0, 6);
    ASSERT_NE(table, nullptr);
    // The first cells show at -260; pulling down goes past the top of the list.
    touchBegan({160, 300});
    // The finger goes down 200 points in all, which would give -460; the offset is held at the
    // lower limit, 34 points past the end.
    touchMoved({160, 200});
    touchMoved({160, 100});
    EXPECT_FLOAT_EQ(offsetY(table), -294);
    // Drops the events of the drag, so that the moves counted below come from the spring-back
    // alone.
    screen->events.clear();
    touchEnded({160, 100});
    // Looks at the list halfway: at 0.1 s it is on its way, and by 0.25 s it has arrived.
    stepSeconds(0.1f);
    EXPECT_GT(offsetY(table), -294);
    EXPECT_LT(offsetY(table), -260);
    stepSeconds(0.15f);
    EXPECT_FLOAT_EQ(offsetY(table), -260);
    const auto moves = rvtest::eventsStartingWith(screen->events, "moveH ");
    EXPECT_GT(moves.size(), 10u) << "the spring-back is reported as it goes";
    // The numbers are the offset, the container height and the window height.
    EXPECT_EQ(moves.back(), "moveH -260 600 340");
}

TEST_F(FQTableViewTest, MenuModeSnapsToTheNearestCell) {
    // With cells of 100 points, -130 is nearest to -100 and -160 to -200. All these offsets lie
    // inside the scroll range, so the limits play no part.
    const struct {
        int direction;
        float reached;
        float snapped;
    } cases[] = {{0, -130, -100}, {0, -160, -200}, {1, -130, -100}, {1, -160, -200}};
    for (const auto& c : cases) {
        FQTableView* table = make(c.direction, 6, {100, 100});
        ASSERT_NE(table, nullptr);
        table->setMenuMode();
        const eng::Vec2 reached = c.direction == 1 ? eng::Vec2(c.reached, 0) : eng::Vec2(0, c.reached);
        table->setContentOffset(reached);
        // Called directly to start the snapping without a touch; the quarter second that follows
        // lets it finish.
        table->deaccelerateScrolling(1 / 60.0f);
        stepSeconds(0.25f);
        const eng::Vec2 snapped = c.direction == 1 ? eng::Vec2(c.snapped, 0) : eng::Vec2(0, c.snapped);
        EXPECT_EQ(table->contentOffset(), snapped) << c.direction << " " << c.reached;
    }
}

TEST_F(FQTableViewTest, ShowingAnItemByDirection) {
    // In direction 1 the item goes to the left edge: -2 x 290 = -580. In direction 3 its lower
    // edge goes to the middle of the window: -(300 - 170) = -130 for item 3, while item 1 would
    // need +70 and is held at 0. The menu form puts the item at the top of the window instead.
    const struct {
        int direction;
        int item;
        bool menu;
        eng::Vec2 offset;
    } cases[] = {
        {1, 2, false, {-580, 0}}, {0, 2, false, {0, -230}}, // -(600 - 340 / 2 - 2 x 100)
        {3, 1, false, {0, 0}},    {3, 3, false, {0, -130}}, {0, 2, true, {0, -60}}, // -(600 - 340 - 2 x 100)
    };
    for (const auto& c : cases) {
        FQTableView* table = make(c.direction, 6);
        ASSERT_NE(table, nullptr);
        if (c.menu) {
            table->setMenuShowingItem(c.item);
        } else {
            table->setShowingItem(c.item);
        }
        EXPECT_EQ(table->contentOffset(), c.offset) << c.direction << " " << c.item;
    }
}

TEST_F(FQTableViewTest, HidingAButtonTwiceMovesItOnceAndShowingBringsItBack) {
    FQTableView* table = make(0, 2);
    ASSERT_NE(table, nullptr);
    // Both cells have a button of this name, and one call hides them all. The shift is 2000 points
    // on each axis, and the second call must not add to it.
    table->getDataSource()->hideButton("btn");
    table->getDataSource()->hideButton("btn");
    for (const auto& button : table->getDataSource()->buttons()) {
        EXPECT_FALSE(button->isVisible());
        EXPECT_EQ(button->position(), eng::Vec2(145 - 2000, 50 - 2000));
    }
    table->getDataSource()->showButton("btn");
    // Showing a visible button again must not push it 2000 points the other way.
    table->getDataSource()->showButton("btn");
    for (const auto& button : table->getDataSource()->buttons()) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->position(), eng::Vec2(145, 50));
    }
}

TEST_F(FQTableViewTest, TheWindowCutsOffTheCells) {
    FQTableView* table = make(0, 6);
    ASSERT_NE(table, nullptr);
    step();
    // Without this check the loop would pass when nothing was drawn.
    ASSERT_FALSE(rvtest::lastDraws().empty());
    for (const auto& draw : rvtest::lastDraws()) {
        EXPECT_TRUE(draw.clipped);
        // The scissor is in pixels, two per point: the window at (15, 70) of 290 x 340 points
        // becomes (30, 140) of 580 x 680.
        EXPECT_EQ(draw.scissor, eng::Rect(30, 140, 580, 680));
    }
    table->setClippingOff(true);
    step();
    for (const auto& draw : rvtest::lastDraws())
        EXPECT_FALSE(draw.clipped);
}

TEST_F(FQTableViewTest, EmptyOrMissingDataIsLoggedNotFatal) {
    FQTableView* table = make(0, 0);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(log().count("FQTableView: sprite table: its data source has no cells"), 1);
    // Menu mode looks for the nearest cell on release. With no cells, a division by their number
    // or size would leave an offset that is not finite, which is what the check below would catch.
    table->setMenuMode();
    drag({160, 240}, {160, 300});
    step(30);
    EXPECT_TRUE(std::isfinite(offsetY(table)));

    // Here there are cells but their height is 0, which has a log message of its own.
    table = make(0, 3, {290, 0});
    EXPECT_EQ(log().count("FQTableView: sprite table: its cells have no size (290 x 0)"), 1);
    table->setMenuMode();
    drag({160, 240}, {160, 300});
    step(30);
    EXPECT_TRUE(std::isfinite(offsetY(table)));

    // Reloading without a data source logs a failed assertion and returns, so the test goes on to
    // its last check.
    table->setDataSource(nullptr);
    table->reloadData();
    EXPECT_TRUE(log().contains("Assert failed: Datasource not defined!"));
}

} // namespace
