// A layer of menu items that takes touches at priority -128 (setTouchMode changes it) and swallows the ones
// that begin on an enabled, visible item: the item is selected while the finger is on it and activated when
// the finger lifts there.
#pragma once

#include <initializer_list>

#include "engine/Layer.h"
#include "engine/MenuItem.h"

namespace eng {

class Menu : public Layer {
public:
    static constexpr int kHandlerPriority = -128;

    // At the centre of the window, like every menu; items are placed relative to that.
    static Menu* create(std::initializer_list<MenuItem*> items = {});

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    Menu() = default;
    bool initWithItems(std::initializer_list<MenuItem*> items);

private:
    MenuItem* itemForTouch(Touch* touch) const;
    bool isShown() const;
    RefPtr<MenuItem> selected_;
    bool tracking_ = false;
    bool enabled_ = true;
};

} // namespace eng
