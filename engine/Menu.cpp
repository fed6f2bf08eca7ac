/*
 * Turns one touch at a time into selecting and activating a menu item. A touch that begins on a
 * usable item is claimed, moving it shifts the selection to the item now under the finger, and
 * lifting it activates the item still selected. The tracking flag stays set until the end or a
 * cancel, even while no item is selected.
 */
#include "engine/Menu.h"

#include "engine/Director.h"

namespace eng {

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createAutoreleased(new Menu, [&](Menu* m) { return m->initWithItems(items); });
}

bool Menu::initWithItems(std::initializer_list<MenuItem*> items) {
    if (!Layer::init()) return false;
    const Size window = Director::getInstance()->winSize();
    setPosition(window.width / 2, window.height / 2);
    // Items get z orders 0, 1, 2 in list order; a null is skipped and uses up no number.
    int z = 0;
    for (MenuItem* item : items)
        if (item) addChild(item, z++);
    setTouchMode(kHandlerPriority, true);
    setTouchEnabled(true);
    return true;
}

bool Menu::isShown() const {
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    const Vec2 local = convertToNodeSpace(touch->location());
    // Topmost first: the last drawn wins.
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (tracking_ || !enabled_ || !isShown()) return false;
    selected_ = itemForTouch(touch);
    if (!selected_) return false;
    selected_->selected();
    tracking_ = true;
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    MenuItem* now = itemForTouch(touch);
    if (now == selected_.get()) return;
    if (selected_) selected_->unselected();
    selected_ = now;
    if (selected_) selected_->selected();
}

void Menu::onTouchEnded(Touch*) {
    tracking_ = false;
    RefPtr<MenuItem> item = selected_;
    // Cleared before the call-back runs: if that removes the menu, onExit() finds no selection
    // left to undo.
    selected_.reset();
    if (!item) return;
    item->unselected();
    item->activate();
}

void Menu::onTouchCancelled(Touch*) {
    tracking_ = false;
    if (selected_) selected_->unselected();
    selected_.reset();
}

void Menu::onExit() {
    // A menu that leaves in mid-touch would otherwise stay tracking and refuse every touch after
    // it enters again.
    onTouchCancelled(nullptr);
    Layer::onExit();
}

} // namespace eng
