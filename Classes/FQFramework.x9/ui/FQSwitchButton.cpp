/*
 * Toggles between two sprites, this one for on and another for off, so that one shows at a time.
 * postInit stores the record's status, and setupButton applies it once there is a loader to find
 * the off sprite in. Touches tell the delegate; setStatus alone does not.
 */
#include "FQFramework.x9/ui/FQSwitchButton.h"

#include "FQFramework.x9/records/LHSwitchButton.h"
#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/ui/FQWidgetRecord.h"
#include "engine/Log.h"
#include "leveldoc/LevelLoader.h"

void FQSwitchButton::postInit() {
    delegate_ = nullptr;
    const LHSwitchButton* record = recordOf<LHSwitchButton>();
    if (!record) {
        FQLogMissingRecord("FQSwitchButton", LHSwitchButton::kClassName, uniqueName());
        ENG_ASSERT(false, "FQSwitchButton needs an LHSwitchButton record");
        return;
    }
    offUniqueName = record->offUniqueName;
    sfx = record->sfx;
    status_ = record->defaultStatus;
    schedule(&FQSwitchButton::setupButton);
}

void FQSwitchButton::setupButton(float) {
    lh::LevelLoader* loader = owningLoader();
    if (!loader) return;
    // Done before the rest so that the touch observer is registered once.
    unschedule(&FQSwitchButton::setupButton);
    offSprite_ = offUniqueName.empty() ? nullptr : loader->spriteWithUniqueName(offUniqueName);
    registerTouchBeganObserver(this, &FQSwitchButton::btnTouchBegin);
    // Applied again because earlier calls had no off sprite to switch.
    setStatus(status_);
}

void FQSwitchButton::setStatus(bool flag) {
    status_ = flag;
    setVisible(flag);
    if (offSprite_) offSprite_->setVisible(!flag);
}

void FQSwitchButton::btnTouchBegin(lh::TouchInfo*) {
    setStatus(!status_);
    if (!sfx.empty()) FQMusicBox::sharedEngine()->playEffect(sfx);
    if (delegate_) delegate_->FQSwitchButtonValueChanged(status_, uniqueName());
}
