/*
 * Scans the buttons in list order and returns at the first match; an unknown name gives neither
 * sound nor tint.
 */
#include "scenes/CellButtonClick.h"

#include "FQFramework.x9/sound/FQMusicBox.h"

void clickCellButton(const FQTableCells& cells, const std::string& name) {
    for (const eng::RefPtr<lh::LevelSprite>& button : cells.buttons()) {
        if (button->uniqueName() != name) continue;
        FQMusicBox::sharedEngine()->playEffect("UIClick.mp3");
        button->setColor(eng::Color3B(166, 166, 166));
        return;
    }
}
