/*
 * Provides a plain item holding a call-back, an item that shows one of up to three child nodes,
 * and one that loads those nodes from files. In the image items each state change goes to the base
 * class first and then to showImage(), which picks the visible child from the stored flags.
 */
#include "engine/MenuItem.h"

#include "engine/Log.h"
#include "engine/Sprite.h"

namespace eng {

MenuItem* MenuItem::create(Callback callback) {
    return createAutoreleased(new MenuItem,
                              [&](MenuItem* m) { return m->initWithCallback(std::move(callback)); });
}

bool MenuItem::initWithCallback(Callback callback) {
    callback_ = std::move(callback);
    setAnchorPoint({0.5f, 0.5f});
    return init();
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItem> keep(this); // the call-back may remove the item
    // Run from a copy, because the call-back may call setCallback() and so destroy the stored
    // function while it is still running.
    Callback callback = callback_;
    callback(this);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return createAutoreleased(new MenuItemSprite, [&](MenuItemSprite* m) {
        return m->initWithImages(normal, selected, disabled, std::move(callback));
    });
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!normal) {
        logError("MenuItemSprite: no normal image");
        return false;
    }
    if (!initWithCallback(std::move(callback))) return false;
    normal_ = normal;
    selectedImage_ = selected;
    disabled_ = disabled;
    for (Node* image : {normal, selected, disabled}) {
        if (!image) continue;
        // Zero anchor and position put each image's origin on the item's. The item's size comes
        // from the normal image alone, so the touch area stays the same whichever picture shows.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    setContentSize(normal->contentSize());
    // The images take on the item's colour and opacity only through cascading.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    showImage();
    return true;
}

// Disabled wins over selected: an item that is both, with no disabled image, shows the normal one,
// since the selected image needs an enabled item.
void MenuItemSprite::showImage() {
    Node* shown = normal_;
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selectedImage_)
        shown = selectedImage_;
    for (Node* image : {normal_, selectedImage_, disabled_})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImage();
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
    auto load = [](const std::string& file) -> Node* {
        return file.empty() ? nullptr : Sprite::create(file);
    };
    Node* normal = load(normalFile);
    Node* selected = load(selectedFile);
    Node* disabled = load(disabledFile);
    // A null selected or disabled picture is accepted here, while a null normal one makes
    // initWithImages() fail.
    return createAutoreleased(new MenuItemImage, [&](MenuItemImage* m) {
        return m->initWithImages(normal, selected, disabled, std::move(callback));
    });
}

} // namespace eng
