// A document layer shown over a scene: it pauses the scene, takes every touch, fades in an
// optional dim background below itself, and enters and leaves with one of seven animations.
// A button closes it by name; the owner hears the name and the dialog goes on the next frame.
#pragma once

#include <functional>
#include <string>

#include "FQFramework.x9/layer/FQLayer.h"
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "leveldoc/LevelSprite.h"

// Fixed to int, so that any number a caller passes is a value the dialog can turn down.
enum FQDialogStyleIn : int {
    FQDialogStyleInNone = 0,
    FQDialogStyleInFromBottom = 1,
    FQDialogStyleInFromTop = 2,
    FQDialogStyleInFromLeft = 3,
    FQDialogStyleInFromRight = 4,
    FQDialogStyleInScale = 5,
    FQDialogStyleInSwing = 6,
};

enum FQDialogStyleOut : int {
    FQDialogStyleOutNone = 0,
    FQDialogStyleOutToTop = 1,
    FQDialogStyleOutToBottom = 2,
    FQDialogStyleOutToLeft = 3,
    FQDialogStyleOutToRight = 4,
    FQDialogStyleOutScale = 5,
    FQDialogStyleOutSwing = 6,
};

class FQDialog : public FQLayer {
public:
    // Entrance length; the dialog's buttons work once it is over.
    static constexpr float kStyleInDuration = 0.5f;
    static constexpr int kTouchPriority = 0;

    // The owner's handler of the closing button's name.
    using Selector = std::function<void(const std::string&)>;

    // A dialog of class D over `target` (none: no owner); none when its set-up fails.
    template <class D = FQDialog> static D* initWithTarget(FQLayerLHPhysic* target, Selector selector) {
        return eng::createAutoreleased(new D,
                                       [&](D* dialog) { return dialog->_initWithTarget(target, selector); });
    }
    template <class D = FQDialog, class T>
    static D* initWithTarget(T* target, void (T::*handler)(const std::string&)) {
        return initWithTarget<D>(target,
                                 [target, handler](const std::string& name) { (target->*handler)(name); });
    }

    virtual bool _initWithTarget(FQLayerLHPhysic* target, Selector selector);
    // Subclasses build their content here, normally by loading their document in four steps.
    virtual void setupDialog() {}
    virtual void playStyleIn(FQDialogStyleIn style);
    virtual void closeDialogWithFQButton(const std::string& name);
    virtual void closeDialogWithFQButton(const std::string& name, FQDialogStyleOut style);
    virtual void closeDialogWithFQButton(const std::string& name, FQDialogStyleOut style, float delay);
    virtual bool isTouchForMe(eng::Vec2 point) { return true; }

    void closeDialogWithFQButtonAfterStyleOutEffect(eng::Node* node, const std::string& name);
    void removeDialog();
    // The scheduled form of removeDialog.
    void removeDialogTick(float dt);

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch*) override {}
    void onTouchEnded(eng::Touch*) override {}
    void onTouchCancelled(eng::Touch*) override {}

    FQLayerLHPhysic* target() const { return target_; }
    // The touch priority that handlers inside the dialog need in order to come before it.
    int contentTouchPriority() const { return dialogPriority_ - 1; }
    eng::Layer* backgroundLayer() const { return backgroundLayer_; }
    lh::LevelSprite* background() const { return background_; }

    ~FQDialog() override;

protected:
    FQDialog() = default;
    friend class FQLayer;
    // The dialog registered itself once; the layer's own registration would add it again.
    void registerWithTouchDispatcher() override {}

private:
    void enableGuiTick(float dt);
    // The dialog's own sprites take touches before the dialog does.
    void raiseOwnSprites();

    FQLayerLHPhysic* target_ = nullptr;
    Selector selector_;
    eng::RefPtr<eng::Layer> backgroundLayer_;
    eng::RefPtr<lh::LevelSprite> background_;
    int dialogPriority_ = kTouchPriority;
    bool registered_ = false;
};
