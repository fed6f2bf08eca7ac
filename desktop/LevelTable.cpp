/*
 * Builds the level table by switching the shared GameParams to each Puzzle level in turn and
 * reading its values back. The shared object is left on the last level visited, so a caller that
 * needs another level must set it again.
 */
#include "LevelTable.h"

#include <cstdio>

#include "core/BoardTypes.h"
#include "level/GBLayout.h"
#include "level/GameParams.h"

std::string LevelTable::puzzleCsv(int first, int last) {
    std::string csv = "level,kind,cols,rows,slots,locks,expected_score,star2_score,star3_score,"
                      "lock_moves,time_limit,special_req,colours_req,colour_req_each\n";
    GameParams* params = GameParams::sharedManager();
    for (int level = first; level <= last; ++level) {
        params->setGameMode(GAME_MODE_PUZZLE, level);
        int colours = 0, each = 0;
        // Colours count from 1. `each` keeps the last required colour's number: 10 each of two
        // colours gives 2 and 10.
        for (int colour = 1; colour <= GameParams::kCandyColors; ++colour)
            if (params->levelKind == LEVEL_KIND_COUNT && params->getLevelTileReq(colour) > 0) {
                ++colours;
                each = params->getLevelTileReq(colour);
            }
        const GBLayout* layout = params->layout.get();
        // The fields must follow the header's order; a missing layout gives 0 slots and locks.
        char line[256];
        std::snprintf(
            line, sizeof line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%.1f,%d,%d,%d\n", level, params->levelKind,
            params->boardWidth, params->boardHeight, layout ? layout->effectiveSlots() : 0,
            layout ? layout->lockSlots() : 0, params->expectedScore(), params->star2Score, params->star3Score,
            params->levelKind == LEVEL_KIND_LOCK ? params->lockClearMoves : 0,
            static_cast<double>(params->levelTimeLimit()), params->levelSpecialReq(), colours, each);
        csv += line;
    }
    return csv;
}
