/*
 * Runs a menu of picture items in which a touch first plays a short show and then calls the item's
 * owner. Items and call-backs sit side by side in a fixed array whose first count_ slots are in
 * use. A touch goes to menuBtnTouched, which locks the items, starts the sparkles and queues a
 * delayed action; that action ends in fireRegisteredSelector, which unlocks them and runs the
 * call-back from the matching slot.
 */
#include "FQFramework.x9/ui/FQMenu.h"

#include "FQFramework.x9/actions/FQRemoveFromParentAndCleanUp.h"
#include "FQFramework.x9/sound/FQMusicBox.h"
#include "engine/ActionsCallback.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/ActionsVisibility.h"
#include "engine/Eases.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

constexpr eng::Color3B kGray(166, 166, 166);
constexpr float kSparkleDuration = 0.3f;

// Lets a null sprite through, so a failed load reaches the item's create call as null.
eng::Sprite* grayed(eng::Sprite* sprite) {
    if (sprite) sprite->setColor(kGray);
    return sprite;
}

} // namespace

FQMenu* FQMenu::node() {
    return eng::createAutoreleased(new FQMenu, [](FQMenu* menu) { return menu->init(); });
}

bool FQMenu::init() {
    if (!eng::Node::init()) return false;
    menu_ = eng::Menu::create();
    if (!menu_) return false;
    // At the origin, the item positions handed to addItem count from this node's own origin.
    menu_->setPosition(0, 0);
    addChild(menu_);
    count_ = 0;
    return true;
}

eng::MenuItem* FQMenu::addItem(const std::string& imageFile, eng::Vec2 position,
                               std::function<void(eng::MenuItem*)> callback) {
    if (count_ >= kMaxItems) {
        eng::logWarning("FQMenu: no room for %s, a menu holds %d items", imageFile.c_str(), kMaxItems);
        return nullptr;
    }
    // Only the normal picture is required. The slot is taken after the item exists, so a failed
    // load uses up no room.
    eng::Sprite* normal = eng::Sprite::create(imageFile);
    if (!normal) return nullptr;
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(
        normal, grayed(eng::Sprite::create(imageFile)), grayed(eng::Sprite::create(imageFile)),
        [this](eng::MenuItem* touched) { menuBtnTouched(touched); });
    if (!item) return nullptr;
    slots_[count_++] = {item, std::move(callback)};
    item->setAnchorPoint({0.5f, 0.5f});
    item->setScale(0.5f);
    item->setPosition(position);
    menu_->addChild(item);
    return item;
}

int FQMenu::slotOf(const eng::MenuItem* item) const {
    for (int i = 0; i < count_; ++i)
        if (slots_[i].item == item) return i;
    return -1;
}

// The star starts transparent, fades in while it turns and glides sideways, then removes itself.
// Turn is in degrees and a negative travel goes left.
void FQMenu::sparkle(eng::MenuItem* item, eng::Vec2 from, float scale, float turn, float travel) {
    eng::Sprite* star = eng::Sprite::create("mm_whiteStar.png");
    if (!star) return;
    star->setScale(scale);
    star->setOpacity(0);
    star->setPosition(from);
    item->addChild(star);
    star->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::RotateBy::create(kSparkleDuration, turn),
                             eng::EaseSineOut::create(eng::MoveBy::create(kSparkleDuration, {travel, 0})),
                             eng::FadeIn::create(kSparkleDuration)}),
         FQRemoveFromParentAndCleanUp::action()}));
}

void FQMenu::menuBtnTouched(eng::MenuItem* item) {
    if (!item) return;
    FQMusicBox::sharedEngine()->playEffect("UIClick.mp3");
    // Locking every item keeps a second touch from queuing another call-back during the delay.
    disableAllItems();
    const eng::Size size = item->contentSize();
    // On an item 100 wide and 40 high, the first star flies from (10, 36) to (90, 36) with two
    // full turns, the second from (90, 4) back to (10, 4).
    sparkle(item, {size.width * 0.1f, size.height * 0.9f}, 0.7f, 720, size.width * 0.8f);
    sparkle(item, {size.width * 0.9f, size.height * 0.1f}, 0.5f, -480, -size.width * 0.8f);
    // The captured reference keeps the item alive until the delayed call, even if it leaves the
    // menu meanwhile. At 0.35 s the delay outlasts the 0.3 s sparkles.
    eng::RefPtr<eng::MenuItem> touched(item);
    runAction(
        eng::Sequence::create({eng::DelayTime::create(kFireDelay),
                               eng::CallFunc::create([this, touched] { fireRegisteredSelector(touched); })}));
}

void FQMenu::fireRegisteredSelector(eng::MenuItem* item) {
    // Unlocking comes first, so an item without a call-back does not leave the menu locked, and a
    // call-back that disables items has the last word.
    enableAllItems();
    const int slot = slotOf(item);
    if (slot < 0 || !slots_[slot].callback) return;
    // The call-back may drop the menu.
    eng::RefPtr<FQMenu> keep(this);
    // Running a local copy keeps the function object intact whatever the call-back does to the
    // slots.
    const auto callback = slots_[slot].callback;
    callback(item);
}

void FQMenu::enableAllItems() {
    for (int i = 0; i < count_; ++i)
        slots_[i].item->setEnabled(true);
}

void FQMenu::disableAllItems() {
    for (int i = 0; i < count_; ++i)
        slots_[i].item->setEnabled(false);
}

void FQMenu::scaleAllItems(float scale) {
    for (int i = 0; i < count_; ++i)
        slots_[i].item->setScale(scale);
}

eng::MenuItem* FQMenu::getMenuItem(int index) const {
    return index >= 0 && index < count_ ? slots_[index].item : nullptr;
}
