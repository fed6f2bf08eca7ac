// Items of a menu: a node the menu can select, unselect and activate. An image item shows one
// of three pictures (normal, selected, disabled; the normal one stands in for a missing one).
#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace eng {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    static MenuItem* create(Callback callback = {});

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Runs the call-back when enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item's box in its parent's (the menu's) space.
    Rect rect() const { return boundingBox(); }

protected:
    MenuItem() = default;
    bool initWithCallback(Callback callback);

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

class MenuItemSprite : public MenuItem {
public:
    // None (logged) without a normal image; the images become the item's children.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  Callback callback = {});

    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return selectedImage_; }
    Node* disabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;
    bool initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback);

private:
    void showImage();
    Node* normal_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    // Pictures by file name; an empty name means none. A normal picture that cannot be loaded
    // yields none.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile = "", Callback callback = {});

private:
    MenuItemImage() = default;
};

} // namespace eng
