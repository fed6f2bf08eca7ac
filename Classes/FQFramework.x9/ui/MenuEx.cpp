/*
 * Creates an autoreleased menu, setting its touch priority only after the items have initialised.
 */
#include "FQFramework.x9/ui/MenuEx.h"

MenuEx* MenuEx::create(std::initializer_list<eng::MenuItem*> items) {
    return eng::createAutoreleased(new MenuEx, [&](MenuEx* menu) {
        if (!menu->initWithItems(items)) return false;
        menu->setTouchMode(kHandlerPriority, true);
        return true;
    });
}
