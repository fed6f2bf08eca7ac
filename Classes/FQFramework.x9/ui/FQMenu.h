// A node holding an engine menu of picture items; a touched item sparkles and its call-back
// runs a moment later.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/Ref.h"

class FQMenu : public eng::Node {
public:
    static constexpr int kMaxItems = 50;
    // Between the touch and the item's call-back, while the sparkles fly.
    static constexpr float kFireDelay = 0.35f;

    static FQMenu* node();
    bool init() override;

    // None (logged) once the menu holds kMaxItems items or when the picture cannot be loaded.
    template <class T>
    eng::MenuItem* addMenuItemSpriteWithFile(const std::string& imageFile, eng::Vec2 position, T* target,
                                             void (T::*callback)(eng::MenuItem*)) {
        return addItem(imageFile, position,
                       [target, callback](eng::MenuItem* item) { (target->*callback)(item); });
    }
    void menuBtnTouched(eng::MenuItem* item);
    void fireRegisteredSelector(eng::MenuItem* item);
    void enableAllItems();
    void disableAllItems();
    void scaleAllItems(float scale);
    // None outside 0 ... itemCount() - 1.
    eng::MenuItem* getMenuItem(int index) const;
    int itemCount() const { return count_; }
    eng::Menu* menu() const { return menu_; }

protected:
    FQMenu() = default;

private:
    // The item is the menu's child; the call-back holds the target and its member function.
    struct Slot {
        eng::MenuItem* item = nullptr;
        std::function<void(eng::MenuItem*)> callback;
    };
    eng::MenuItem* addItem(const std::string& imageFile, eng::Vec2 position,
                           std::function<void(eng::MenuItem*)> callback);
    int slotOf(const eng::MenuItem* item) const;
    void sparkle(eng::MenuItem* item, eng::Vec2 from, float scale, float turn, float travel);

    eng::Menu* menu_ = nullptr;
    int count_ = 0;
    std::array<Slot, kMaxItems> slots_;
};
