// The game's scene changes, by destination. The screens define them (scenes/Navigator.cpp), so the
// board says where play goes next without including a screen, and a screen starts play or opens
// another screen without including it.
#pragma once

#include "core/BoardTypes.h"

namespace navigate {

void toTitle();
void toStageSelector(int stage);
void toLevelSelector(int stage);
void toStarAward();
void toPlay(GAME_MODE mode);

} // namespace navigate
