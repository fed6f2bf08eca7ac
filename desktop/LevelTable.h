// The parameters of each Puzzle level as one CSV row: what the level asks for and where its star
// limits lie, for the level lab to put beside the results of its runs.
#pragma once

#include <string>

namespace LevelTable {
// A header line, then one line per level from `first` to `last`.
std::string puzzleCsv(int first, int last);
} // namespace LevelTable
