// The kit's widget classes by tag: how the runtime builds each, and which delegate interface
// connects it to the layer. Each widget adds its line to both tables.
#include "FQFramework.x9/layer/FQLayerLHPhysic.h"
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
#include "leveldoc/CustomClassRegistry.h"

namespace {

// Every sprite of the tag, in document order, up to the first empty entry.
template <class Widget, class Delegate> void connect(lh::LevelLoader& loader, int tag, Delegate* delegate) {
    for (lh::LevelSprite* sprite : loader.spritesWithTag(tag)) {
        if (!sprite) break;
        if (auto* widget = dynamic_cast<Widget*>(sprite)) widget->setDelegate(delegate);
    }
}

} // namespace

void FQLayerLHPhysic::lhStep2RegisterCustomSpriteClass() {
    auto* registry = lh::CustomClassRegistry::getInstance();
    // In this order: 9 timer, 8 bar, 10 meter, 11 radial, 3 slide bar, 4 bitmap label,
    // 7 score counter, 2 switch, 1 button, 6 table view, 5 TTF label, 12 item counter.
    registry->registerClass<FQProgressTimer>(FQProgressTimer::kTag);
    registry->registerClass<FQProgressBar>(FQProgressBar::kTag);
    registry->registerClass<FQProgressMeter>(FQProgressMeter::kTag);
    registry->registerClass<FQProgressRadial>(FQProgressRadial::kTag);
    registry->registerClass<FQSlideBar>(FQSlideBar::kTag);
    registry->registerClass<FQLabelBMFont>(FQLabelBMFont::kTag);
    registry->registerClass<FQScoreCounter>(FQScoreCounter::kTag);
    registry->registerClass<FQSwitchButton>(FQSwitchButton::kTag);
    registry->registerClass<FQButton>(FQButton::kTag);
    registry->registerClass<FQTableView>(FQTableView::kTag);
    registry->registerClass<FQLabelTTF>(FQLabelTTF::kTag);
    registry->registerClass<FQItemCounter>(FQItemCounter::kTag);
}

void FQLayerLHPhysic::connectWidgets() {
    if (!loader) return;
    // In this order: 1, 7, 3, 2, 9, 8, 10, 11, 6, 12; labels (4 and 5) take no delegate.
    connect<FQButton>(*loader, FQButton::kTag, static_cast<FQButtonDelegate*>(this));
    connect<FQScoreCounter>(*loader, FQScoreCounter::kTag, static_cast<FQScoreCounterDelegate*>(this));
    connect<FQSlideBar>(*loader, FQSlideBar::kTag, static_cast<FQSlideBarDelegate*>(this));
    connect<FQSwitchButton>(*loader, FQSwitchButton::kTag, static_cast<FQSwitchButtonDelegate*>(this));
    connect<FQProgressTimer>(*loader, FQProgressTimer::kTag, static_cast<FQProgressTimerDelegate*>(this));
    connect<FQProgressBar>(*loader, FQProgressBar::kTag, static_cast<FQProgressBarDelegate*>(this));
    connect<FQProgressMeter>(*loader, FQProgressMeter::kTag, static_cast<FQProgressMeterDelegate*>(this));
    connect<FQProgressRadial>(*loader, FQProgressRadial::kTag, static_cast<FQProgressRadialDelegate*>(this));
    connect<FQTableView>(*loader, FQTableView::kTag, static_cast<FQTableViewDelegate*>(this));
    connect<FQItemCounter>(*loader, FQItemCounter::kTag, static_cast<FQItemCounterDelegate*>(this));
}
