/*
 * Builds the whole row of cells up front in init, each a plain node of fixed size holding a candy
 * and a number. The candy is registered as a button before its cell is handed to addCell. A
 * picture or label that cannot be made is left out, and the cell is still added so the count stays
 * at kCells.
 */
#include "scenes/GalleryCandyCells.h"

#include <string>

#include "engine/LabelBMFont.h"
#include "leveldoc/LevelLoader.h"

GalleryCandyCells* GalleryCandyCells::create() {
    return eng::createAutoreleased(new GalleryCandyCells,
                                   [](GalleryCandyCells* cells) { return cells->init(); });
}

bool GalleryCandyCells::init() {
    if (!FQTableCells::init()) return false;
    for (int i = 0; i < kCells; ++i) {
        eng::Node* cell = eng::Node::create();
        cell->setContentSize({kCellWidth, kCellHeight});
        cell->setName("gal_cell" + std::to_string(i));
        // Eight pictures serve twelve cells: indexes 0 to 7 use candies 1 to 8, and indexes 8 to
        // 11 start over with 1 to 4.
        const std::string picture = "dl_candy" + std::to_string(i % 8 + 1);
        if (lh::LevelSprite* candy = lh::LevelLoader::createSpriteFromSheet(picture, "dl", "dl.pshs")) {
            candy->setName("gal_candy");
            candy->setScale(0.8f);
            candy->setPosition(kCellWidth / 2, kCellHeight / 2 + 8);
            cell->addChild(candy);
            registerTableCellButtonObservers(candy);
        }
        if (eng::LabelBMFont* number = eng::LabelBMFont::create(std::to_string(i + 1), "white.fnt")) {
            number->setScale(0.5f);
            number->setPosition(kCellWidth / 2, 14);
            cell->addChild(number);
        }
        addCell(cell);
    }
    return true;
}
