// An engine menu that takes touches just after the standard menus.
#pragma once

#include <initializer_list>

#include "engine/Menu.h"

class MenuEx : public eng::Menu {
public:
    static constexpr int kHandlerPriority = eng::Menu::kHandlerPriority + 1;

    static MenuEx* create(std::initializer_list<eng::MenuItem*> items = {});

protected:
    MenuEx() = default;
};
